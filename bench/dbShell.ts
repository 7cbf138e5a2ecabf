// The database work of the rows issue through the desktop DbHandle in the real shell (the page's own handle
// module, over the bridge and the SQL plugin), beside SQLite's C API on the same file (build/sqliteReference),
// alternating round by round; then the shell's and the web process's memory around a 100,000-row select.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { shellPids, startRenderedShell, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { commandLine, descendants, residentMiB } from './support/processTree';
import {
  pageRound, pageSetUp, referenceRound, referenceRoundWork, report, ROUNDS, samplesAfterDrop, workload,
  type AppRound, type BuildFigures, type MemoryFigures, type ReferenceRound,
} from './support/productWorkload';
import { withSqliteReference } from './support/sqliteReference';

const root = fileURLToPath(new URL('..', import.meta.url));

// The chunk of the page's build that exports the desktop handle (its name carries a content hash). Exported
// names of a dynamically imported module stay as written, so it is found by its export, not by its file name.
function desktopHandleChunk(): string {
  const assets = join(root, 'dist', 'assets');
  const found = readdirSync(assets).filter(
    (file) => file.endsWith('.js') && /export\s*\{[^}]*\bas createDesktopDb\b/.test(readFileSync(join(assets, file), 'utf8')),
  );
  if (found.length !== 1) throw new Error(`expected one chunk of dist/assets exporting createDesktopDb, found ${found.length}: run npm run build`);
  return found[0];
}

async function inPage<T>(shell: ShellSession, body: string, args: unknown[] = []): Promise<T> {
  const answer = await shell.executeAsync<{ ok: T } | { error: string }>(
    `const done = arguments[arguments.length - 1];
     (async (...args) => { ${body} })(...Array.from(arguments).slice(0, -1)).then((ok) => done({ ok: ok ?? null }), (error) => done({ error: String(error && error.stack || error) }));`,
    args,
  );
  if ('error' in answer) throw new Error(answer.error);
  return answer.ok;
}

// The handle module the page loaded at start-up, once the start-up has migrated the database.
const openHandle = `const [chunk, work] = args;
  const { createDesktopDb } = await import('/assets/' + chunk).catch((error) => {
    throw new Error('the shell does not serve ' + chunk + ' (rebuild the shell after npm run build): ' + error);
  });
  const db = await createDesktopDb();
  for (let attempt = 0; ; attempt += 1) {
    const [row] = await db.select("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'products'");
    if (row.n === 1) break;
    if (attempt === 300) throw new Error('the start-up did not create the products table');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  window.__velmarBench = { db, work };
  await (${pageSetUp.toString()})(db, work);`;

const runRound = `const { db, work } = window.__velmarBench;
  const bare = (query) => window.__VELMAR__.invoke('plugin:sql|select', { db: 'sqlite:velmar.db', query, values: [] });
  return (${pageRound.toString()})(db, work, args[0], bare);`;

async function measureMemory(shell: ShellSession): Promise<MemoryFigures> {
  const [shellPid] = shellPids();
  const webPid = descendants(shellPid).find((pid) => commandLine(pid).includes('WebKitWebProcess'));
  if (webPid === undefined) throw new Error('no web process under the shell');
  const sample = (): [number, number] => [residentMiB(shellPid), residentMiB(webPid)];
  const before = sample();
  await inPage(shell, 'window.__velmarBench.held = await window.__velmarBench.db.select(window.__velmarBench.work.selectLarge);');
  const held = sample();
  await inPage(shell, 'delete window.__velmarBench.held;');
  return { processes: ['shell process', 'web process'], before, held, dropped: await samplesAfterDrop(sample) };
}

export async function measureShell(): Promise<BuildFigures> {
  const chunk = desktopHandleChunk();
  const { driver, shell } = await startRenderedShell();
  try {
    await shell.setScriptTimeout(600_000);
    const database = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    await inPage(shell, openHandle, [chunk, workload]);
    const referenceWork = referenceRoundWork(workload);
    const app: AppRound[] = [];
    const reference: ReferenceRound[] = [];
    await withSqliteReference(database, async (warmReference) => {
      for (let round = 0; round < ROUNDS; round += 1) {
        app.push(await inPage<AppRound>(shell, runRound, [round]));
        reference.push(referenceRound(await warmReference.run(referenceWork)));
      }
    });
    const memory = await measureMemory(shell);
    return { title: 'shell', app, reference, memory };
  } finally {
    await stopShell(driver, shell);
  }
}

export async function run(): Promise<void> {
  console.log(report([await measureShell()]));
}
