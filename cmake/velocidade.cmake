# Build speed: the test command builds everything twice on two cores, so the
# headers every file of a program parses are precompiled once per program
# family, and lld links when it is there. Nothing here changes what is tested.

# Unity builds: a clean build (the test command's) compiles the
# GoogleTest programs a few files at a time. Off by default, where editing one
# file should recompile that file alone.
option(QUADRELA_UNITY "Compile the GoogleTest programs as unity batches" OFF)

option(QUADRELA_PCH "Precompile the headers shared by the test programs and the Qt screens" ON)

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUADRELA_TEM_LLD)
if(QUADRELA_TEM_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Called after the targets exist.
function(quadrela_pch)
  if(NOT QUADRELA_PCH)
    return()
  endif()
  # GoogleTest programs: one header set, built once, reused by every area.
  set(primeiro "")
  set(testes "")
  if(TARGET quadrela-cli AND IS_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    get_property(testes DIRECTORY ${PROJECT_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  endif()
  foreach(t ${testes})
    if(NOT t MATCHES "^test-")
      continue()
    endif()
    # GCC 12 sees std::string concatenations through the precompiled
    # <string> as out-of-bounds copies: known false warnings.
    target_compile_options(${t} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    if(primeiro STREQUAL "")
      set(primeiro ${t})
      target_precompile_headers(${primeiro} PRIVATE
        <gtest/gtest.h> <algorithm> <array> <cstdint> <cstring> <filesystem> <map> <memory> <set> <string>
        <string_view> <vector>)
    else()
      target_precompile_headers(${t} REUSE_FROM ${primeiro})
    endif()
  endforeach()

  if(TARGET quadrela-ui)
    set(qt_comuns <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QHeaderView> <QLabel> <QMessageBox>
        <QPainter> <QPushButton> <QTableWidget> <QVBoxLayout> <QWidget> <string> <vector>)
    target_precompile_headers(quadrela-ui PRIVATE ${qt_comuns})
    # The widget tests: one set for all of them (test_arte links more, so it
    # keeps its own).
    set(primeiro "")
    set(testes "")
    if(IS_DIRECTORY ${PROJECT_BINARY_DIR}/tests/ui)
      get_property(testes DIRECTORY ${PROJECT_SOURCE_DIR}/tests/ui PROPERTY BUILDSYSTEM_TARGETS)
    endif()
    foreach(t ${testes})
      if(NOT t MATCHES "^ui-test_" OR t STREQUAL "ui-test_arte")
        continue()
      endif()
      if(primeiro STREQUAL "")
        set(primeiro ${t})
        target_precompile_headers(${t} PRIVATE <QtTest> ${qt_comuns})
      else()
        target_precompile_headers(${t} REUSE_FROM ${primeiro})
      endif()
    endforeach()
  endif()
endfunction()
