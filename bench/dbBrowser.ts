// Reading 10,000 product rows and inserting 10,000 rows in one transaction through DbHandle in Chromium (the
// production build: SQLite WebAssembly in its worker, OPFS SAH pool), beside the sqlite3 command line.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { runCli } from './support/sqliteCli';
import { cliReference, measureInPage, report, workload, type PageFigures } from './support/productWorkload';

export async function run(): Promise<void> {
  const work = mkdtempSync(join(tmpdir(), 'velmar-bench-browser-'));
  const server = await serveProbeBuild(fileURLToPath(new URL('./support/dbBrowserProbe.ts', import.meta.url)));
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.velmarBench !== undefined);
    const { figures, persistent, schema } = await page.evaluate(
      async ({ measure, work }) => {
        const { getDb, runMigrations } = window.velmarBench!;
        const db = await getDb();
        await runMigrations();
        const measured = (await new Function(`return (${measure})`)()(db, work)) as PageFigures;
        const tables = await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'");
        return { figures: measured, persistent: db.persistent, schema: tables.map((table) => table.sql) };
      },
      { measure: measureInPage.toString(), work: workload },
    );
    if (!persistent) throw new Error('the browser database fell back to memory');

    const emptyFile = join(work, 'empty.db');
    runCli(emptyFile, `${schema.map((sql) => `${sql};`).join('\n')}\n${workload.business};\n`);
    const reference = cliReference(emptyFile, join(work, 'copy.db'));
    console.log(report(['DbHandle in Chromium (production build, worker, OPFS).'], figures, reference));
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
}
