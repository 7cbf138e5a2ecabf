// The products screen in the real shell: create, edit, duplicate, archive, find by a scanned code, export the
// list into the Downloads folder, and a picked photo stored scaled down.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { eventually } from '../support/eventually';
import { posSeedStatements, POS_PRODUCTS } from '../support/posSeed';
import { shellDatabaseFile, startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, clickButton, clickText, dialogGone, fieldHolds, FILL, PRESS_ESCAPE, SCAN, SET_FIELD, shown } from '../support/shellPage';
import { addProduct, openProducts, openShift } from '../support/shellSteps';
import { localBusiness } from '../support/storedBusiness';

const shop = localBusiness('b-shell-products', 'Corner shop');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const rowsAre = (...names: string[]) =>
  `return [...document.querySelectorAll('tbody tr p.font-medium')].map((p) => p.textContent).join('|') === ${JSON.stringify(names.join('|'))}`;
const rowButton = (name: string, title: string) =>
  `[...document.querySelectorAll('tbody tr')].find((r) => r.querySelector('p.font-medium')?.textContent === ${JSON.stringify(name)}).querySelector('button[title=${JSON.stringify(title)}]').click()`;
// The stock the list shows in a product's row, as an expression.
const stockInRow = (name: string) =>
  `[...document.querySelectorAll('tbody tr')].find((r) => r.querySelector('p.font-medium')?.textContent === ${JSON.stringify(name)})?.querySelector('button[title="Изменить остаток"]')?.textContent.trim()`;
const PICTURE_SIZE = `
  const [url, done] = arguments;
  const image = new Image();
  image.onload = () => done([image.naturalWidth, image.naturalHeight]);
  image.onerror = () => done(null);
  image.src = url;`;

describe('products screen in the shell', () => {
  it('creates, edits, duplicates, archives, finds a scanned code, exports and stores a picked photo scaled', { timeout: 300_000 }, async () => {
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['pos'], [], (opened) => (shell = opened));
    await session.waitFor(shown('[data-testid="nav-products"]'), 30_000);
    await openProducts(session);

    await addProduct(session, 'Молоко 1л', '120', '4600123456782');
    await addProduct(session, 'Хлеб белый', '65', '', true);
    await session.waitFor(rowsAre('Молоко 1л', 'Хлеб белый'), 30_000);

    // The picked 3000 x 2000 photo is stored at 1280 px on its longest side, as WebP or JPEG.
    const file = shellDatabaseFile(driver);
    const photo = execFileSync('sqlite3', [file, "SELECT photo_url FROM products WHERE name = 'Хлеб белый'"]).toString().trim();
    expect(photo).toMatch(/^data:image\/(webp|jpeg);base64,/);
    expect(await session.executeAsync(PICTURE_SIZE, [photo])).toEqual([1280, 853]);
    expect(photo.length).toBeLessThan(1_000_000);

    await session.execute(rowButton('Хлеб белый', 'Изменить'));
    await session.waitFor(fieldHolds('Название', 'Хлеб белый'), 30_000);
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Название', 'Хлеб ржаной']);
    await session.execute(clickButton('Сохранить'));
    await session.waitFor(dialogGone, 30_000);
    await session.waitFor(rowsAre('Молоко 1л', 'Хлеб ржаной'), 30_000);

    await session.execute(rowButton('Молоко 1л', 'Дублировать'));
    await session.waitFor(rowsAre('Молоко 1л', 'Молоко 1л (копия)', 'Хлеб ржаной'), 30_000);
    await session.execute(rowButton('Молоко 1л (копия)', 'Удалить'));
    await session.waitFor(shown('[role="alertdialog"]'));
    await session.execute(clickText('[role="alertdialog"] button', 'Удалить'));
    await session.waitFor(rowsAre('Молоко 1л', 'Хлеб ржаной'), 30_000);
    expect(execFileSync('sqlite3', [file, "SELECT is_active FROM products WHERE name = 'Молоко 1л (копия)'"]).toString().trim()).toBe('0');

    await session.execute(SCAN, ['4600123456782']);
    await session.waitFor(`return document.querySelector('[data-testid="products-search"]').value === '4600123456782'`);
    await session.waitFor(rowsAre('Молоко 1л'), 30_000);
    await session.execute(FILL, ['[data-testid="products-search"]', '']);
    await session.waitFor(rowsAre('Молоко 1л', 'Хлеб ржаной'), 30_000);

    // At the window's 800 px the export waits in the filters dialog.
    await session.execute(clickText('main button', 'Фильтры'));
    await session.waitFor(shown('[role="dialog"]'));
    await session.execute(clickText('[role="dialog"] button', 'Экспорт'));
    await session.waitFor(`return [...document.querySelectorAll('button, [role="menuitem"]')].some((e) => e.textContent.includes('CSV'))`);
    await session.execute(`[...document.querySelectorAll('button, [role="menuitem"]')].find((e) => e.textContent.includes('CSV')).click()`);
    const downloads = driver.profile.downloads;
    await eventually(async () => {
      const csv = readdirSync(downloads).find((name) => name.endsWith('.csv'));
      expect(csv).toBeDefined();
      const text = readFileSync(join(downloads, csv!), 'utf8');
      for (const expected of ['Молоко 1л', '4600123456782', 'Хлеб ржаной']) expect(text).toContain(expected);
      expect(text).not.toContain('(копия)');
    }, 30_000);
  });

  // Enough rows that the keys are computed with their indexes dropped, walking the table in rowid order.
  it('keys the names of rows another program wrote, and lists them in the names\' order', { timeout: 240_000 }, async () => {
    const count = 6_000;
    const T = '2026-01-01T00:00:00.000Z';
    driver = await ShellDriver.start();
    const seed = [
      {
        sql: `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1)
              INSERT INTO products (id, business_id, name, created_at, updated_at) SELECT 'p' || i, ?, 'Товар ' || ((i * 7919) % ?), ?, ? FROM n`,
        values: [count, shop.id, count, T, T],
      },
    ];
    const session = await startShellWithRows(driver, shop, [], seed, (opened) => (shell = opened));
    await session.waitFor(shown('[data-testid="nav-products"]'), 30_000);
    await openProducts(session);
    await session.waitFor(`return document.querySelector('tbody tr p.font-medium')?.textContent === 'Товар 0'`, 60_000);
    const file = shellDatabaseFile(driver);
    const unkeyed = () => execFileSync('sqlite3', [file, 'SELECT COUNT(*) FROM products WHERE local_name_key IS NULL']).toString().trim();
    expect(unkeyed()).toBe('0');
    const firstByKey = execFileSync('sqlite3', [file, 'SELECT name FROM products ORDER BY local_name_key, name LIMIT 3']).toString().trim().split('\n');
    expect(firstByKey).toEqual(['Товар 0', 'Товар 1', 'Товар 10']);
  });

  it('shows the stock after a sale at the till as soon as the list is opened again', { timeout: 240_000 }, async () => {
    const [milk] = POS_PRODUCTS;
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['pos'], posSeedStatements(shop.id), (opened) => (shell = opened));
    await session.waitFor(shown('[data-testid="nav-products"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="nav-products"]']);
    await session.waitFor(`return /^20\\b/.test(${stockInRow(milk.name)} ?? '')`, 60_000);

    await session.execute(CLICK, ['[data-testid="nav-pos"]']);
    await session.waitFor(shown('input[name="openingCash"]'), 30_000);
    await openShift(session, '0');
    await session.execute(SCAN, [milk.barcode]);
    await session.waitFor(`return document.querySelectorAll('[data-cart-line]').length === 1`);
    await session.execute(CLICK, ['[data-testid="pos-pay"]']);
    await session.waitFor(shown('[data-method="card"]'));
    await session.execute(CLICK, ['[data-method="card"]']);
    await session.waitFor(`return !document.querySelector('[data-testid="pos-payment-confirm"]').disabled`);
    await session.execute(CLICK, ['[data-testid="pos-payment-confirm"]']);
    await session.waitFor(shown('[data-receipt-number]'));
    await session.execute(PRESS_ESCAPE);

    // The list read before the sale is still cached; the sale made it stale, so it is read again on the way back.
    await session.execute(CLICK, ['[data-testid="nav-products"]']);
    await session.waitFor(`return /^19\\b/.test(${stockInRow(milk.name)} ?? '')`, 5_000);
  });
});
