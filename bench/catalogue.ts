// The products screen's list query over 100,000 products with stock in 3 warehouses through the repository, beside
// the statements it issued (recorded through the handle) run directly; and importing a 10,000-row XLSX (the
// workbook read, then importProducts), beside the import's recorded statements run directly in one transaction.
// App and reference alternate, the imported products deleted before each work: in Node (WebAssembly SQLite in
// memory) and in the shell's page (the desktop handle, the bridge and the SQL plugin) beside SQLite's C API on
// the shell's own file. The workbook read alone is printed beside, in Node.
import { fileURLToPath } from 'node:url';
import { minMedian, type Rounds } from './support/figures';
import { printInNodeAndShell, type ReadBench } from './support/nodeAndShell';
import { CATALOGUE_RESET, IMPORT_ROWS, importWorkbook, PRODUCTS, productList, readWorkbook, seedCatalogueBook } from './support/catalogueWorkload';
import { timed } from './support/timing';

const bench: ReadBench = {
  seed: seedCatalogueBook,
  works: [productList, importWorkbook],
  reset: CATALOGUE_RESET,
  probe: fileURLToPath(new URL('./support/catalogueProbe.ts', import.meta.url)),
  probeGlobal: 'catalogueBench',
  rounds: 3,
};

const rows = ([listed, imported]: Rounds[], [, importStatements]: unknown[][]) => [
  { label: `listProducts, ${PRODUCTS.toLocaleString('en')} products with stock in 3 warehouses`, figures: listed },
  { label: `a ${IMPORT_ROWS.toLocaleString('en')}-row XLSX read and imported (reference: its ${importStatements.length} statements)`, figures: imported },
];

async function workbookRead(): Promise<string> {
  const reads: number[] = [];
  for (let round = 0; round < bench.rounds; round += 1) reads.push(await timed(readWorkbook));
  return `\n  of the import, the workbook read alone: ${minMedian(reads)} ms (min / median)`;
}

export async function run(): Promise<void> {
  await printInNodeAndShell(bench, rows, workbookRead);
}
