#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this tree in one command:
#
#   tools/build-deb.sh        ->  build/pkg/orvel-calendar_VERSION_ARCH.deb
#
# then `sudo apt install ./build/pkg/orvel-calendar_*.deb` installs it (apt pulls Qt and the
# fonts). The build uses Debian's own compiler flags (dpkg-buildflags, with every hardening
# option) and leaves the tests and benchmarks out.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS, not CPPFLAGS (which carries -D_FORTIFY_SOURCE).
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
# Release without its own -O3, which would come after Debian's -O2 and win: the package is
# built at the optimisation Debian's flags choose (NDEBUG stays).
cmake -S . -B build/pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_INSTALL_PREFIX=/usr -DORVEL_TESTS=OFF -DORVEL_BENCH=OFF >/dev/null
cmake --build build/pkg --target package --parallel "$(nproc)"
ls -1 build/pkg/orvel-calendar_*.deb
