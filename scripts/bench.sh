#!/usr/bin/env bash
# Runs every benchmark in bench/ one after another through bench/run.mjs and prints its figures; a failing one is
# reported and the rest still run; exits non-zero if any failed. Scripts run themselves under Xvfb without a display.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=()

run() {
  local name=$1 title=$2
  echo "=== $title ($name)"
  if node bench/run.mjs "$name"; then echo "=== $name: done"; else echo "=== $name: FAILED"; failed+=("$name"); fi
  echo
}

run shellStartup "shell start-up, memory and invoke"
run dbBrowser "database in the browser build"
run dbShell "database in the shell"
run dbPlugin "SQL plugin"
run dbBothBuilds "the shell's and Chromium's database tables side by side"
run migrationsAndBackup "migrations, export and restore (Node only)"
run syncApply "applying pulled sync operations"
run syncEnqueue "product writes and a till sale with their sync operations queued in the same transaction, and pulled operations applied, beside a full outbox (Node only)"
run stockDocuments "posting a receipt of 1,000 lines and the stock query over 100,000 levels, in Node and in the shell"
run posSale "a sale of 20 lines and a scanned code among 100,000 products (Node only; the shell: posSaleShell)"
run supplyContracts "the contract list and the debt summary over 500 contracts in 300,000 stock lines, in Node and in the shell"
run posSaleShell "the till in the shell: scans and a sale of 20 lines among 100,000 products"
run catalogue "the products list over 100,000 products and a 10,000-row XLSX import, in Node and in the shell"
run productsScreen "time to the first row of the products screen"
run crmClients "the client list over 2,000 clients and 100,000 documents"
run cargoOrders "the cargo order list over 20,000 orders in the shell"
run driverMarkers "one poll of 1,000 driver markers on the live map"
run firstPageBytes "first-page script bytes and dictionaries"
run reports "report statements and the dashboard over a million stock lines (Node only)"
run finance "the finance screen's summary and products tabs over 100,000 till receipts, and its workbook"
run billiardFigures "the billiard club's daily and per-table figures over 50,000 sessions (Node only)"
run reportsBuilds "the report statements over a million stock lines in the shell and in Chromium"
run dashboardScreen "the dashboard in the shell and in Chromium over a million stock lines, from the click to the last card settled"
run billiardTicking "the billiard screen with 30 and 100 playing tables ticking, beside a bare page"

# A benchmark in bench/ that the list above leaves out.
for file in bench/*.ts bench/*.cpp; do
  name=$(basename "${file%.*}")
  grep -q "^run $name " "$0" || { echo "bench/$name is not in scripts/bench.sh"; failed+=("$name"); }
done

if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all benchmarks ran"
