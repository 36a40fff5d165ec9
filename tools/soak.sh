#!/usr/bin/env bash
# Long headless run: several seeds of the largest world, many seasons each,
# every season end checked. Exits non-zero when any check failed.
#   tools/soak.sh [TEMPORADAS=30] [SEMENTES="1 2 3"]   (CLI=build/bin/quadrela-cli)
set -uo pipefail
cd "$(dirname "$0")/.."
temporadas=${1:-30}
sementes=${2:-"1 2 3"}
cli=${CLI:-build/bin/quadrela-cli}
[ -x "$cli" ] || { echo "build $cli first (ninja -C build quadrela-cli)" >&2; exit 2; }
pasta=$(mktemp -d /tmp/q12soak.XXXXXX)
trap 'rm -rf "$pasta"' EXIT
"$cli" gerar-mundo "$pasta" --semente 2012 >/dev/null || exit 2
paises=29,3,11,65,72,97,104,131,154,195
falhou=0
for s in $sementes; do
    saida="$pasta/semente$s.txt"
    inicio=$(date +%s.%N)
    "$cli" jogar --paises "$paises" --formato 20 --copa --estaduais --libertadores --sulamericana --semente "$s" --pasta "$pasta" \
        --temporadas "$temporadas" --verificar >"$saida" 2>"$pasta/erros$s.txt"
    rc=$?
    fim=$(date +%s.%N)
    n=$(grep -c '^=== Temporada' "$saida")
    ok=$(grep -c '^Verificação: ok' "$saida")
    printf 'semente %s: código %d, %d temporadas, %d verificadas sem falha, %.1f s (%.2f s/temporada)\n' \
        "$s" "$rc" "$n" "$ok" "$(echo "$fim - $inicio" | bc)" "$(echo "($fim - $inicio) / ($n + ($n == 0))" | bc -l)"
    echo "  primeira: $(grep -m1 '^Saúde:' "$saida" | cut -d' ' -f2-)"
    echo "  última:   $(grep '^Saúde:' "$saida" | tail -1 | cut -d' ' -f2-)"
    if [ "$rc" -ne 0 ]; then
        falhou=1
        grep -A5 '^Verificação: [0-9]' "$saida" | head -20 | sed 's/^/  /'
        head -5 "$pasta/erros$s.txt" | sed 's/^/  stderr: /'
    fi
done
exit $falhou
