// Pictures picked for a product in Chromium: the stored picture is scaled to at most 1280 px on its longest
// side and stored as WebP, whatever the size and type of the file.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { scratchDir } from '../support/browser';
import { businessDevice } from '../support/businessDevice';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const shop = localBusiness('b-pictures', 'Corner shop');

const chromium = chromiumOnSource();

// A photo-like picture (gradients and noise, so it does not compress to nothing) written by the page's canvas.
async function pictureFile(page: Page, width: number, height: number, type: string): Promise<string> {
  const base64 = await page.evaluate(
    async ({ width, height, type }) => {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d')!;
      const gradient = context.createLinearGradient(0, 0, width, height);
      gradient.addColorStop(0, '#3a7bd5');
      gradient.addColorStop(1, '#f2c94c');
      context.fillStyle = gradient;
      context.fillRect(0, 0, width, height);
      const noise = context.getImageData(0, 0, width, height);
      for (let i = 0; i < noise.data.length; i += 4) noise.data[i] = (noise.data[i] + ((i * 2654435761) >>> 24)) & 255;
      context.putImageData(noise, 0, 0);
      const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), type, 0.95));
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    { width, height, type },
  );
  const file = join(scratchDir('velmar-picture-'), `picture.${type.split('/')[1]}`);
  writeFileSync(file, Buffer.from(base64, 'base64'));
  return file;
}

// Type and size of each stored picture of the product.
async function storedPictures(page: Page, name: string): Promise<{ type: string; width: number; height: number; bytes: number }[]> {
  return page.evaluate(async (name) => {
    const db = await (await load('/db/handle.ts')).getDb();
    const [row] = await db.select('SELECT photo_url, images FROM products WHERE name = ?', [name]);
    const urls: string[] = [row.photo_url, ...JSON.parse(row.images ?? '[]')].filter(Boolean);
    return Promise.all(
      urls.map(async (url) => {
        const image = new Image();
        image.src = url;
        await image.decode();
        return { type: url.slice(5, url.indexOf(';')), width: image.naturalWidth, height: image.naturalHeight, bytes: url.length };
      }),
    );
  }, name);
}

describe('product pictures', () => {
  it.each([
    ['a 4000 x 3000 JPEG', 1280, 960, 4000, 3000, 'image/jpeg'],
    ['a 1200 x 3600 PNG', 426, 1280, 1200, 3600, 'image/png'],
    ['a 640 x 480 PNG', 640, 480, 640, 480, 'image/png'],
  ])('%s is stored as a WebP of %i x %i', { timeout: 240_000 }, async (_name, storedWidth, storedHeight, width, height, type) => {
    const context = await businessDevice(chromium.browser, shop);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${chromium.url}/products`, { timeout: 120_000 });
    await waitForDatabase(page);
    const file = await pictureFile(page, width, height, type);

    await page.getByRole('button', { name: 'Добавить товар' }).first().and(page.locator(':enabled')).waitFor();
    await page.getByRole('button', { name: 'Добавить товар' }).first().click();
    const form = page.getByRole('dialog');
    await form.getByLabel('Название').first().fill('Фото');
    await form.getByRole('tab', { name: 'Медиа' }).click();
    // The primary photo and one gallery picture, each from the same file.
    for (const button of [form.getByRole('button', { name: 'Загрузить файл' }), form.getByRole('button', { name: 'Файл', exact: true })]) {
      const chooser = page.waitForEvent('filechooser');
      await button.click();
      await (await chooser).setFiles(file);
    }
    await expect.poll(() => form.locator('img[src^="data:image/webp"]').count(), { timeout: 30_000 }).toBe(2);
    await form.getByRole('tab', { name: 'Цены и остатки' }).click();
    await form.getByLabel('Цена продажи').fill('100');
    await form.getByRole('button', { name: 'Добавить', exact: true }).click();
    await form.waitFor({ state: 'detached' });

    const stored = await storedPictures(page, 'Фото');
    expect(stored.map(({ type, width, height }) => ({ type, width, height }))).toEqual([
      { type: 'image/webp', width: storedWidth, height: storedHeight },
      { type: 'image/webp', width: storedWidth, height: storedHeight },
    ]);
    // Far below what an unscaled photo would queue.
    for (const picture of stored) expect(picture.bytes).toBeLessThan(1_000_000);
    expect(errors).toEqual([]);
    await context.close();
  });
});
