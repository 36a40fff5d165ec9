#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, only
# when something is missing.
set -euo pipefail
pacotes=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-charts-dev libgl-dev
         libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core qt6-translations-l10n lld dpkg-dev)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  sudo_=""
  [ "$(id -u)" -ne 0 ] && sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq "${faltam[@]}"
fi
