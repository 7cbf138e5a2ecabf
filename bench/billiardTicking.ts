// The billiard screen with 30 and 100 playing tables ticking for 20 s, beside a bare page whose one timer updates
// the same number of texts. In Chromium (the front end served from source, React's development build, so
// components keep their names): React commits per second and renders of table cards and of their timers per
// tick through a stand-in of React's developer-tools hook, and main-thread task time per tick from Chromium's
// own counter. In the desktop shell (its embedded production build, no hook): the same counts read from the
// fiber tree. WebKit has no task-time counter nor long-task entries, its clock keeps whole milliseconds, and a
// message loop's own gaps there are as long as the work, so the shell prints no main-thread time.
import type { Page } from 'playwright-core';
import { launchChromium, newDevice, storeBeforeStart } from '../tests/e2e/support/browser';
import { seedInPage, type SeedStatement } from '../tests/e2e/support/seedStatements';
import { startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { exposeModuleLoader, serveSource } from '../tests/e2e/support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';
import { COUNT_RENDERS, SHELL_PROBE, startBareTexts, type ProbeCounts } from './support/tickingProbe';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const TABLE_COUNTS = [30, 100];
const SECONDS = 20;
const T = '2026-01-01T00:00:00.000Z';
const club = { ...localBusiness('b-bench-club', 'Club'), type: 'billiard' as const };

// Counts commits, and the renders of the named components in each (as React's developer tools decide that a
// component rendered: mounted, or its fiber performed work where its parent's children changed).
const HOOK = `(() => {
  const names = new Set(['TableCard', 'BilliardSessionTimer']);
  const counts = { commits: 0, TableCard: 0, BilliardSessionTimer: 0 };
  window.__bench = counts;
  const kindOf = (fiber) => (typeof fiber.type === 'function' && names.has(fiber.type.name) ? fiber.type.name : null);
  ${COUNT_RENDERS}
  window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    renderers: new Map(),
    inject: () => 1,
    checkDCE: () => {},
    onScheduleFiberRoot: () => {},
    onCommitFiberUnmount: () => {},
    onPostCommitFiberRoot: () => {},
    onCommitFiberRoot: (_id, root) => {
      counts.commits += 1;
      const current = root.current;
      for (let child = current.child; child; child = child.sibling) visit(child, child.alternate);
    },
  };
})();`;

function playing(count: number): SeedStatement[] {
  const started = new Date(Date.now() - 15 * 60_000).toISOString();
  return [
    {
      sql: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ${count})
            INSERT INTO billiard_tables (id, business_id, name, type, status, light_is_on, sort_order, is_active, created_at, updated_at)
            SELECT 't' || i, ?, 'Table ' || (i + 1), 'pool', 'playing', 0, i, 1, ?, ? FROM n`,
      values: [club.id, T, T],
    },
    {
      sql: `INSERT INTO billiard_sessions (id, business_id, table_id, started_at, rate_per_hour, is_unlimited, created_at, updated_at)
            SELECT 's-' || id, business_id, id, ?, 0, 1, ?, ? FROM billiard_tables`,
      values: [started, T, T],
    },
  ];
}

interface Figures {
  commitsPerSecond: number;
  cardRendersPerTick: number;
  timerRendersPerTick: number;
  taskMsPerTick: number | null;
}

async function measure(page: Page, counted: boolean): Promise<Figures> {
  const counts = () => page.evaluate(() => ({ ...(window as unknown as { __bench: Record<string, number> }).__bench }));
  // Chromium's main-thread task time of the page, cumulative while its counters are on.
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskMs = async () => ((await cdp.send('Performance.getMetrics')).metrics.find((metric) => metric.name === 'TaskDuration')?.value ?? 0) * 1000;
  const before = counted ? await counts() : null;
  const tasksBefore = await taskMs();
  await page.waitForTimeout(SECONDS * 1000);
  const tasks = (await taskMs()) - tasksBefore;
  const after = counted ? await counts() : null;
  await cdp.detach();
  const delta = (key: string) => (before && after ? after[key] - before[key] : 0);
  return {
    commitsPerSecond: delta('commits') / SECONDS,
    cardRendersPerTick: delta('TableCard') / SECONDS,
    timerRendersPerTick: delta('BilliardSessionTimer') / SECONDS,
    taskMsPerTick: tasks / SECONDS,
  };
}

// The same number of texts updated by one timer, with nothing else on the page.
async function barePage(page: Page, count: number): Promise<Figures> {
  await page.setContent('');
  await page.evaluate(startBareTexts, count);
  return measure(page, false);
}

const perTick = (counts: ProbeCounts): Figures => ({
  commitsPerSecond: counts.commits / SECONDS,
  cardRendersPerTick: counts.cards / SECONDS,
  timerRendersPerTick: counts.timers / SECONDS,
  taskMsPerTick: null,
});

// The shell's own page on the playing tables (the bare page's figure there would be its main-thread time only).
async function inShell(count: number): Promise<Figures> {
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    session = await startShellWithRows(driver, club, ['billiard'], playing(count), (opened) => (session = opened));
    await session.setScriptTimeout((SECONDS + 60) * 1000);
    await session.navigate(`${shellOrigin}/billiard`);
    await session.waitFor(`return document.querySelectorAll('[data-testid="billiard-timer"]').length === ${count}`, 120_000);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return perTick(await session.executeAsync<ProbeCounts>(SHELL_PROBE, [SECONDS]));
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
  }
}

const fixed = (value: number | null) => (value === null ? 'not measured' : value.toFixed(2).padStart(7));
const line = (count: number, screen: Figures, bare: Figures | null) =>
  `${String(count).padStart(4)} tables   screen: commits/s ${fixed(screen.commitsPerSecond)}   card renders/tick ${fixed(screen.cardRendersPerTick)}   ` +
  `timer renders/tick ${fixed(screen.timerRendersPerTick)}   main-thread ms/tick ${fixed(screen.taskMsPerTick)}   bare page: main-thread ms/tick ${fixed(bare && bare.taskMsPerTick)}`;

export async function run(): Promise<void> {
  const [browser, app] = await Promise.all([launchChromium(), serveSource()]);
  const lines: string[] = [];
  try {
    for (const count of TABLE_COUNTS) {
      const context = await newDevice(browser, { width: 1280, height: 900 });
      await storeBeforeStart(context, { ...storedBusinessEntries(club, ['billiard']), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }) }, 'velmar-business');
      await context.addInitScript({ content: HOOK });
      await exposeModuleLoader(context);
      const page = await context.newPage();
      await page.goto(`${app.url}/`);
      for (let waited = 0; !(await page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady)); waited += 200) {
        if (waited > 60_000) throw new Error('the page did not open its database');
        await page.waitForTimeout(200);
      }
      await seedInPage(page, playing(count));
      await page.evaluate(() => {
        history.pushState({}, '', '/billiard');
        dispatchEvent(new PopStateEvent('popstate'));
      });
      await page.waitForFunction((n) => document.querySelectorAll('[data-testid="billiard-timer"]').length === n, count, { timeout: 120_000 });
      // The first refetches and layout settle before the clock starts.
      await page.waitForTimeout(3000);
      const screen = await measure(page, true);
      const bare = await barePage(await context.newPage(), count);
      await context.close();
      lines.push(line(count, screen, bare));
    }
  } finally {
    await browser.close();
    await app.close();
  }
  const shellLines: string[] = [];
  for (const count of TABLE_COUNTS) {
    shellLines.push(line(count, await inShell(count), null));
  }
  console.log(`Billiard screen, all tables playing, ${SECONDS} s each.`);
  console.log('In Chromium (source build, React development build; main-thread time is Chromium\'s task duration):');
  for (const text of lines) console.log(text);
  console.log('In the desktop shell (embedded production build, no developer-tools hook: commits and renders read from the');
  console.log('fiber tree, one commit per task at most; no main-thread time: WebKit has no task-time counter nor long-task');
  console.log('entries, and its whole-millisecond clock makes a message-loop probe\'s own gaps as long as the work):');
  for (const text of shellLines) console.log(text);
}
