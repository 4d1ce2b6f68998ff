#!/usr/bin/env bash
# The hardening runs of CI, beside the README's test command:
#   scripts/harden.sh asan   the whole test suite built with AddressSanitizer
#                            and UndefinedBehaviorSanitizer, leaks reported
#   scripts/harden.sh fuzz   each libFuzzer target for a bounded time from its
#                            committed seed corpus (needs clang)
#   scripts/harden.sh        both
# FRNDAL_FUZZ_TIME (seconds per target, default 30) and FRNDAL_JOBS (parallel
# compile and test jobs, default the number of processors) tune a run.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${FRNDAL_JOBS:-$(nproc)}
FUZZ_TIME=${FRNDAL_FUZZ_TIME:-30}
FUZZ_TARGETS=(fuzz_nastaveni fuzz_obrazek fuzz_zprava fuzz_sezeni)

# Stop at the first report, with a stack, and fail the test that made it. The
# leak checker's settings are explained in scripts/lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:use_tls=0:print_suppressions=0

asan() {
  # clang, -O1 as the sanitizers' authors advise, and line tables for the
  # reports' stacks: built by GCC at -O2 with full debug information the
  # sanitized tree took three times as long.
  CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DFRNDAL_SANITIZE=ON >/dev/null
  cmake --build build-asan -j"$JOBS"
  # The end-to-end tests drive a real X server and are slow enough under the
  # sanitizers to be left to the plain run, all but one: the whole game in an
  # X server, ended as a session ends, whose exit the leak checker judges.
  ctest --test-dir build-asan --output-on-failure -j"$JOBS" --timeout 900 -LE e2e
  ctest --test-dir build-asan --output-on-failure --timeout 300 -R '^e2e_session$'
}

fuzz() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRNDAL_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j"$JOBS" --target "${FUZZ_TARGETS[@]}"
  local artefakty=build-fuzz/artifacts
  mkdir -p "$artefakty"
  local selhalo=0
  for cil in "${FUZZ_TARGETS[@]}"; do
    # The fuzzer adds what it finds to its corpus folder: a copy keeps the
    # committed seeds as they are.
    local korpus
    korpus=$(mktemp -d)
    cp tests/fuzz/corpus/"$cil"/* "$korpus"/
    echo "== $cil: $FUZZ_TIME s from $(ls "$korpus" | wc -l) seeds"
    if ! build-fuzz/tests/fuzz/"$cil" "$korpus" -max_total_time="$FUZZ_TIME" -timeout=20 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$artefakty/$cil-"; then
      echo "$cil failed: the input is in $artefakty; add it to tests/fuzz/corpus/$cil/ as a regression case" >&2
      selhalo=1
    fi
    rm -rf "$korpus"
  done
  return $selhalo
}

case "${1:-all}" in
  asan) asan ;;
  fuzz) fuzz ;;
  all) asan; fuzz ;;
  *)
    echo "usage: $0 [asan|fuzz|all]" >&2
    exit 2
    ;;
esac
