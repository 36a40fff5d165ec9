#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary DESTDIR, the data
# folder read-only, a fresh HOME. The command line plays, saves into the
# player's data folder (made on first use), loads that save and plays on;
# nothing is written into the installed tree.
# Usage: instalado.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
falha() { echo "FALHOU: $*" >&2; exit 1; }

DESTDIR="$tmp/raiz" cmake --install "$build" --prefix /opt/quadrela >/dev/null
prefixo="$tmp/raiz/opt/quadrela"
for f in bin/quadrela bin/quadrela-cli share/quadrela/teams share/quadrela/img share/quadrela/sons \
         share/applications/quadrela.desktop share/metainfo/io.github.quadrela.Quadrela2012.metainfo.xml \
         share/icons/hicolor/48x48/apps/quadrela.png share/icons/hicolor/256x256/apps/quadrela.png; do
  [ -e "$prefixo/$f" ] || falha "não instalado: $f"
done
ls "$prefixo"/share/quadrela/teams/*.q12 >/dev/null || falha "sem clubes instalados"
for f in sav quadrela.ini teams/.gerado img/.gerado; do
  [ ! -e "$prefixo/share/quadrela/$f" ] || falha "instalado por engano: share/quadrela/$f"
done
chmod -R a-w "$prefixo"
antes=$(cd "$tmp/raiz" && find . -printf '%p %s %T@\n' | sort)

export HOME="$tmp/casa"
unset XDG_DATA_HOME
mkdir -p "$HOME"
cd "$tmp"  # a relative path must never be where a save lands
cli="$prefixo/bin/quadrela-cli"
"$cli" --version | grep -qx "quadrela-cli [0-9.]*" || falha "--version"
"$cli" --help | grep -q "$HOME/.local/share/Quadrela 2012" || falha "--help não mostra a pasta do usuário"
"$cli" jogar --paises 29 --semente 7 --dias 3 --salvar instalado >"$tmp/jogar.txt" || falha "jogar"
usuario="$HOME/.local/share/Quadrela 2012"
[ -s "$usuario/sav/instalado.s12" ] || falha "o jogo salvo não está em $usuario/sav"
"$cli" salvos | grep -q "instalado.s12" || falha "salvos não lista o jogo"
"$cli" carregar instalado --dias 2 --salvar instalado2.s12 >"$tmp/carregar.txt" || falha "carregar"
[ -s "$usuario/sav/instalado2.s12" ] || falha "o segundo jogo salvo não está em $usuario/sav"
[ -z "$(ls -A "$tmp" | grep -v '^raiz$\|^casa$\|\.txt$')" ] || falha "arquivos gravados na pasta atual"
depois=$(cd "$tmp/raiz" && find . -printf '%p %s %T@\n' | sort)
[ "$antes" = "$depois" ] || falha "a instalação mudou: $(diff <(echo "$antes") <(echo "$depois") | head)"

# --pasta still overrides everything.
outra="$tmp/casa/outra"
"$cli" gerar-mundo "$outra" --semente 2012 >/dev/null && mkdir "$outra/sav"  # a game folder keeps its own sav/
"$cli" jogar --paises 29 --semente 7 --dias 1 --salvar aqui --pasta "$outra" >/dev/null || falha "jogar --pasta"
[ -s "$outra/sav/aqui.s12" ] || falha "--pasta: o jogo não foi salvo em $outra/sav"
[ ! -e "$usuario/sav/aqui.s12" ] || falha "--pasta: salvo na pasta do usuário"
echo "instalado: ok"
