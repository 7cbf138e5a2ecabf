// The till in the real shell: open a shift, scan two products with a keyboard-wedge scanner, pay mixed, print
// (the shell opens the receipt in a child window of its own), return one line, close the shift and print its
// report.
import { afterEach, describe, expect, it } from 'vitest';
import { posSeedStatements, POS_PRODUCTS } from '../support/posSeed';
import { startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, FILL, KEEP_CHILD, PRESS_ESCAPE, printedChild, SCAN, shown, type PrintedChild } from '../support/shellPage';
import { openShift } from '../support/shellSteps';
import { localBusiness } from '../support/storedBusiness';

const shop = { ...localBusiness('b-till', 'Corner shop'), currency: 'RUB' };
const [milk, bread] = POS_PRODUCTS;
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

describe('the till in the shell', () => {
  it('sells, prints in a child window, takes a line back and closes the shift', { timeout: 240_000 }, async () => {
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['pos'], posSeedStatements(shop.id), (opened) => (shell = opened));
    await session.waitFor(shown('[data-testid="nav-pos"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="nav-pos"]']);
    await session.waitFor(shown('input[name="openingCash"]'), 30_000);
    await openShift(session, '1000');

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
    const receipt = await session.waitFor<PrintedChild>(printedChild(0, 'pre'));
    expect(receipt.violations).toEqual([]);
    const receiptText = receipt.text;
    expect(receiptText).toContain(`Чек #${number}`);
    expect(receiptText).toMatch(/Оплата:\s+Смешанный/);
    expect(receiptText).toMatch(/Сдача:\s+9,60/);
    await session.execute(PRESS_ESCAPE);

    await session.execute(`document.querySelectorAll('[role="tab"]')[1].click()`);
    await session.waitFor(shown('[data-return-receipt]'));
    await session.execute(CLICK, ['[data-return-receipt]']);
    await session.waitFor(shown(`[data-return-line="${bread.id}"]`));
    await session.execute(CLICK, [`[data-return-line="${bread.id}"] button[aria-label="+"]`]);
    await session.execute(CLICK, ['[data-testid="pos-return-confirm"]']);
    await session.waitFor(shown('[data-receipt-number^="RET-"]'));
    await session.execute(PRESS_ESCAPE);

    await session.execute(`document.querySelectorAll('[role="tab"]')[2].click()`);
    await session.waitFor(shown('[data-testid="pos-close-shift"]'));
    await session.execute(CLICK, ['[data-testid="pos-close-shift"]']);
    await session.waitFor(shown('input[name="actualCash"]'));
    // 1000 opening + 100.40 cash part of the sale - 60.50 paid back in cash, typed as a user writes it.
    await session.execute(FILL, ['input[name="actualCash"]', '1 039,90']);
    await session.execute(CLICK, ['[data-testid="pos-close-shift-submit"]']);
    await session.waitFor(shown('[data-shift-report-text]'));
    await session.execute(CLICK, ['[data-testid="pos-print-report"]']);
    const report = await session.waitFor<PrintedChild>(printedChild(1, 'pre'));
    expect(report.violations).toEqual([]);
    const reportText = report.text;
    expect(reportText).toContain('ОТЧЁТ О СМЕНЕ');
    expect(reportText).toMatch(/Возвраты:\s+-60,50/);
    expect(reportText).toMatch(/Ожид\. в кассе:\s+1\s039,90/);
    expect(reportText).toMatch(/Факт\. в кассе:\s+1\s039,90/);
  });
});
