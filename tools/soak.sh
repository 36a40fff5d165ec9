#!/usr/bin/env bash
# Long headless run: several seeds of the largest world, many seasons each,
# every season end checked, and the world's shape followed season by season.
# Exits non-zero when any check failed.
#   tools/soak.sh [TEMPORADAS=30] [SEMENTES="1 2 3"]   (CLI=build/bin/quadrela-cli, CSV=build/soak.csv)
# Per season it prints the mean and spread of age and strength, the share
# aged 34+, the players at strength 100, the squad sizes, the computer's
# daily and window transfers and the CPU seconds of the season and of its
# end; the same figures go into the CSV (one line per seed and season), and
# each seed's whole output beside it (soak-sementeN.txt).
# Checks per seed: mean age within 1 year of its average over the run,
# share aged 34+ between 3 % and 12 %, mean strength within 3 of season 1,
# fewer than 0.5 % at strength 100, daily trades never below half of
# season 2's.
set -uo pipefail
cd "$(dirname "$0")/.."
temporadas=${1:-30}
sementes=${2:-"1 2 3"}
cli=${CLI:-build/bin/quadrela-cli}
csv=${CSV:-build/soak.csv}
[ -x "$cli" ] || { echo "build $cli first (ninja -C build quadrela-cli)" >&2; exit 2; }
pasta=$(mktemp -d /tmp/q12soak.XXXXXX)
trap 'rm -rf "$pasta"' EXIT
"$cli" gerar-mundo "$pasta" --semente 2012 >/dev/null || exit 2
paises=29,3,11,65,72,97,104,131,154,195
colunas="ano jogadores idade idade_dp veteranos_pct forca forca_dp forca100 forca100_pct elenco_min elenco_medio elenco_max elencos24 diarias janela cpu_jogo cpu_fim"
echo "semente,temporada,${colunas// /,}" >"$csv"
falhou=0
for s in $sementes; do
    saida="$pasta/semente$s.txt"
    inicio=$(date +%s.%N)
    "$cli" jogar --paises "$paises" --formato 20 --copa --estaduais --libertadores --sulamericana --semente "$s" --pasta "$pasta" \
        --temporadas "$temporadas" --verificar --medidas >"$saida" 2>"$pasta/erros$s.txt"
    rc=$?
    fim=$(date +%s.%N)
    n=$(grep -c '^=== Temporada' "$saida")
    ok=$(grep -c '^Verificação: ok' "$saida")
    printf 'semente %s: código %d, %d temporadas, %d verificadas sem falha, %.1f s (%.2f s/temporada)\n' \
        "$s" "$rc" "$n" "$ok" "$(echo "$fim - $inicio" | bc)" "$(echo "($fim - $inicio) / ($n + ($n == 0))" | bc -l)"
    # key=value pairs -> one CSV line per season, in the column order above.
    grep '^Medidas:' "$saida" | awk -v s="$s" -v cols="$colunas" '{
        delete v
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        nc = split(cols, c, " "); linha = s "," NR
        for (i = 1; i <= nc; i++) linha = linha "," v[c[i]]
        print linha }' >"$pasta/tabela$s.csv"
    cat "$pasta/tabela$s.csv" >>"$csv"
    cp "$saida" "${csv%.csv}-semente$s.txt"
    printf '  %4s %6s %5s %6s %6s %5s %5s %8s %5s %4s %5s %6s %6s %6s\n' \
        temp idade dp '34+%' forca dp f100 elencos media 24+ dia janela cpu fim
    awk -F, '{ printf "  %4d %6.2f %5.2f %6.2f %6.2f %5.2f %5d %4d..%-3d %5.1f %4d %5d %6d %6.3f %6.3f\n",
        $2, $5, $6, $7, $8, $9, $10, $12, $14, $13, $15, $16, $17, $18, $19 }' "$pasta/tabela$s.csv"
    # The checks, each named with the season that broke it.
    verif=$(awk -F, '
        { t[NR] = $2; idade[NR] = $5; vet[NR] = $7; forca[NR] = $8; f100[NR] = $11; dia[NR] = $16
          cpu[NR] = $18 + $19; soma += $5 }
        END {
            if (NR == 0) { print "nenhuma temporada medida"; exit }
            media = soma / NR
            for (i = 1; i <= NR; i++) {
                if (idade[i] < media - 1 || idade[i] > media + 1)
                    printf "temporada %d: idade média %.2f fora de %.2f ± 1\n", t[i], idade[i], media
                if (vet[i] < 3 || vet[i] > 12) printf "temporada %d: %.2f %% com 34 anos ou mais\n", t[i], vet[i]
                if (forca[i] < forca[1] - 3 || forca[i] > forca[1] + 3)
                    printf "temporada %d: força média %.2f fora de %.2f ± 3\n", t[i], forca[i], forca[1]
                if (f100[i] >= 0.5) printf "temporada %d: %.3f %% com força 100\n", t[i], f100[i]
                if (NR >= 2 && dia[i] < dia[2] / 2)
                    printf "temporada %d: %d trocas diárias, menos da metade das %d da temporada 2\n", t[i], dia[i], dia[2]
            }
            if (NR >= 2) printf "cpu: temporada 2 %.3f s, temporada %d %.3f s (%.2fx)\n", cpu[2], t[NR], cpu[NR], cpu[NR] / (cpu[2] > 0 ? cpu[2] : 1) > "/dev/stderr"
        }' "$pasta/tabela$s.csv" 2>"$pasta/cpu$s.txt")
    sed 's/^/  /' "$pasta/cpu$s.txt"
    if [ "$n" -ne "$temporadas" ] || [ -n "$verif" ]; then
        falhou=1
        [ -n "$verif" ] && echo "$verif" | sed 's/^/  FALHA /'
    fi
    if [ "$rc" -ne 0 ]; then
        falhou=1
        grep -A5 '^Verificação: [0-9]' "$saida" | head -20 | sed 's/^/  /'
        head -5 "$pasta/erros$s.txt" | sed 's/^/  stderr: /'
    fi
done
echo "CSV: $csv"
exit $falhou
