// The database work of the rows issue through DbHandle in Chromium (the production build: SQLite WebAssembly
// in its worker, OPFS SAH pool), beside the WebAssembly engine called directly in a worker of the same page,
// alternating round by round; then the browser's and the page's memory around a 100,000-row select.
import type { Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { commandLine, descendants, residentMiB } from './support/processTree';
import {
  pageRound, pageSetUp, referenceRound, report, samplesAfterDrop, workload,
  type AppRound, type BuildFigures, type MemoryFigures, type ReferenceRound,
} from './support/productWorkload';

// Fewer rounds than the shell's: a round writes 30,000 rows through the page's handle and 20,000 twice (warm,
// then timed) in the reference, all on OPFS (about two minutes on a busy machine), and the benchmark is to
// finish within 10 minutes.
const ROUNDS = 3;

declare global {
  interface Window {
    velmarBenchRun?: { db: import('@/db/types').DbHandle; work: typeof workload; held?: unknown };
  }
}

// Chromium's own process and its renderers (the page and its workers), started by this Node process.
function chromiumProcesses(): { browser: number[]; renderers: number[] } {
  const all = descendants(process.pid).map((pid) => ({ pid, line: commandLine(pid) })).filter(({ line }) => line.includes('chromium'));
  return {
    browser: all.filter(({ line }) => !line.includes('--type=')).map(({ pid }) => pid),
    renderers: all.filter(({ line }) => line.includes('--type=renderer')).map(({ pid }) => pid),
  };
}

async function measureMemory(page: Page): Promise<MemoryFigures> {
  const sample = (): [number, number] => {
    const { browser, renderers } = chromiumProcesses();
    const sum = (pids: number[]) => pids.reduce((total, pid) => total + residentMiB(pid), 0);
    return [sum(browser), sum(renderers)];
  };
  const before = sample();
  await page.evaluate(async () => {
    const bench = window.velmarBenchRun!;
    bench.held = await bench.db.select(bench.work.selectLarge);
  });
  const held = sample();
  await page.evaluate(() => {
    delete window.velmarBenchRun!.held;
  });
  return { processes: ['browser process', 'renderer processes'], before, held, dropped: await samplesAfterDrop(sample) };
}

export async function measureBrowser(): Promise<BuildFigures> {
  const server = await serveProbeBuild(fileURLToPath(new URL('./support/dbBrowserProbe.ts', import.meta.url)));
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser)).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.velmarBench !== undefined);
    const persistent = await page.evaluate(async (work) => {
      const { getDb, runMigrations, reference, referenceSetUp } = window.velmarBench!;
      const db = await getDb();
      await runMigrations();
      window.velmarBenchRun = { db, work };
      const tables = await db.select<{ sql: string }>("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%'");
      await reference(referenceSetUp(work, tables.map((table) => table.sql)));
      return db.persistent;
    }, workload);
    if (!persistent) throw new Error('the browser database fell back to memory');
    await page.evaluate(`(${pageSetUp.toString()})(window.velmarBenchRun.db, window.velmarBenchRun.work)`);
    const app: AppRound[] = [];
    const reference: ReferenceRound[] = [];
    for (let round = 0; round < ROUNDS; round += 1) {
      app.push(await page.evaluate<AppRound>(`(${pageRound.toString()})(window.velmarBenchRun.db, window.velmarBenchRun.work, ${round})`));
      const figures = await page.evaluate(() => {
        const { reference, referenceRoundWork } = window.velmarBench!;
        return reference(referenceRoundWork(window.velmarBenchRun!.work));
      });
      reference.push(referenceRound(figures));
    }
    return { title: 'Chromium', app, reference, memory: await measureMemory(page) };
  } finally {
    await browser.close();
    await server.close();
  }
}

export async function run(): Promise<void> {
  console.log(report([await measureBrowser()]));
}
