#!/usr/bin/env bash
# Runs every suite, keeps going after a failure and exits non-zero if any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p test-artifacts
failed=()

run() {
  local name=$1; shift
  echo "=== $name"
  if "$@"; then echo "=== $name: passed"; else echo "=== $name: FAILED"; failed+=("$name"); fi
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
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all suites passed"
