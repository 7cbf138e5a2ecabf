// The supply screens' reads over a large book: 500 contracts with 20 completed deliveries each, in a database of
// 300,000 stock lines, through the repository (the handle) beside the statements it issued (recorded once) run
// by the engine directly on the same database, app and reference alternating: in Node (WebAssembly SQLite in
// memory), and in the shell's page (the desktop handle, the bridge and the SQL plugin) beside SQLite's C API on the
// shell's own file.
import { fileURLToPath } from 'node:url';
import type { Rounds } from './support/figures';
import { printInNodeAndShell, type ReadBench } from './support/nodeAndShell';
import { CONTRACTS, contractList, DELIVERIES, debtSummary, seedSupplyBook, STOCK_LINES } from './support/supplyWorkload';

const bench: ReadBench = {
  seed: seedSupplyBook,
  works: [contractList, debtSummary],
  probe: fileURLToPath(new URL('./support/supplyProbe.ts', import.meta.url)),
  probeGlobal: 'supplyBench',
  rounds: 5,
};

const rows = ([listed, summed]: Rounds[]) => [
  { label: `listSupplyContracts, ${CONTRACTS} contracts × ${DELIVERIES} completed deliveries, ${STOCK_LINES.toLocaleString('en')} stock lines`, figures: listed },
  { label: 'getSupplyDebtSummary over the same book', figures: summed },
];

export async function run(): Promise<void> {
  await printInNodeAndShell(bench, rows);
}
