// Steps a user takes in the interface, shared by the Chromium tests: a product added through its form, the
// till opened with its shift, a code scanned and a cart paid by card.
import type { Page } from 'playwright-core';

export async function addProduct(page: Page, name: string, price: string, barcode = ''): Promise<void> {
  await page.getByRole('button', { name: 'Добавить товар' }).first().click();
  const dialog = page.getByRole('dialog');
  await dialog.getByLabel('Название').first().fill(name);
  if (barcode) await dialog.getByLabel('Штрихкод').fill(barcode);
  await dialog.getByRole('tab', { name: 'Цены и остатки' }).click();
  await dialog.getByLabel('Цена продажи').fill(price);
  await dialog.getByLabel('Цена закупки').fill('50');
  await dialog.getByRole('button', { name: 'Добавить', exact: true }).click();
  await dialog.waitFor({ state: 'detached' });
}

export async function openShift(page: Page, openingCash: string): Promise<void> {
  await page.locator('input[name="openingCash"]').fill(openingCash);
  await page.getByTestId('pos-open-shift-submit').click();
  await page.locator('[role="tablist"]').waitFor();
}

// Opens the till from the menu, and its shift when none is open.
export async function openTill(page: Page): Promise<void> {
  await page.getByTestId('nav-pos').click();
  // The screen before may hold a tab list of its own while the till's loads.
  const tabs = page.locator('[data-testid="pos-page"] [role="tablist"]');
  await tabs.or(page.locator('input[name="openingCash"]')).first().waitFor({ timeout: 60_000 });
  if (!(await tabs.isVisible())) await openShift(page, '1000');
}

// A keyboard-wedge scanner types outside any field and ends with Enter.
export async function scan(page: Page, code: string): Promise<void> {
  await page.locator('body').click({ position: { x: 5, y: 5 } });
  await page.keyboard.type(code, { delay: 15 });
  await page.keyboard.press('Enter');
}

// Scans the codes, pays by card and answers the receipt's number once it shows; the receipt stays open.
export async function sellByCard(page: Page, codes: readonly string[]): Promise<string> {
  for (const [i, code] of codes.entries()) {
    await scan(page, code);
    await page.locator('[data-cart-line]').nth(i).waitFor();
  }
  await page.getByTestId('pos-pay').click();
  await page.locator('[data-method="card"]').click();
  await page.getByTestId('pos-payment-confirm').click();
  const receipt = page.locator('[data-receipt-number]');
  await receipt.waitFor();
  return (await receipt.getAttribute('data-receipt-number'))!;
}
