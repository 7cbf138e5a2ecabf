// The supply screens in the real shell at 800×600: a contract with two items and a planned delivery, received
// through the drawer with one line set to 0; the stock levels, a payment and the debt afterwards, the same debt
// on the finance screen's debts tab, and every other tab of the finance screen. Screenshots light and dark
// (test-artifacts/supply-shell/), each view checked for text cut or running off the window.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { artifactDir } from '../support/browser';
import { CUT_TEXTS_SCRIPT } from '../support/overflow';
import { shellDatabaseFile, startShellWithRows } from '../support/shellBusiness';
import { shellOrigin, ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { FILL, PRESS_ESCAPE, shown } from '../support/shellPage';
import { STOCK } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';
import { supplySeedStatements } from '../support/supplyFixture';
import type { SeedStatement } from '../support/seedStatements';

const shop = localBusiness('b-supply-shell', 'Магазин «Береке»');
const outDir = join(artifactDir(), 'supply-shell');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const today = () => {
  const now = new Date();
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`;
};

// A contract with the café for milk (at least 2.5) and bread, and one delivery planned for today.
function contractStatements(): SeedStatement[] {
  const at = '2026-01-01T00:00:00.000Z';
  return [
    {
      sql: "INSERT INTO supply_contracts (id, business_id, counterparty_id, name, status, payment_terms_days, created_at, updated_at) VALUES ('sc-7', ?, 'cp-uyut', 'Договор поставки № 7', 'active', 30, ?, ?)",
      values: [shop.id, at, at],
    },
    { sql: "INSERT INTO supply_contract_items (id, contract_id, product_id, agreed_price, min_qty) VALUES ('sci-1', 'sc-7', ?, 420, 2.5)", values: [STOCK.products.milk] },
    { sql: "INSERT INTO supply_contract_items (id, contract_id, product_id, agreed_price, min_qty) VALUES ('sci-2', 'sc-7', ?, 150, 4)", values: [STOCK.products.bread] },
    { sql: "INSERT INTO supply_schedules (id, contract_id, planned_date, status, created_at, updated_at) VALUES ('ss-1', 'sc-7', ?, 'planned', ?, ?)", values: [today(), at, at] },
  ];
}

// Clicks the first element matching the selector whose text starts with the given text; answers whether found.
const CLICK_TEXT = `
  const [css, text] = arguments;
  const found = [...document.querySelectorAll(css)].find((element) => element.textContent.trim().startsWith(text));
  if (found) found.click();
  return Boolean(found);`;
const textOf = (css: string) => `return document.querySelector(${JSON.stringify(css)})?.innerText ?? ''`;
const hasText = (css: string, text: string) => `return (document.querySelector(${JSON.stringify(css)})?.innerText ?? '').includes(${JSON.stringify(text)})`;

async function clickText(session: ShellSession, css: string, text: string): Promise<void> {
  await session.waitFor(`return [...document.querySelectorAll(${JSON.stringify(css)})].some((element) => element.textContent.trim().startsWith(${JSON.stringify(text)}))`, 30_000);
  expect(await session.execute(CLICK_TEXT, [css, text]), `${css} "${text}"`).toBe(true);
}

// Window shot of the view, or of the open dialog alone (WebKit's window screenshot leaves fixed layers out).
async function shoot(session: ShellSession, name: string, theme: string, dialog = false): Promise<void> {
  await session.executeAsync('const done = arguments[0]; document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))');
  await new Promise((resolve) => setTimeout(resolve, 400));
  expect(await session.execute(CUT_TEXTS_SCRIPT), `${name} ${theme}`).toEqual({ pageWiderThanWindow: false, cut: [] });
  const png = dialog ? await session.elementScreenshot(await session.findElement('[role="dialog"]')) : await session.screenshot();
  writeFileSync(join(outDir, `${name}-${theme}-800.png`), Buffer.from(png, 'base64'));
}

async function open(session: ShellSession, path: string, theme: string): Promise<void> {
  await session.setLocalStorage({ 'velmar-ui': JSON.stringify({ state: { theme, locale: 'ru' }, version: 0 }) });
  await session.navigate(`${shellOrigin}${path}`);
  await session.waitFor(shown('[data-testid="app-layout"]'), 30_000);
}

// The finance screen's tabs as a user reads them; the tax module is off here, so there is no tax tab.
const FINANCE_TABS: { key: string; label: string; shows?: RegExp }[] = [
  { key: 'summary', label: 'Сводка' },
  { key: 'transactions', label: 'Транзакции' },
  { key: 'products', label: 'По товарам' },
  { key: 'clients', label: 'По клиентам' },
  { key: 'warehouses', label: 'По складам' },
  { key: 'debts', label: 'Долги', shows: /Договор поставки № 7[\s\S]*1\s000/ },
];
const TAB_LABELS = `return [...document.querySelectorAll('main [role="tab"]')].map((tab) => tab.textContent.trim())`;
// The chosen tab is selected and nothing in it is still loading.
const tabSettled = (label: string) => `
  const selected = document.querySelector('main [role="tab"][aria-selected="true"]');
  return selected?.textContent.trim() === ${JSON.stringify(label)} && !document.querySelector('main .animate-pulse, main [data-placeholder-row]');`;

const rows = <T>(file: string, sql: string): T[] => JSON.parse(execFileSync('sqlite3', ['-json', file, sql]).toString() || '[]') as T[];

describe('supply contracts in the shell', () => {
  it('receives a delivery with one line at 0, takes a payment and shows the debt here and on the finance screen', { timeout: 300_000 }, async () => {
    mkdirSync(outDir, { recursive: true });
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['supplier', 'finance'], [...supplySeedStatements(shop.id), ...contractStatements()], (opened) => (shell = opened));
    await session.setWindowRect({ width: 800, height: 600 });
    await open(session, '/supplier', 'clean');
    await session.waitFor(hasText('main', 'Договор поставки № 7'), 30_000);
    await shoot(session, 'contracts', 'clean');

    await clickText(session, 'main *', 'Договор поставки № 7');
    await clickText(session, '[role="dialog"] [role="tab"]', 'График');
    await clickText(session, '[role="dialog"] button', 'Принять');
    await session.waitFor(shown('[data-receive-lines] input'), 30_000);
    await session.waitFor(`return document.querySelector('[data-receive-dialog] select option[value="${STOCK.mainId}"]') !== null`);
    await session.execute(FILL, ['[data-receive-dialog] select', STOCK.mainId]);
    await session.execute(FILL, ['[data-receive-lines] input[aria-label="Кол-во: Хлеб пшеничный"]', '0']);
    await shoot(session, 'receive', 'clean', true);
    await clickText(session, '[role="dialog"] button', 'Принять товар');
    await session.waitFor('return document.querySelector("[data-receive-dialog]") === null', 30_000);

    const file = shellDatabaseFile(driver);
    expect(rows(file, `SELECT product_id, qty FROM stock_levels WHERE warehouse_id = '${STOCK.mainId}'`)).toEqual([{ product_id: STOCK.products.milk, qty: 2.5 }]);
    expect(rows(file, "SELECT status FROM supply_schedules WHERE id = 'ss-1'")).toEqual([{ status: 'completed' }]);

    await clickText(session, '[role="dialog"] [role="tab"]', 'Оплаты');
    await session.waitFor(shown('[role="dialog"] input[inputmode="decimal"]'));
    await session.execute(FILL, ['[role="dialog"] input[inputmode="decimal"]', '50']);
    await clickText(session, '[role="dialog"] button', 'Добавить оплату');
    await session.waitFor(shown('[data-contract-payments] li'), 30_000);
    await clickText(session, '[role="dialog"] [role="tab"]', 'Инфо');
    // 2.5 × 420 delivered, 50 paid.
    await session.waitFor(`return /1\\s050[\\s\\S]*50[\\s\\S]*1\\s000/.test(document.querySelector('[data-contract-finances]')?.innerText ?? '')`, 30_000);
    await shoot(session, 'drawer', 'clean', true);
    await session.execute(PRESS_ESCAPE);
    await session.waitFor('return document.querySelector("[role=dialog]") === null');

    for (const theme of ['clean', 'dark']) {
      await open(session, '/supplier', theme);
      await clickText(session, '[role="tab"]', 'Задолженность');
      await session.waitFor(shown('[data-debt-total]'), 30_000);
      expect(await session.execute(textOf('[data-debt-total]'))).toMatch(/1\s000/);
      await shoot(session, 'debt', theme);
      if (theme === 'dark') {
        await clickText(session, '[role="tab"]', 'Договоры');
        await session.waitFor(hasText('main', 'Договор поставки № 7'), 30_000);
        await shoot(session, 'contracts', theme);
      }

      await open(session, '/finance', theme);
      await session.waitFor(shown('main [role="tab"]'), 30_000);
      expect(await session.execute(TAB_LABELS)).toEqual(FINANCE_TABS.map((tab) => tab.label));
      for (const tab of FINANCE_TABS) {
        await clickText(session, 'main [role="tab"]', tab.label);
        await session.waitFor(tabSettled(tab.label), 30_000);
        if (tab.shows) {
          await session.waitFor(`return ${tab.shows.toString()}.test(document.querySelector('main')?.innerText ?? '')`, 30_000);
          expect(await session.execute(textOf('main'))).toMatch(tab.shows);
        }
        await shoot(session, `finance-${tab.key}`, theme);
      }
    }
  });
});
