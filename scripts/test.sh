#!/usr/bin/env bash
# Runs every suite, keeps going after a failure and exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p test-artifacts
failed=()
failed_logs=()
suite_number=0

# Each suite's output also goes to a log, so a failure far up a long run is repeated at the end.
run() {
  local name=$1; shift
  suite_number=$((suite_number + 1))
  local log="test-artifacts/suite-$suite_number.log"
  echo "=== $name"
  if "$@" 2>&1 | tee "$log"; then
    echo "=== $name: passed"
  else
    echo "=== $name: FAILED"
    failed+=("$name")
    failed_logs+=("$log")
  fi
}

# Vitest's summary of failed tests (or the log's last lines when there is none), without colours.
print_failures() {
  local log=$1
  local plain
  plain=$(sed -e 's/\x1b\[[0-9;]*m//g' "$log")
  if grep -q 'Failed Tests' <<<"$plain"; then
    sed -n '/Failed Tests/,$p' <<<"$plain" | head -n 200
  else
    tail -n 60 <<<"$plain"
  fi
}

# The C++ sources keep the style of .clang-format.
check_cpp_format() {
  find src tests/native \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
}

run "C++ format (clang-format)" check_cpp_format
run "import layers (dependency-cruiser)" npx depcruise web tests --config .dependency-cruiser.cjs --output-type err
run "lint (eslint)" npx eslint --max-warnings 0 web tests
run "native (ctest)" ctest --test-dir build --output-on-failure -j "$(nproc)"
run "front end (vitest)" npx vitest run --project unit
run "browser end to end (chromium)" npx vitest run --project e2e-browser
run "shell end to end (xvfb, webdriver)" xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- npx vitest run --project e2e-shell

if ((${#failed[@]})); then
  for i in "${!failed[@]}"; do
    echo "=== what failed in ${failed[$i]}"
    print_failures "${failed_logs[$i]}"
  done
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all suites passed"
