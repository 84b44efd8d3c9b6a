#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs every target in fuzz/ for SECONDS each (default 20, at most 60) on a copy of its seed
# corpus, with its dictionary where it has one. Fails on any finding; the input that caused
# it is left in build/fuzz/findings/<target>/.
# FUZZ_TARGETS="a b" runs only those targets; FUZZ_JOBS=n runs n at once (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ] || [ "$seconds" -gt 60 ]; then
  echo "fuzz: SECONDS must be a whole number from 1 to 60" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets="${FUZZ_TARGETS:-$(sed -n '/set(QX740_FUZZ_TARGETS/,/)/p' fuzz/CMakeLists.txt |
  tr -d '()' | sed 's/set\|QX740_FUZZ_TARGETS//g')}"
work=build/fuzz/run
findings=build/fuzz/findings
rm -rf "$work"
mkdir -p "$work" "$findings"

# Sanitizer findings abort; leaks count as findings too.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# One target a core at a time, side by side: each still runs its full time.
jobs="${FUZZ_JOBS:-$(nproc)}"
run_one() {
  local t=$1 corpus="$work/$1" dict=()
  mkdir -p "$corpus" "$findings/$t"
  cp fuzz/corpus/"$t"/* "$corpus"/
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  local rc=0
  build/fuzz/fuzz/fuzz_"$t" "$corpus" "${dict[@]}" -max_total_time="$seconds" \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$t/" >"$work/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$t.status"
}
running=0
for t in $targets; do
  echo "fuzz: $t for ${seconds}s"
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=()
for t in $targets; do
  if [ "$(cat "$work/$t.status" 2>/dev/null)" != "0" ]; then
    failed+=("$t")
    tail -n 60 "$work/$t.log" >&2
  fi
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$t.log" |
    sed "s/^/fuzz: $t: /" || true
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: findings in: ${failed[*]} (inputs in $findings/)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s without a finding"
