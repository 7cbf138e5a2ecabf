// The dashboard in the desktop shell and in Chromium (the production build, its database in OPFS) over the reports
// fixture (10,000 products, 100,000 documents, 1,000,000 lines): from the menu entry's click to the last card
// settled for "month" (no placeholder left, the recent operations and the top products of the month shown), then
// from the "all time" tab's click to the same for all time; each round a fresh load of the page on another screen,
// so no figure comes from the query cache.
import { fileURLToPath } from 'node:url';
import { launchChromium, newDevice, storeBeforeStart } from '../tests/e2e/support/browser';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { shown } from '../tests/e2e/support/shellPage';
import { localBusiness, storedBusinessEntries } from '../tests/e2e/support/storedBusiness';
import { minMedian } from './support/figures';
import { pageUntil } from './support/pageUntil';
import { FIXTURE, fixtureStatements } from './support/reportWorkload';

const ROUNDS = 3;
const CALL_MS = 300_000;
const shop = localBusiness('b1', 'Shop');
const probe = fileURLToPath(new URL('./support/reportsProbe.ts', import.meta.url));

type Figures = { month: number; all: number } | { error: string };

// The page settled on a period: its lists titled with it, no placeholder anywhere, the grid shown, and the
// revenue card's text no longer the one it had before the click.
const OPEN_DASHBOARD = `
  const done = arguments[arguments.length - 1];
  ${pageUntil(280000)}
  const settled = (period, before) => () => {
    const page = document.querySelector('[data-testid="dashboard-page"]');
    const sales = document.querySelector('[data-testid="card-sales"]');
    return page && !page.querySelector('.animate-pulse') && document.querySelector('[data-testid="stat-grid"]') && sales && sales.textContent !== before
      && document.querySelector('[data-testid="recent-activity"] h2')?.textContent.includes(period)
      && document.querySelector('[data-testid="top-products"]')?.textContent.includes(period);
  };
  (async () => {
    let clicked = performance.now();
    document.querySelector('[data-testid="nav-dashboard"]').click();
    const month = (await until(settled('месяц', null))) - clicked;
    const before = document.querySelector('[data-testid="card-sales"]').textContent;
    clicked = performance.now();
    [...document.querySelectorAll('[role="tab"]')].find((tab) => tab.textContent === 'Всё время').click();
    const all = (await until(settled('всё время', before))) - clicked;
    return { month, all };
  })().then(done, (error) => done({ error: String(error) }));`;

// The figures of the rounds, min / median, under the page's name.
function printFigures(where: string, rounds: { month: number; all: number }[]): void {
  console.log(
    `Dashboard ${where}, ${FIXTURE.products.toLocaleString('en')} products, ${FIXTURE.documents.toLocaleString('en')} documents, ${(FIXTURE.documents * FIXTURE.linesPerDocument).toLocaleString('en')} lines; ${ROUNDS} rounds (ms, min / median):`,
  );
  console.log(`  the menu entry's click to the last card settled, month   ${minMedian(rounds.map((round) => round.month))}`);
  console.log(`  the "all time" tab's click to the last card settled       ${minMedian(rounds.map((round) => round.all))}`);
}

function settledFigures(figures: Figures): { month: number; all: number } {
  if ('error' in figures) throw new Error(figures.error);
  return figures;
}

async function inShell(): Promise<void> {
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    // The business row is the page's own; the rest of the fixture goes into the file while no shell runs.
    session = await startShellWithRows(driver, shop, [], [...fixtureStatements(Date.now()).slice(1), { sql: 'ANALYZE', values: [] }], (opened) => (session = opened));
    await session.setScriptTimeout(CALL_MS);
    const rounds: { month: number; all: number }[] = [];
    for (let round = 0; round < ROUNDS; round += 1) {
      await session.navigate(`${shellOrigin}/products`);
      await session.waitFor(shown('[data-testid="products-search"]'), 120_000);
      rounds.push(settledFigures(await session.executeAsync<Figures>(OPEN_DASHBOARD)));
    }
    printFigures('in the desktop shell', rounds);
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
  }
}

// The fixture written through the page's own handle by the reports probe, served beside the app's build on one
// origin; the probe's page is closed before the app opens the database.
async function inChromium(): Promise<void> {
  const server = await serveProbeBuild(probe, { withApp: true });
  const browser = await launchChromium();
  try {
    const context = await newDevice(browser, { width: 1280, height: 900 });
    await storeBeforeStart(context, { ...storedBusinessEntries(shop), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }) }, 'velmar-business');
    const seeding = await context.newPage();
    seeding.setDefaultTimeout(CALL_MS);
    await seeding.goto(`${server.url}probe.html`);
    await seeding.waitForFunction(() => window.reportsBench !== undefined);
    const { persistent } = await seeding.evaluate((now) => window.reportsBench!.prepare(now), Date.now());
    if (!persistent) throw new Error('the browser database fell back to memory');
    await seeding.close();
    const rounds: { month: number; all: number }[] = [];
    for (let round = 0; round < ROUNDS; round += 1) {
      const page = await context.newPage();
      page.setDefaultTimeout(CALL_MS);
      await page.goto(`${server.url}products`);
      await page.getByTestId('products-search').waitFor({ timeout: 120_000 });
      rounds.push(settledFigures(await page.evaluate<Figures>(`new Promise((resolve) => (function () { ${OPEN_DASHBOARD} })(resolve))`)));
      await page.close();
    }
    await context.close();
    printFigures('in Chromium (production build, OPFS)', rounds);
  } finally {
    await browser.close();
    await server.close();
  }
}

export async function run(): Promise<void> {
  await inShell();
  await inChromium();
}
