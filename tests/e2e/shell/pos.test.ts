// The till in the real shell: open a shift, scan two products with a keyboard-wedge scanner, pay mixed, print
// (the shell opens the receipt in a child window of its own), return one line, close the shift and print its
// report.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { posSeedStatements, POS_PRODUCTS } from '../support/posSeed';
import { ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const shop = { ...localBusiness('b-till', 'Corner shop'), currency: 'RUB' };
const [milk, bread] = POS_PRODUCTS;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const shown = (css: string) => `return document.querySelector(${JSON.stringify(css)}) !== null`;
const sql = (value: string | number | null) => (value === null ? 'NULL' : typeof value === 'number' ? String(value) : `'${value.replace(/'/g, "''")}'`);

// Writes the seed into the database file while no shell runs.
function seedFile(file: string): void {
  const script = posSeedStatements(shop.id)
    .map(({ sql: text, values }) => {
      let i = 0;
      return `${text.replace(/\?/g, () => sql(values[i++]))};`;
    })
    .join('\n');
  execFileSync('sqlite3', [file], { input: script });
}

// React reads typed text through the native value setter and an input event.
const FILL = `
  const [css, value] = arguments;
  const input = document.querySelector(css);
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);
  input.dispatchEvent(new Event('input', { bubbles: true }));`;
// A keyboard-wedge scanner types outside any field and ends with Enter.
const SCAN = `
  document.activeElement && document.activeElement.blur && document.activeElement.blur();
  for (const key of [...arguments[0], 'Enter']) document.body.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));`;
const CLICK = `document.querySelector(arguments[0]).click();`;
// Keeps the child window the page opens, to read what was written into it.
const KEEP_CHILD = `
  const open = window.open;
  window.__children = [];
  window.open = function (...args) { const child = open.apply(window, args); window.__children.push(child); return child; };`;
const CHILD_TEXT = `const child = window.__children[arguments[0]]; const pre = child && child.document && child.document.querySelector('pre'); return pre ? pre.textContent : null;`;

describe('the till in the shell', () => {
  it('sells, prints in a child window, takes a line back and closes the shift', { timeout: 240_000 }, async () => {
    driver = await ShellDriver.start();
    const file = join(driver.profile.dataHome, 'com.corvanlab.velmar', 'velmar.db');
    let session = (shell = await driver.newSession());
    await session.setLocalStorage(storedBusinessEntries(shop, ['pos']));
    await session.close();
    session = shell = await driver.newSession();
    await session.waitFor(shown('[data-testid="app-layout"]'), 30_000);
    const migrated = () => {
      try {
        return existsSync(file) && execFileSync('sqlite3', [file, "SELECT COUNT(*) FROM businesses WHERE id = 'b-till'"]).toString().trim() === '1';
      } catch {
        return false;
      }
    };
    for (let waited = 0; !migrated() && waited < 30_000; waited += 200) await new Promise((resolve) => setTimeout(resolve, 200));
    await session.close();
    seedFile(file);

    session = shell = await driver.newSession();
    await session.waitFor(shown('[data-testid="nav-pos"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="nav-pos"]']);
    await session.waitFor(shown('input[name="openingCash"]'), 30_000);
    await session.execute(FILL, ['input[name="openingCash"]', '1000']);
    await session.execute(CLICK, ['[data-testid="pos-open-shift-submit"]']);
    await session.waitFor(shown('[role="tablist"]'));

    for (const code of [milk.barcode, bread.barcode]) {
      await session.execute(SCAN, [code]);
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
    await session.waitFor(`return document.querySelectorAll('[data-cart-line]').length === 2`);
    await session.execute(CLICK, ['[data-testid="pos-pay"]']);
    await session.waitFor(shown('[data-method="mixed"]'));
    await session.execute(CLICK, ['[data-method="mixed"]']);
    await session.waitFor(shown('input[name="cardPart"]'));
    await session.execute(FILL, ['input[name="cardPart"]', '50']);
    await session.execute(FILL, ['input[name="cashReceived"]', '110']);
    // 89.90 + 60.50 = 150.40; 50 by card, 110 in cash: 9.60 change.
    await session.waitFor(`return /9,60/.test(document.querySelector('[data-payment-change]')?.textContent ?? '')`);
    await session.execute(CLICK, ['[data-testid="pos-payment-confirm"]']);
    await session.waitFor(shown('[data-receipt-number]'));
    const number = await session.execute<string>(`return document.querySelector('[data-receipt-number]').getAttribute('data-receipt-number')`);

    await session.execute(KEEP_CHILD);
    await session.waitFor(`return !document.querySelector('[data-testid="pos-print-receipt"]').disabled`);
    await session.execute(CLICK, ['[data-testid="pos-print-receipt"]']);
    const receiptText = await session.waitFor<string>(CHILD_TEXT.replace('arguments[0]', '0'));
    expect(receiptText).toContain(`Чек #${number}`);
    expect(receiptText).toMatch(/Оплата:\s+Смешанный/);
    expect(receiptText).toMatch(/Сдача:\s+9,60/);
    await session.execute(`document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))`);

    await session.execute(`document.querySelectorAll('[role="tab"]')[1].click()`);
    await session.waitFor(shown('[data-return-receipt]'));
    await session.execute(CLICK, ['[data-return-receipt]']);
    await session.waitFor(shown(`[data-return-line="${bread.id}"]`));
    await session.execute(CLICK, [`[data-return-line="${bread.id}"] button[aria-label="+"]`]);
    await session.execute(CLICK, ['[data-testid="pos-return-confirm"]']);
    await session.waitFor(shown('[data-receipt-number^="RET-"]'));
    await session.execute(`document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))`);

    await session.execute(`document.querySelectorAll('[role="tab"]')[2].click()`);
    await session.waitFor(shown('[data-testid="pos-close-shift"]'));
    await session.execute(CLICK, ['[data-testid="pos-close-shift"]']);
    await session.waitFor(shown('input[name="actualCash"]'));
    await session.execute(FILL, ['input[name="actualCash"]', '1100']);
    await session.execute(CLICK, ['[data-testid="pos-close-shift-submit"]']);
    await session.waitFor(shown('[data-shift-report-text]'));
    await session.execute(CLICK, ['[data-testid="pos-print-report"]']);
    const reportText = await session.waitFor<string>(CHILD_TEXT.replace('arguments[0]', '1'));
    expect(reportText).toContain('ОТЧЁТ О СМЕНЕ');
    expect(reportText).toMatch(/Возвраты:\s+-60,50/);
    expect(reportText).toMatch(/Факт\. в кассе:\s+1\s100,00/);
  });
});
