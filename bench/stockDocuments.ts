// Posting one receipt of 1,000 lines through createStockOperation beside the statements it issued (recorded once
// through the handle) run directly, each prepared once, in one transaction; and the warehouse stock screen's query
// over 100,000 levels beside the same query run directly. App and reference alternate, the book put back before
// each work: in Node (WebAssembly SQLite in memory) and in the shell's page (the desktop handle, the bridge and the
// SQL plugin) beside SQLite's C API on the shell's own file.
import { fileURLToPath } from 'node:url';
import { comparisonTable, type Rounds } from './support/figures';
import { inNode, inShell, type ReadBench } from './support/nodeAndShell';
import { LEVELS, LINES, receipt, seedStockBook, STOCK_RESET, warehouseStock } from './support/stockWorkload';

const bench: ReadBench = {
  seed: seedStockBook,
  works: [receipt, warehouseStock],
  reset: STOCK_RESET,
  probe: fileURLToPath(new URL('./support/stockProbe.ts', import.meta.url)),
  probeGlobal: 'stockBench',
  rounds: 5,
};

const rows = ([posted, listed]: Rounds[], statements: number) => [
  { label: `createStockOperation, a receipt of ${LINES.toLocaleString('en')} lines (${statements} statements)`, figures: posted },
  { label: `listWarehouseStock over ${LEVELS.toLocaleString('en')} levels`, figures: listed },
];

export async function run(): Promise<void> {
  const node = await inNode(bench);
  const statements = node.statements[0].length;
  console.log(`${bench.rounds} rounds, app and reference alternating.\n`);
  console.log(`Node: WebAssembly SQLite in memory behind the DbHandle\n${comparisonTable({ app: 'repository', reference: 'engine directly' }, rows(node.figures, statements))}\n`);
  const shellTitle = "Shell: WebKitGTK page, the desktop handle, invoke bridge, SQL plugin (the shell's WAL file)";
  try {
    console.log(`${shellTitle}\n${comparisonTable({ app: 'repository', reference: 'SQLite C API, same file' }, rows(await inShell(bench, node.statements), statements))}`);
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
