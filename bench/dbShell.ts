// Reading 10,000 product rows and inserting 10,000 rows in one transaction through the desktop DbHandle in the
// real shell (the page's own handle module, over the bridge and the SQL plugin), beside the sqlite3 command line
// on a copy of the same database file.
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startRenderedShell, stopShell } from '../tests/e2e/support/shellDriver';
import { runCli } from './support/sqliteCli';
import { cliReference, measureInPage, report, workload, type PageFigures } from './support/productWorkload';

// The handle module the page loaded at start-up, the migrations it ran, then the work.
const pageScript = `const [measure, work, done] = arguments;
  const waitForSchema = async (db) => {
    for (let attempt = 0; attempt < 300; attempt += 1) {
      const [row] = await db.select("SELECT MAX(version) AS v FROM schema_version WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE name = 'schema_version')");
      if (row && row.v === 25) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error('the start-up did not migrate the database');
  };
  // The entry script names the chunk it loads on demand.
  const entry = document.querySelector('script[src^="/assets/"]').src;
  fetch(entry)
    .then((answer) => answer.text())
    .then((text) => {
      const start = text.indexOf('handle.desktop-');
      return import('/assets/' + text.slice(start, text.indexOf('.js', start) + 3));
    })
    .then((handle) => handle.createDesktopDb())
    .then(async (db) => { await waitForSchema(db); return new Function('return (' + measure + ')')()(db, work); })
    .then(done, (error) => done({ error: String(error) }));`;

export async function run(): Promise<void> {
  const { driver, shell } = await startRenderedShell();
  const work = mkdtempSync(join(tmpdir(), 'velmar-bench-shell-'));
  try {
    await shell.setScriptTimeout(300_000);
    const figures = await shell.executeAsync<PageFigures | { error: string }>(pageScript, [measureInPage.toString(), workload]);
    if ('error' in figures) throw new Error(figures.error);
    await shell.close();

    const file = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    const emptyFile = join(work, 'empty.db');
    copyFileSync(file, emptyFile);
    runCli(emptyFile, 'PRAGMA journal_mode = DELETE;\nDELETE FROM products;\nVACUUM;\n');
    const reference = cliReference(emptyFile, join(work, 'copy.db'));
    console.log(report(['DbHandle in the desktop shell (WebKitGTK page, invoke bridge, SQL plugin, WAL file).'], figures, reference));
  } finally {
    await stopShell(driver);
    rmSync(work, { recursive: true, force: true });
  }
}
