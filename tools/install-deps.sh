#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the project needs to build, test and run.
# Idempotent: returns at once when everything is already present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format git
  clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libbenchmark-dev ncal valgrind
  xvfb xauth tzdata dbus-daemon
  python3-icalendar python3-fonttools poppler-utils
  fonts-noto-core fonts-dejavu-core fonts-material-design-icons-iconfont
  desktop-file-utils appstream lintian man-db groff-base bash-completion dpkg-dev fakeroot file
  librsvg2-bin
  libqt6sql6-sqlite qt6-translations-l10n
)

# One dpkg-query for the whole list: a query per package took 11-13 s on every ./run.
declare -A installed=()
while IFS=' ' read -r name want ok state; do
  [[ "$want $ok $state" == "install ok installed" ]] && installed["${name%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
