#!/usr/bin/env bash
# `cpack -G DEB` builds the package; it holds exactly what `cmake --install`
# puts under /usr, and its dependencies name Qt and a font.
# Usage: pacote.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pacote" >"$tmp/cpack.txt") ||
  { cat "$tmp/cpack.txt"; falha "cpack"; }
deb=$(ls "$tmp"/pacote/*.deb)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | sort >"$tmp/no-pacote.txt"
DESTDIR="$tmp/raiz" cmake --install "$build" --prefix /usr >/dev/null
(cd "$tmp/raiz" && find . ! -type d | sed 's|^\./||' | sort) >"$tmp/instalado.txt"
diff "$tmp/instalado.txt" "$tmp/no-pacote.txt" || falha "o pacote difere da instalação"
for f in usr/bin/quadrela usr/bin/quadrela-cli usr/share/applications/quadrela.desktop \
         usr/share/metainfo/io.github.quadrela.Quadrela2012.metainfo.xml usr/share/icons/hicolor/16x16/apps/quadrela.png \
         usr/share/icons/hicolor/256x256/apps/quadrela.png; do
  grep -qx "$f" "$tmp/no-pacote.txt" || falha "falta no pacote: $f"
done
grep -q '^usr/share/quadrela/teams/.*\.q12$' "$tmp/no-pacote.txt" || falha "sem clubes no pacote"
grep -q '^usr/share/quadrela/teams/selecoes/.*\.s11$' "$tmp/no-pacote.txt" || falha "sem seleções no pacote"
grep -q '^usr/share/quadrela/sons/' "$tmp/no-pacote.txt" || falha "sem sons no pacote"
# Every package the programs' libraries come from is a dependency.
dep=$(dpkg-deb -f "$deb" Depends)
mkdir -p "$tmp/shlibs/debian" && touch "$tmp/shlibs/debian/control"
precisa=$(cd "$tmp/shlibs" && dpkg-shlibdeps -O "$tmp/raiz/usr/bin/quadrela" "$tmp/raiz/usr/bin/quadrela-cli" 2>/dev/null |
          sed 's/^shlibs:Depends=//' | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | grep -v '^$' | sort -u)
[ -n "$precisa" ] || falha "dpkg-shlibdeps não listou nada"
nomes=$(tr ',' '\n' <<<"$dep" | sed 's/(.*//; s/ //g')
for d in $precisa fonts-dejavu-core; do
  grep -qxF "$d" <<<"$nomes" || falha "Depends sem $d: $dep"
done
[ "$(dpkg-deb -f "$deb" Package)" = quadrela ] || falha "nome do pacote"
echo "pacote: ok ($(wc -l <"$tmp/no-pacote.txt") arquivos)"
