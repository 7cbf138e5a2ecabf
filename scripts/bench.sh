#!/usr/bin/env bash
# Runs every benchmark in bench/ one after another and prints its figures; a failing one is reported and the rest
# still run; exits non-zero if any failed. The shell benchmarks run themselves under Xvfb when there is no display.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=()

run() {
  local name=$1; shift
  echo "=== $name"
  if "$@"; then echo "=== $name: done"; else echo "=== $name: FAILED"; failed+=("$name"); fi
  echo
}

run "shell start-up, memory and invoke" node bench/shell_startup.mjs
run "database in the browser build" node bench/db-browser.mjs
run "database in the shell" node bench/db-shell.mjs
run "SQL plugin" build/db_plugin
run "migrations, export and restore" node bench/migrations-and-backup.mjs
run "applying pulled sync operations" node bench/sync_apply.mjs
run "queueing sync operations" node bench/sync_enqueue.mjs
run "stock documents and the stock query" node bench/stock_documents.mjs
run "a sale of 20 lines and a scanned code among 100,000 products" node bench/pos_sale.mjs
run "first-page script bytes and dictionaries" node bench/first-page-bytes.mjs

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all benchmarks ran"
