#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source differs from the checked-in style (.clang-format); `--fix` rewrites
# the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/orvel-format.$$; then
  grep -m 20 "error:" /tmp/orvel-format.$$ >&2 || true
  rm -f /tmp/orvel-format.$$
  echo "Formatting differs from .clang-format; run tools/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/orvel-format.$$
