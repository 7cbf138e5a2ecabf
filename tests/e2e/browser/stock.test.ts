// The stock screens in Chromium over the real database: a receipt of three lines with packages, the levels it
// leaves, the document as PDF with its Cyrillic text, an issue.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { scratchDir } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { openStock, pickProduct, seedStock, stockDevice, stockLevels } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-stock', 'Магазин «Береке»');

const chromium = chromiumOnSource();

// A new device on the stock journal, over the seeded stock.
async function openSeededStock() {
  const context = await stockDevice(chromium.browser, shop);
  const page = await context.newPage();
  await page.goto(`${chromium.url}/inventory`);
  const fixture = await seedStock(page, shop.id, false);
  await openStock(page);
  return { context, page, fixture };
}

describe('stock documents in Chromium', () => {
  it('posts a receipt of three lines with packages, shows the levels, exports the PDF with Cyrillic text and posts an issue', async () => {
    const { context, page, fixture } = await openSeededStock();

    await page.getByTestId('stock-new-in').click();
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Склад').selectOption(fixture.mainId);
    await dialog.getByLabel('Поставщик', { exact: true }).selectOption(fixture.supplierId);
    await pickProduct(page, 0, 'Молоко');
    await dialog.getByTestId('stock-line-0').getByLabel('Кол-во').fill('24');
    await dialog.getByRole('button', { name: /Добавить строку/ }).click();
    await pickProduct(page, 1, 'Сок');
    await dialog.getByTestId('stock-line-1').getByLabel('Упаковок').fill('2');
    await dialog.getByTestId('stock-line-1').getByLabel('Единиц').fill('6');
    await dialog.getByRole('button', { name: /Добавить строку/ }).click();
    await pickProduct(page, 2, 'BRD');
    await dialog.getByTestId('stock-line-2').getByLabel('Кол-во').fill('10');
    await dialog.getByTestId('stock-line-2').getByLabel('Цена').fill('155,5');
    await dialog.getByTestId('stock-form-submit').click();
    await dialog.waitFor({ state: 'detached' });

    await expect.poll(() => stockLevels(page, fixture.mainId)).toEqual({ [fixture.products.milk]: 24, [fixture.products.juice]: 30, [fixture.products.bread]: 10 });
    await page.getByRole('row').filter({ hasText: 'ПРХ-' }).click();
    const documentView = page.getByRole('dialog');
    await documentView.getByText('Сок яблочный 1 л').waitFor();
    await expect(documentView.innerText()).resolves.toContain('2 кор + 6 шт (30 шт)');

    const [download] = await Promise.all([page.waitForEvent('download'), documentView.getByRole('button', { name: /PDF/ }).click()]);
    const file = join(scratchDir('velmar-stock-pdf-'), download.suggestedFilename());
    await download.saveAs(file);
    const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    for (const expected of ['Приходная накладная', 'Молоко 3,2% 1 л', 'Сок яблочный 1 л', 'Хлеб пшеничный', 'Основной склад', 'ТОО «Молочный двор»', 'Магазин «Береке»', '2 кор', '+ 6 шт', '(30 шт)', '23 035,00']) {
      expect(text).toContain(expected);
    }
    // The document's own labels follow the interface language.
    for (const label of ['ОРГАНИЗАЦИЯ', 'КОНТРАГЕНТ', 'Товар', 'Артикул', 'Партия', 'Кол-во', 'Цена', 'Сумма', 'Итого', 'Отпустил', 'Принял', 'подпись']) {
      expect(text).toContain(label);
    }
    expect(text).not.toMatch(/Organi[sz]ation|Product|Total|Accepted|Signature/);
    await page.keyboard.press('Escape');
    await documentView.waitFor({ state: 'detached' });

    await page.getByTestId('stock-new-out').click();
    const issue = page.getByRole('dialog');
    await issue.getByLabel('Склад').selectOption(fixture.mainId);
    await pickProduct(page, 0, 'Молоко');
    await issue.getByTestId('stock-line-0').getByLabel('Кол-во').fill('4');
    await issue.getByTestId('stock-form-submit').click();
    await issue.waitFor({ state: 'detached' });
    await expect.poll(() => stockLevels(page, fixture.mainId)).toMatchObject({ [fixture.products.milk]: 20 });
    await context.close();
  });

  it('refuses a quantity that is no number or zero at the field, posting nothing', async () => {
    const { context, page, fixture } = await openSeededStock();
    await page.getByTestId('stock-new-in').click();
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Склад').selectOption(fixture.mainId);
    await pickProduct(page, 0, 'Молоко');
    await dialog.getByTestId('stock-line-0').getByLabel('Кол-во').fill('abc');
    await dialog.getByText('Введите число').waitFor();
    expect(await dialog.getByTestId('stock-form-submit').isDisabled()).toBe(true);
    await dialog.getByTestId('stock-line-0').getByLabel('Кол-во').fill('0');
    expect(await dialog.getByTestId('stock-form-submit').isDisabled()).toBe(true);
    expect(await stockLevels(page, fixture.mainId)).toEqual({});
    await context.close();
  });
});
