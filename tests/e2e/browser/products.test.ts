// The products screen end to end in Chromium: create, edit, duplicate, archive, search by a scanned code,
// export, import; a real camera decode through a fake video device; screenshots for the visual check.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import ExcelJS from 'exceljs';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { artifactDir, chromiumFlags, launchChromium, newDevice, scratchDir, serveBuild, storeBeforeStart } from '../support/browser';
import { addProduct } from '../support/chromiumSteps';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';
import { expectNothingCut } from '../support/overflow';

const shop = localBusiness('b-products', 'Corner shop');
const outDir = join(artifactDir(), 'catalogue');

let browser: Browser;
let server: Awaited<ReturnType<typeof serveBuild>>;
beforeAll(async () => {
  server = await serveBuild();
  browser = await launchChromium();
  mkdirSync(outDir, { recursive: true });
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});

async function device(viewport = { width: 1280, height: 800 }, theme = 'clean', target: Browser = browser): Promise<BrowserContext> {
  const context = await newDevice(target, viewport);
  await storeBeforeStart(
    context,
    { ...storedBusinessEntries(shop), 'velmar-ui': JSON.stringify({ state: { theme, locale: 'ru' }, version: 0 }) },
    'velmar-business',
  );
  return context;
}

async function openProducts(page: Page): Promise<void> {
  await page.goto(`${server.url}/products`);
  await page.getByTestId('products-search').waitFor();
  // The database is ready once the list has loaded.
  await page.locator('[data-placeholder-row]').first().waitFor({ state: 'detached', timeout: 90_000 });
  await page.getByRole('button', { name: 'Добавить товар' }).first().and(page.locator(':enabled')).waitFor();
}

const rowNames = (page: Page) => page.locator('tbody tr p.font-medium').allInnerTexts();

describe('products screen', () => {
  it('creates, edits, duplicates, archives, finds a scanned code and exports', async () => {
    const context = await device();
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await openProducts(page);

    await addProduct(page, 'Молоко 1л', '120', '4600123456782');
    await addProduct(page, 'Хлеб белый', '65');
    await expect.poll(() => rowNames(page)).toEqual(['Молоко 1л', 'Хлеб белый']);

    // A blank name and a wrong check digit keep the form from saving.
    await page.getByRole('button', { name: 'Добавить товар' }).first().click();
    const dialog = page.getByRole('dialog');
    expect(await dialog.getByRole('button', { name: 'Добавить', exact: true }).isDisabled()).toBe(true);
    await dialog.getByLabel('Название').first().fill('Кефир');
    await dialog.getByLabel('Штрихкод').fill('4600123456789');
    await dialog.getByText('Неверная контрольная цифра штрихкода').waitFor();
    expect(await dialog.getByRole('button', { name: 'Добавить', exact: true }).isDisabled()).toBe(true);
    // A new product's prices start empty, so typing into them gives "320", not "0320".
    await dialog.getByRole('tab', { name: 'Цены и остатки' }).click();
    await dialog.getByLabel('Цена закупки').click();
    await page.keyboard.type('320');
    await expect(dialog.getByLabel('Цена закупки').inputValue()).resolves.toBe('320');
    await dialog.getByRole('button', { name: 'Отмена' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Уйти без сохранения' }).click();
    await dialog.waitFor({ state: 'detached' });

    // Edit: the sale price emptied with Backspace (not left at "0") and typed again with a grouping space.
    await page.locator('tbody tr', { hasText: 'Хлеб белый' }).getByRole('button', { name: 'Изменить', exact: true }).click();
    await page.getByRole('dialog').getByLabel('Название').first().fill('Хлеб ржаной');
    await page.getByRole('dialog').getByRole('tab', { name: 'Цены и остатки' }).click();
    const salePrice = page.getByRole('dialog').getByLabel('Цена продажи');
    await salePrice.focus();
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await expect(salePrice.inputValue()).resolves.toBe('');
    await page.keyboard.type('1 250');
    await expect(salePrice.inputValue()).resolves.toBe('1 250');
    await page.getByRole('dialog').getByRole('button', { name: 'Сохранить' }).click();
    await expect.poll(() => rowNames(page)).toEqual(['Молоко 1л', 'Хлеб ржаной']);
    await expect.poll(() => page.locator('tbody tr', { hasText: 'Хлеб ржаной' }).innerText()).toContain('1\u00a0250\u00a0₸');

    // Duplicate, then archive the copy.
    await page.locator('tbody tr', { hasText: 'Молоко 1л' }).getByRole('button', { name: 'Дублировать' }).click();
    await expect.poll(() => rowNames(page)).toEqual(['Молоко 1л', 'Молоко 1л (копия)', 'Хлеб ржаной']);
    await page.locator('tbody tr', { hasText: 'Молоко 1л (копия)' }).getByRole('button', { name: 'Удалить' }).click();
    await page.getByRole('alertdialog').getByRole('button', { name: 'Удалить' }).click();
    await expect.poll(() => rowNames(page)).toEqual(['Молоко 1л', 'Хлеб ржаной']);

    // A keyboard-wedge scanner types outside any field.
    await page.locator('h1').click();
    await page.keyboard.type('4600123456782', { delay: 10 });
    await page.keyboard.press('Enter');
    await expect.poll(() => page.getByTestId('products-search').inputValue()).toBe('4600123456782');
    await expect.poll(() => rowNames(page)).toEqual(['Молоко 1л']);
    await page.getByTestId('products-search').fill('');

    // Export of the list.
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: /Экспорт/ }).first().click();
    await page.getByText('CSV', { exact: false }).first().click();
    const file = await (await download).path();
    const csv = readFileSync(file!, 'utf8');
    expect(csv).toContain('Молоко 1л');
    expect(csv).toContain('4600123456782');
    expect(csv).toContain('Хлеб ржаной');

    expect(errors).toEqual([]);
    await context.close();
  });

  it('imports the downloaded template and reports the second import as skipped', async () => {
    const context = await device();
    const page = await context.newPage();
    await openProducts(page);
    await page.getByRole('button', { name: 'Импорт' }).click();
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Скачать шаблон' }).click();
    const saved = await download;
    const template = join(scratchDir('velmar-import-'), saved.suggestedFilename());
    await saved.saveAs(template);
    for (const expected of ['2', '0']) {
      await page.getByTestId('import-file').setInputFiles(template);
      await page.getByTestId('import-preview').waitFor();
      await page.getByRole('button', { name: /^Импортировать \d/ }).click();
      await expect.poll(() => page.getByTestId('import-added').innerText()).toContain(expected);
      if (expected === '0') await page.getByText('SKU «MLK-0001» уже существует').waitFor();
      else await page.getByRole('button', { name: 'Импортировать ещё' }).click();
    }
    await context.close();
  });
});

describe('spreadsheet import off the page\'s thread', () => {
  it('names a passed limit, and reads a sheet with a 10 MB cell while the page keeps answering', async () => {
    const book = new ExcelJS.Workbook();
    const sheet = book.addWorksheet('Products');
    sheet.addRow(['Название', 'Цена продажи', 'Заметка']);
    sheet.addRow(['Milk', 120, 'x'.repeat(10 * 1024 * 1024)]);
    const large = join(scratchDir('velmar-import-'), 'large-cell.xlsx');
    writeFileSync(large, Buffer.from(await book.xlsx.writeBuffer()));
    const tooLong = join(scratchDir('velmar-import-'), 'too-long.csv');
    writeFileSync(tooLong, ['Название,Цена продажи', ...Array.from({ length: 50_001 }, (_, i) => `P${i},1`)].join('\n'));

    const context = await device();
    const page = await context.newPage();
    await openProducts(page);
    await page.getByRole('button', { name: 'Импорт' }).click();
    // The longest the page's thread went without running a 50 ms timer.
    await page.evaluate(() => {
      const probe = window as unknown as { longestGapMs: number };
      probe.longestGapMs = 0;
      let last = performance.now();
      setInterval(() => {
        const now = performance.now();
        probe.longestGapMs = Math.max(probe.longestGapMs, now - last);
        last = now;
      }, 50);
    });
    await page.getByTestId('import-file').setInputFiles(tooLong);
    await page.getByText('В листе больше 50 000 строк. Разбейте его на несколько файлов.').waitFor();
    await page.getByTestId('import-file').setInputFiles(large);
    await page.getByTestId('import-preview').waitFor({ timeout: 90_000 });
    expect(await page.evaluate(() => (window as unknown as { longestGapMs: number }).longestGapMs)).toBeLessThan(1000);
    await context.close();
  });
});

// RGBA pixels to one grey YUV 4:2:0 frame, the format Chromium's fake capture device reads.
function toY4m(width: number, height: number, rgba: number[]): Buffer {
  const luma = Buffer.alloc(width * height);
  for (let i = 0; i < width * height; i += 1) luma[i] = Math.round(0.299 * rgba[i * 4] + 0.587 * rgba[i * 4 + 1] + 0.114 * rgba[i * 4 + 2]);
  const chroma = Buffer.alloc((width / 2) * (height / 2) * 2, 128);
  return Buffer.concat([Buffer.from(`YUV4MPEG2 W${width} H${height} F10:1 Ip A1:1 C420jpeg\nFRAME\n`), luma, chroma]);
}

describe('camera scanning', () => {
  it('reads back an EAN-13 drawn by BarcodeSvg through a fake camera', async () => {
    const code = '4600123456782';
    const context = await device();
    const page = await context.newPage();
    await openProducts(page);
    await page.getByRole('button', { name: 'Добавить товар' }).first().click();
    await page.getByRole('dialog').getByLabel('Штрихкод').fill(code);
    const svg = await page.getByTestId('barcode-svg').evaluate((el) => new XMLSerializer().serializeToString(el));
    const [width, height] = [640, 480];
    const pixels = await page.evaluate(
      async ({ svg, width, height }) => {
        const image = new Image();
        image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg.replace('<svg', '<svg width="480" height="160"'))}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d')!;
        context.fillStyle = '#fff';
        context.fillRect(0, 0, width, height);
        context.drawImage(image, 80, 160, 480, 160);
        return Array.from(context.getImageData(0, 0, width, height).data);
      },
      { svg, width, height },
    );
    await context.close();
    const video = join(scratchDir('velmar-camera-'), 'ean13.y4m');
    writeFileSync(video, toY4m(width, height, pixels));

    const camera = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: [...chromiumFlags.slice(1), '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream', `--use-file-for-fake-video-capture=${video}`],
    });
    try {
      const scanning = await device({ width: 1280, height: 800 }, 'clean', camera);
      await scanning.grantPermissions(['camera'], { origin: server.url });
      const scanPage = await scanning.newPage();
      await openProducts(scanPage);
      await scanPage.getByRole('button', { name: 'Сканировать' }).click();
      await scanPage.getByTestId('barcode-video').waitFor();
      await expect.poll(() => scanPage.getByTestId('products-search').inputValue(), { timeout: 20_000 }).toBe(code);
      expect(await scanPage.getByTestId('barcode-video').count()).toBe(0);
      await scanning.close();
    } finally {
      await camera.close();
    }
  });
});

describe('visual check', () => {
  const sample = [
    'Название*,SKU,Штрихкод,Единица,Цена закупки,Цена продажи*,Мин. остаток',
    'Молоко 3.2% 1 л,MLK-0001,4600123456782,шт,80,120,10',
    'Хлеб ржаной,BRD-0002,,шт,35,65,5',
    'Сахар,SGR-0001,,кг,60,95,0',
    'Кефир фермерский 900 мл,KEF-0001,,шт,70,110,0',
    'Масло сливочное 82%,BUT-0001,,шт,150,240,3',
    'Чай чёрный листовой,TEA-0001,,уп,200,350,0',
    'Яйца С1 (10 шт),EGG-0001,,уп,90,130,0',
  ].join('\r\n');

  it.each([
    ['clean', 1280],
    ['dark', 1280],
    ['clean', 390],
    ['dark', 390],
  ])('products screen in %s at %i px', async (theme, width) => {
    const context = await device({ width, height: width > 768 ? 900 : 844 }, theme);
    const page = await context.newPage();
    const shot = async (name: string) => {
      await page.waitForTimeout(400);
      await page.screenshot({ path: join(outDir, `${name}-${theme}-${width}.png`) });
      await expectNothingCut(page, `${name} at ${width} px`);
    };
    await openProducts(page);
    const csv = join(scratchDir('velmar-sample-'), 'sample.csv');
    writeFileSync(csv, sample);
    if (width > 768) await page.getByRole('button', { name: 'Импорт' }).click();
    else {
      await page.getByRole('button', { name: 'Фильтры' }).first().click();
      await page.getByRole('dialog').getByRole('button', { name: 'Импорт' }).click();
    }
    await page.getByTestId('import-file').setInputFiles(csv);
    await page.getByTestId('import-preview').waitFor();
    await shot('import-preview');
    await page.getByRole('button', { name: /^Импортировать \d/ }).click();
    await page.getByTestId('import-added').waitFor();
    await page.getByRole('button', { name: 'Готово' }).click();
    await page.getByText('Молоко 3.2% 1 л').first().waitFor();
    await shot('products');

    await page.getByText('Молоко 3.2% 1 л').first().click();
    await page.getByRole('dialog').waitFor();
    await shot('details');
    await page.getByRole('dialog').getByRole('button', { name: 'Изменить', exact: true }).click();
    await page.getByTestId('barcode-svg').waitFor();
    await shot('form');
    await page.getByRole('dialog').getByRole('button', { name: 'Отмена' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Сканировать' }).click();
    await page.getByRole('dialog').waitFor();
    await shot('scanner');
    await context.close();
  });
});
