// The dashboard in the desktop shell over the reports fixture (10,000 products, 100,000 documents, 1,000,000
// lines): from the menu entry's click to the last card settled for "month" (no placeholder left, the recent
// operations and the top products of the month shown), then from the "all time" tab's click to the same for all
// time; each round a fresh load of the page on another screen, so no figure comes from the query cache.
import { startShellWithRows } from '../tests/e2e/support/shellBusiness';
import { ShellDriver, shellOrigin, stopShell, type ShellSession } from '../tests/e2e/support/shellDriver';
import { shown } from '../tests/e2e/support/shellPage';
import { localBusiness } from '../tests/e2e/support/storedBusiness';
import { minMedian } from './support/figures';
import { pageUntil } from './support/pageUntil';
import { FIXTURE, fixtureStatements } from './support/reportWorkload';

const ROUNDS = 3;
const shop = localBusiness('b1', 'Shop');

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

export async function run(): Promise<void> {
  const driver = await ShellDriver.start();
  let session: ShellSession | undefined;
  try {
    // The business row is the page's own; the rest of the fixture goes into the file while no shell runs.
    session = await startShellWithRows(driver, shop, [], [...fixtureStatements(Date.now()).slice(1), { sql: 'ANALYZE', values: [] }], (opened) => (session = opened));
    await session.setScriptTimeout(300_000);
    const month: number[] = [];
    const all: number[] = [];
    for (let round = 0; round < ROUNDS; round += 1) {
      await session.navigate(`${shellOrigin}/products`);
      await session.waitFor(shown('[data-testid="products-search"]'), 120_000);
      const figures = await session.executeAsync<{ month: number; all: number } | { error: string }>(OPEN_DASHBOARD);
      if ('error' in figures) throw new Error(figures.error);
      month.push(figures.month);
      all.push(figures.all);
    }
    console.log(
      `Dashboard in the desktop shell, ${FIXTURE.products.toLocaleString('en')} products, ${FIXTURE.documents.toLocaleString('en')} documents, ${(FIXTURE.documents * FIXTURE.linesPerDocument).toLocaleString('en')} lines; ${ROUNDS} rounds (ms, min / median):`,
    );
    console.log(`  the menu entry's click to the last card settled, month   ${minMedian(month)}`);
    console.log(`  the "all time" tab's click to the last card settled       ${minMedian(all)}`);
  } finally {
    await session?.close().catch(() => {});
    await stopShell(driver);
  }
}
