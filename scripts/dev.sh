#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/dev.sh run    install what is missing, build, start the window
#   scripts/dev.sh check  install what is missing, build, run the test suite once:
#                         the quick answer while working
#   scripts/dev.sh test   install what is missing, build, run every test: the suite,
#                         a fixed fuzz run, the suite again under the sanitizers
#   scripts/dev.sh bench  install what is missing, build Release, run every benchmark
#                         program, the start-up and the command-line runners, print the figures
#   scripts/dev.sh fuzz [SECONDS]  build the open-file fuzzer with clang and explore
#                         with it (60 seconds unless told), growing build-fuzz/corpus
# The packages come from debian-packages.txt and nowhere else.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# The inputs of the test command's fuzz run, each going to the window's open, to every
# command-line reader and to the picture reading: kept at what the run took before the
# pictures joined, so that no reader is tried less; about two and a half minutes on one
# processor today.
fixed_fuzz_runs=1250000
# The same for the slowness fuzzer: about a minute, since its seeds are the slowest
# boards known and most of its inputs are close to them (some 1,700 a second, each
# counted by the solver and by the search that learns alone).
fixed_slow_board_runs=100000

missing_packages() {
  local package
  for package in $(grep -v -E '^\s*(#|$)' "$root/debian-packages.txt"); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
      || printf '%s ' "$package"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Tavrel needs Debian packages that are not installed. Run this as root, then try again:"
    echo "  apt-get install -y $missing"
    exit 1
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
}

# configure_and_build FOLDER [CMAKE OPTION...]
configure_and_build() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_WERROR=ON "$@"
  cmake --build "$folder" --parallel
}

run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"
}

# run_benchmarks FOLDER: every benchmark program built there, then the start-up runner
# and the command line's runner.
# Each program runs on one processor and reports the median (and spread) of five
# repetitions: on a shared machine the other work moves a single run by half again.
run_benchmarks() {
  local program
  echo "Machine: $(nproc) processors, $(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
  for program in $(find "$1/bench" -type f -executable -name '*_bench' | sort); do
    echo
    echo "== ${program#"$1"/}"
    QT_QPA_PLATFORM=offscreen taskset -c "$(($(nproc) - 1))" "$program" \
      --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null
  done
  echo
  echo "== bench/generator/unruly_comparison"
  taskset -c "$(($(nproc) - 1))" "$1/bench/generator/unruly_comparison" 5
  echo
  echo "== bench/picture/picture_accuracy"
  FONTCONFIG_FILE="$root/window/fonts.conf" "$1/bench/picture/picture_accuracy"
  echo
  echo "== bench/puzzle/slowest_counts"
  # The table of slow boards, and the units of the last fixed slowness fuzz run.
  taskset -c "$(($(nproc) - 1))" "$1/bench/puzzle/slowest_counts" "$root/tests/puzzle/slow_boards" \
    $(find "$fuzz_folder/slow-board-units" -maxdepth 0 -type d 2>/dev/null)
  echo
  echo "== bench/startup/tavrel_startup"
  QT_QPA_PLATFORM=offscreen "$1/bench/startup/tavrel_startup" 21 2>/dev/null
  echo
  echo "== bench/cli/tavrel_cli_runner"
  # The start on one processor, as the benchmarks; the puzzle book on all of them.
  taskset -c "$(($(nproc) - 1))" "$1/bench/cli/tavrel_cli_runner" start 200
  "$1/bench/cli/tavrel_cli_runner" generate 5
  "$1/bench/cli/tavrel_cli_runner" book 5
}

# Qt wants a private runtime folder; a session without one (a terminal, CI) gets one
# of its own for as long as the script runs, so that no log carries Qt's warning.
use_private_runtime_dir() {
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ] &&
    [ "$(stat -c %a "$XDG_RUNTIME_DIR")" = 700 ]; then
    return 0
  fi
  XDG_RUNTIME_DIR=$(mktemp -d)  # made 0700
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
}

sanitizer_options() {
  export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp"
}

fuzz_folder="$root/build-fuzz"
fuzzer="$fuzz_folder/tests/fuzz/open_file_fuzzer"
slow_board_fuzzer="$fuzz_folder/tests/fuzz/slow_board_fuzzer"

build_fuzzer() {
  configure_and_build "$fuzz_folder" -DCMAKE_CXX_COMPILER=clang++ -DTAVREL_FUZZ=ON
}

# explore_with_fuzzer SECONDS: the open-file fuzzer from the seed files of
# tests/fuzz/corpus and what earlier runs added to build-fuzz/corpus; a finding is
# written to build-fuzz/ and fails the run.
explore_with_fuzzer() {
  build_fuzzer
  mkdir -p "$fuzz_folder/corpus"
  sanitizer_options
  "$fuzzer" -max_len=1024 -max_total_time="$1" -print_final_stats=1 \
    -artifact_prefix="$fuzz_folder/" "$fuzz_folder/corpus" "$root/tests/fuzz/corpus"
}

# fixed_fuzz_run FUZZER RUNS UNITS SEED_FILE...: RUNS inputs grown from the committed
# seed files alone, named in a fixed order, with a fixed seed and without address
# randomisation (the fuzzer learns from the values the code compares, pointers among
# them), so that the verdict depends on the commit alone. The units it finds go to the
# folder UNITS, which every run empties first; a finding is written to build-fuzz/ and
# fails the run.
fixed_fuzz_run() {
  local program=$1 runs=$2 units="$fuzz_folder/$3"
  shift 3
  local seeds
  rm -rf "$units"
  mkdir "$units"
  seeds=$(printf '%s\n' "$@" | LC_ALL=C sort | paste -sd, -)
  (sanitizer_options &&
    setarch "$(uname -m)" -R "$program" -seed=1 -runs="$runs" -reload=0 -max_len=1024 \
      -print_final_stats=1 -artifact_prefix="$fuzz_folder/" -seed_inputs="$seeds" "$units")
}

# run_fixed_fuzz: the open-file fuzzer from its seed files, then the slowness fuzzer
# from the table of slow boards and the puzzle texts among those seed files.
run_fixed_fuzz() {
  build_fuzzer
  fixed_fuzz_run "$fuzzer" "$fixed_fuzz_runs" fixed-run-units $(find "$root/tests/fuzz/corpus" -type f)
  fixed_fuzz_run "$slow_board_fuzzer" "$fixed_slow_board_runs" slow-board-units \
    $(find "$root/tests/puzzle/slow_boards" "$root/tests/fuzz/corpus" -type f -name '*.txt' -o -type f -name 'text_*')
}

use_private_runtime_dir

case "${1:-}" in
  run)
    install_missing
    configure_and_build "$build"
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "Tavrel is built ($build/bin/tavrel), but there is no display to show its window on."
      echo "Start it from a desktop session, or set DISPLAY to a running X server."
      exit 1
    fi
    "$build/bin/tavrel"
    ;;
  check)
    install_missing
    configure_and_build "$build"
    run_tests "$build"
    ;;
  test)
    install_missing
    configure_and_build "$build"
    run_tests "$build"
    run_fixed_fuzz
    # The same suite again under AddressSanitizer and UBSan, in a build of its own;
    # last, so that the run closes with the test summary.
    configure_and_build "$root/build-sanitize" -DTAVREL_SANITIZE=ON -DTAVREL_BENCHMARKS=OFF
    (sanitizer_options && run_tests "$root/build-sanitize")
    ;;
  bench)
    install_missing
    # Release without debug information, as a user's build would be; a folder of its own.
    configure_and_build "$root/build-bench" -DCMAKE_BUILD_TYPE=Release
    run_benchmarks "$root/build-bench"
    ;;
  fuzz)
    install_missing
    explore_with_fuzzer "${2:-60}"
    ;;
  *)
    echo "usage: scripts/dev.sh run | check | test | bench | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
