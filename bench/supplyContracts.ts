// The supply screens' reads over a large book: 500 contracts with 20 completed deliveries each, in a database of
// 300,000 stock lines, through the repository (the handle) beside the statements it issued (recorded once) run
// by the engine directly on the same database, app and reference alternating: in Node (WebAssembly SQLite in
// memory), and in the shell's page (the desktop handle, the bridge and the SQL plugin) beside SQLite's C API on the
// shell's own file.
import { fileURLToPath } from 'node:url';
import { comparisonTable, type Rounds } from './support/figures';
import { inNode, inShell, type ReadBench } from './support/nodeAndShell';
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
  const node = await inNode(bench);
  console.log(`${bench.rounds} rounds, app and reference alternating.\n`);
  console.log(`Node: WebAssembly SQLite in memory behind the DbHandle\n${comparisonTable({ app: 'repository', reference: 'engine directly' }, rows(node.figures))}\n`);
  const shellTitle = "Shell: WebKitGTK page, the desktop handle, invoke bridge, SQL plugin (the shell's WAL file)";
  try {
    console.log(`${shellTitle}\n${comparisonTable({ app: 'repository', reference: 'SQLite C API, same file' }, rows(await inShell(bench, node.statements)))}`);
  } catch (error) {
    console.log(`${shellTitle}\n  no figures: ${error instanceof Error ? error.message : String(error)}`);
    process.exitCode = 1;
  }
}
