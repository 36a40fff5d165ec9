# Runs the deterministic fuzz driver with TMPDIR in a folder of its own and
# fails when the driver fails or leaves anything behind there.
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${PASTA} ${PROGRAMA} ${ENTRADAS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA} falhou: ${rc}")
endif()
file(GLOB sobras ${PASTA}/*)
if(sobras)
  message(FATAL_ERROR "pastas temporárias deixadas para trás: ${sobras}")
endif()
