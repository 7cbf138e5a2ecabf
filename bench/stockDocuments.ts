// Posting one receipt of 1,000 lines through createStockOperation beside the statements it issued (recorded once
// through the handle) run directly, each prepared once, in one transaction; and the warehouse stock screen's query
// over 100,000 levels beside the same query run directly. App and reference alternate, the book put back before
// each work: in Node (WebAssembly SQLite in memory) and in the shell's page (the desktop handle, the bridge and the
// SQL plugin) beside SQLite's C API on the shell's own file.
import { fileURLToPath } from 'node:url';
import type { Rounds } from './support/figures';
import { printInNodeAndShell, type ReadBench } from './support/nodeAndShell';
import { LEVELS, LINES, receipt, seedStockBook, STOCK_RESET, warehouseStock } from './support/stockWorkload';

const bench: ReadBench = {
  seed: seedStockBook,
  works: [receipt, warehouseStock],
  reset: STOCK_RESET,
  probe: fileURLToPath(new URL('./support/stockProbe.ts', import.meta.url)),
  probeGlobal: 'stockBench',
  rounds: 5,
};

const rows = ([posted, listed]: Rounds[], [receiptStatements]: unknown[][]) => [
  { label: `createStockOperation, a receipt of ${LINES.toLocaleString('en')} lines (${receiptStatements.length} statements)`, figures: posted },
  { label: `listWarehouseStock over ${LEVELS.toLocaleString('en')} levels`, figures: listed },
];

export async function run(): Promise<void> {
  await printInNodeAndShell(bench, rows);
}
