#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang (build/fuzz) and runs each one for a bounded
# time, two at a time: 15 s each by default (what ./test runs), 10 minutes each with --long,
# or --seconds N. Names of targets after the options run only those. Each run starts from the
# committed seeds (fuzz/corpus/TARGET) and the inputs earlier runs kept (build/fuzz/corpus/
# TARGET), with the target's dictionary (fuzz/TARGET.dict) and options (fuzz/TARGET.options).
# Prints per target the executions, the coverage libFuzzer measured (cov: edges, ft: features)
# and the corpus size; a finding (a failed check, a crash, a sanitizer report, a timeout) is
# kept as build/fuzz/findings/TARGET-*, its log as build/fuzz/logs/TARGET.log, and the script
# ends with status 1 after the command that replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=15
targets=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --long) seconds=600 ;;
    --seconds) seconds="$2"; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DORVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
mkdir -p "$build/findings" "$build/logs"

run() {
  local target=$1
  local corpus="$build/corpus/$target"
  local log="$build/logs/$target.log"
  local options=()
  mkdir -p "$corpus"
  [[ -f "fuzz/$target.dict" ]] && options+=("-dict=fuzz/$target.dict")
  [[ -f "fuzz/$target.options" ]] && read -r -a extra <"fuzz/$target.options" && options+=("${extra[@]}")
  # New inputs go to the first folder; the committed seeds stay as they are.
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "${options[@]}" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    status=ok
  else
    status=FINDING
  fi
  local done_line executions
  done_line=$(grep -E '^#[0-9]+[[:space:]]+(DONE|NEW|REDUCE|pulse|INITED)' "$log" | tail -n 1 || true)
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  printf '%-20s %-8s executions %-9s cov %-6s ft %-7s corpus %s\n' "$target" "$status" \
    "${executions:-?}" \
    "$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")" \
    "$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")" \
    "$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$done_line")"
  if [[ $status != ok ]]; then
    grep -E 'FUZZ_CHECK|ERROR|runtime error|SUMMARY|Test unit written' "$log" | head -n 8 | sed 's/^/    /'
    local finding
    finding=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    echo "    replay: $build/fuzz/$target ${finding:-$log}"
    return 1
  fi
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each (logs in $build/logs)"
# Two targets at a time, one a core.
failed=0
pids=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
  if [[ ${#pids[@]} -ge 2 ]]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
