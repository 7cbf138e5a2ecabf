// The stock documents in the real shell: a receipt of three lines (one in packages) posted through the form,
// the levels it leaves, the document opened, printed in the shell's child window and saved as PDF into the
// Downloads folder with its Cyrillic text.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { eventually } from '../support/eventually';
import { shellDatabaseFile, startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, clickButton, KEEP_CHILD, printedChild, SET_FIELD, shown, type PrintedChild } from '../support/shellPage';
import { STOCK, stockSeedStatements } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-stock', 'Магазин «Береке»');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

// Types into a line's product picker and chooses the first match.
const PICK_PRODUCT = `
  const [line, text, done] = arguments;
  const picker = document.querySelector('[data-testid="stock-line-' + line + '"] [role="combobox"]');
  picker.focus();
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(picker, text);
  picker.dispatchEvent(new Event('input', { bubbles: true }));
  const started = Date.now();
  (function choose() {
    const option = document.querySelector('[data-testid="stock-line-' + line + '"] [role="option"]');
    if (option) { option.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true })); done(true); }
    else if (Date.now() - started > 10000) done(false);
    else setTimeout(choose, 50);
  })();`;

const levels = (file: string) =>
  Object.fromEntries(
    (JSON.parse(execFileSync('sqlite3', ['-json', file, `SELECT product_id, qty FROM stock_levels WHERE warehouse_id = '${STOCK.mainId}'`]).toString() || '[]') as { product_id: string; qty: number }[]).map((row) => [row.product_id, row.qty]),
  );

describe('stock documents in the shell', () => {
  it('posts a receipt of three lines with packages, shows the levels, prints the document and saves its PDF', { timeout: 240_000 }, async () => {
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['pos', 'expiry_tracking'], stockSeedStatements(shop.id, false), (opened) => (shell = opened));
    const line = (n: number, label: string, value: string) => session.execute(SET_FIELD, [`[data-testid="stock-line-${n}"]`, label, value]);

    await session.waitFor(shown('[data-testid="nav-stock"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="nav-stock"]']);
    await session.waitFor(shown('[data-testid="stock-new-in"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="stock-new-in"]']);
    await session.waitFor(shown('[data-testid="stock-line-0"] [role="combobox"]'));
    await session.waitFor(`return [...document.querySelectorAll('[role="dialog"] option')].some((o) => o.value === '${STOCK.supplierId}')`);
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Склад', STOCK.mainId]);
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Поставщик', STOCK.supplierId]);

    expect(await session.executeAsync(PICK_PRODUCT, [0, 'Молоко'])).toBe(true);
    await line(0, 'Кол-во', '24');
    await session.execute(clickButton('Добавить строку'));
    await session.waitFor(shown('[data-testid="stock-line-1"]'));
    expect(await session.executeAsync(PICK_PRODUCT, [1, 'Сок'])).toBe(true);
    await session.waitFor(shown('[data-testid="stock-line-1"] [aria-label="Упаковок"]'));
    await line(1, 'Упаковок', '2');
    await line(1, 'Единиц', '6');
    await session.execute(clickButton('Добавить строку'));
    await session.waitFor(shown('[data-testid="stock-line-2"]'));
    expect(await session.executeAsync(PICK_PRODUCT, [2, 'BRD'])).toBe(true);
    await line(2, 'Кол-во', '10');
    await line(2, 'Цена', '155,5');
    await session.waitFor(`return !document.querySelector('[data-testid="stock-form-submit"]').disabled`);
    await session.execute(CLICK, ['[data-testid="stock-form-submit"]']);
    await session.waitFor(`return document.querySelector('[data-testid="stock-line-0"]') === null`, 30_000);

    const file = shellDatabaseFile(driver);
    expect(levels(file)).toEqual({ [STOCK.products.milk]: 24, [STOCK.products.juice]: 30, [STOCK.products.bread]: 10 });

    await session.waitFor(`return [...document.querySelectorAll('tr')].some((row) => row.textContent.includes('ПРХ-'))`, 30_000);
    await session.execute(`[...document.querySelectorAll('tr')].find((row) => row.textContent.includes('ПРХ-')).click()`);
    await session.waitFor(`return document.querySelector('[role="dialog"]')?.textContent.includes('Сок яблочный 1 л')`);
    const shownText = await session.execute<string>(`return document.querySelector('[role="dialog"]').innerText`);
    for (const expected of ['Приходная накладная', 'ТОО «Молочный двор»', '2 кор + 6 шт (30 шт)', '10 шт']) expect(shownText).toContain(expected);

    await session.execute(KEEP_CHILD);
    await session.execute(clickButton('Печать'));
    const printed = await session.waitFor<PrintedChild>(printedChild(0, 'body'));
    expect(printed.violations).toEqual([]);
    for (const expected of ['Приходная накладная', 'Молоко 3,2% 1 л', 'Сок яблочный 1 л', 'Хлеб пшеничный', 'Основной склад']) expect(printed.text).toContain(expected);

    await session.execute(clickButton('Скачать PDF'));
    // The PDF is written into the Downloads folder; read it once its text is whole.
    const downloads = driver.profile.downloads;
    await eventually(async () => {
      const pdf = readdirSync(downloads).find((name) => name.endsWith('.pdf'));
      expect(pdf).toBeDefined();
      expect(pdf).toMatch(/^ПРХ-/);
      const text = execFileSync('pdftotext', ['-layout', join(downloads, pdf!), '-'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
      for (const expected of ['Приходная накладная', 'Молоко 3,2% 1 л', 'Сок яблочный 1 л', 'Хлеб пшеничный', 'Основной склад', 'ТОО «Молочный двор»', 'Магазин «Береке»', '2 кор', '+ 6 шт', '23 035,00']) {
        expect(text).toContain(expected);
      }
    }, 30_000);
  });
});
