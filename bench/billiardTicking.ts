// The billiard screen with 30 and 100 playing tables ticking for 20 s in Chromium (the front end served from
// source, React's development build, so components keep their names): React commits per second, renders of
// table cards and of their timers per tick (read through a stand-in of React's developer-tools hook), and the
// page's main-thread task time per tick (Chromium's own counter), beside a bare page whose one timer updates
// the same number of texts.
import type { Page } from 'playwright-core';
import { launchChromium, newDevice, storeBeforeStart } from '../tests/e2e/support/browser';
import { seedInPage, type SeedStatement } from '../tests/e2e/support/seedStatements';
import { exposeModuleLoader, serveSource } from '../tests/e2e/support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';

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
  const nameOf = (fiber) => (typeof fiber.type === 'function' ? fiber.type.name : '');
  const visit = (next, prev) => {
    const name = nameOf(next);
    if (names.has(name) && (!prev || (next.flags & 1) === 1)) counts[name] += 1;
    if (prev && next.child === prev.child) return;
    for (let child = next.child; child; child = child.sibling) visit(child, child.alternate);
  };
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
  taskMsPerTick: number;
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
  await page.setContent('<main></main>');
  await page.evaluate((n) => {
    const texts = Array.from({ length: n }, () => document.querySelector('main')!.appendChild(document.createElement('span')));
    const start = Date.now() - 15 * 60_000;
    const pad = (value: number) => String(value).padStart(2, '0');
    setInterval(() => {
      const seconds = Math.floor((Date.now() - start) / 1000);
      const text = `${pad(Math.floor(seconds / 3600))}:${pad(Math.floor((seconds % 3600) / 60))}:${pad(seconds % 60)}`;
      for (const span of texts) span.textContent = text;
    }, 1000);
  }, count);
  return measure(page, false);
}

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
      const fixed = (value: number) => value.toFixed(2).padStart(7);
      lines.push(
        `${String(count).padStart(4)} tables   screen: commits/s ${fixed(screen.commitsPerSecond)}   card renders/tick ${fixed(screen.cardRendersPerTick)}   ` +
          `timer renders/tick ${fixed(screen.timerRendersPerTick)}   task ms/tick ${fixed(screen.taskMsPerTick)}   bare page: task ms/tick ${fixed(bare.taskMsPerTick)}`,
      );
    }
  } finally {
    await browser.close();
    await app.close();
  }
  console.log(`Billiard screen in Chromium (source build, React development build), all tables playing, ${SECONDS} s each:`);
  for (const line of lines) console.log(line);
}
