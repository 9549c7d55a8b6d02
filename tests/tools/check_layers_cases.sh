#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/check-layers.py on small trees of its own: a folder that belongs to no layer is explained
# (not a Python traceback), and an include is named with the place of the header it reaches, so
# that screens/x.h of core and of ui cannot be confused.
#
#   check_layers_cases.sh SOURCE_DIR
set -uo pipefail
check=${1:?usage: check_layers_cases.sh SOURCE_DIR}/tools/check-layers.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
expect() { # name, tree, status, text the report must hold
  local out status
  out=$(python3 "$check" "$2" 2>&1)
  status=$?
  if [[ $status -ne $3 || $out != *"$4"* || $out == *Traceback* ]]; then
    echo "FAIL: $1: status $status, report:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}
tree() { # a fresh tree with core/screens and ui/screens
  rm -rf "$scratch/src"
  mkdir -p "$scratch/src/core/screens" "$scratch/src/core/text" "$scratch/src/ui/screens"
  echo '#pragma once' >"$scratch/src/core/screens/state.h"
  echo '#pragma once' >"$scratch/src/ui/screens/page.h"
}

tree
expect "a clean tree" "$scratch/src" 0 ""
tree
mkdir -p "$scratch/src/plugins"
echo '#include "screens/state.h"' >"$scratch/src/plugins/a.cpp"
expect "a folder of no layer" "$scratch/src" 1 \
  "src/plugins/a.cpp: the folder src/plugins belongs to no layer"
tree
echo '#include "screens/page.h"' >"$scratch/src/core/text/b.cpp"
expect "an include named by its place" "$scratch/src" 1 \
  '#include "screens/page.h" (ui/screens/page.h): core may not include ui'
tree
echo '#include "screens/state.h"' >"$scratch/src/core/text/c.cpp"
expect "a folder above in the order" "$scratch/src" 1 \
  "(core/screens/state.h): core/text may not include core/screens"
((failures == 0))
