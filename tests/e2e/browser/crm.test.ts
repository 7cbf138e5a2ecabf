// The client screen in Chromium against the fake server: a client created with the keyboard, tagged, sold to
// on another screen, paid; its debt follows on the card, the panel and the tiles; the customer invitation's
// code and QR code come from the server, a new code on request. Screenshots of each state, light and dark,
// wide and narrow.
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { cutTexts } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { seedInPage } from '../support/seedStatements';
import { signedInEntries } from '../support/signedInDevice';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();
let accountNo = 0;

async function signedInDevice(width: number): Promise<{ context: BrowserContext; page: Page; businessId: string; errors: string[] }> {
  const email = `crm-${++accountNo}@example.test`;
  const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Tea house' });
  const business = localBusiness(businessId, 'Tea house');
  const context = await newDevice(chromium.browser, { width, height: width > 768 ? 900 : 844 });
  await exposeModuleLoader(context);
  await storeBeforeStart(
    context,
    {
      ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), business),
      'velmar-modules': storedBusinessEntries(business, ['crm'])['velmar-modules'],
      'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'en' }, version: 0 }),
    },
    'velmar-auth',
  );
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { context, page, businessId, errors };
}

// The router, asked directly: the source server does not answer the app's own paths with the app.
async function route(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState({}, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

async function openCrm(page: Page): Promise<void> {
  await page.goto(`${chromium.url}/`, { timeout: 120_000 });
  await expect
    .poll(() => page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: 60_000 })
    .toBe(true);
  await route(page, '/crm');
  await page.getByTestId('crm-page').waitFor({ timeout: 60_000 });
}

// A sale of 1,000 to the client as the till or the stock screen would post it.
async function sellTo(page: Page, businessId: string, clientName: string): Promise<void> {
  const at = new Date().toISOString();
  await seedInPage(page, [
    { sql: "INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w-crm', ?, 'Main', ?, ?)", values: [businessId, at, at] },
    { sql: "INSERT INTO products (id, business_id, name, sku, created_at, updated_at) VALUES ('p-tea', ?, 'Green tea', 'GT-1', ?, ?)", values: [businessId, at, at] },
    {
      sql: "INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, document_number, created_at, updated_at) SELECT 'op-sale', ?, 'out', 'w-crm', id, 'РСХ-1', ?, ? FROM counterparties WHERE name = ?",
      values: [businessId, at, at, clientName],
    },
    { sql: "INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES ('i-sale', 'op-sale', 'p-tea', 4, 250)", values: [] },
  ]);
}

// The QR code on the canvas, read back by the app's own barcode reader.
async function readQrCode(page: Page): Promise<string | null> {
  return page.evaluate(async () => {
    const canvas = document.querySelector<HTMLCanvasElement>('[data-testid="crm-invite"] canvas')!;
    const padded = document.createElement('canvas');
    padded.width = canvas.width + 80;
    padded.height = canvas.height + 80;
    const context = padded.getContext('2d')!;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, padded.width, padded.height);
    context.drawImage(canvas, 40, 40);
    return (await load('/catalogue/camera/frameDecoder.ts')).decodeFrame(context.getImageData(0, 0, padded.width, padded.height));
  });
}

const card = (page: Page, name: string) => page.getByTestId('crm-client-card').filter({ hasText: name });
const tiles = (page: Page) => page.getByTestId('crm-tiles');

describe('the client screen', { timeout: 300_000 }, () => {
  it.each([1280, 390])('creates, tags, sells to and is paid by a client, and invites it, at %i px', async (width) => {
    const dir = screenshotDir('crm');
    const shoot = async (name: string) => {
      await shootThemes(page, dir, name);
      // The sidebar's account block (the signed-in name and e-mail) is the layout's, measured at no width.
      const { pageWiderThanWindow, cut } = await cutTexts(page);
      expect({ pageWiderThanWindow, cut: cut.filter((text) => !text.text.startsWith('crm-')) }, `${name} at ${width} px`).toEqual({ pageWiderThanWindow: false, cut: [] });
    };
    const { context, page, businessId, errors } = await signedInDevice(width);
    await openCrm(page);
    await page.getByText('No clients yet').waitFor();
    await shoot('empty');

    // "n" opens the new client's form.
    await page.locator('body').press('n');
    const form = page.getByRole('dialog');
    await form.getByLabel('Name *').fill('Anna Petrova');
    await form.getByLabel('Phone').fill('+7 701 555 11 22');
    await form.getByLabel('Name *').press('Enter');
    await card(page, 'Anna Petrova').waitFor();
    await expect(card(page, 'Anna Petrova').getByTestId('crm-card-debt').textContent()).resolves.toBe('No debt');

    // Tags: a comma ends one, a repeat is ignored, saving shows the chip on the card and as a filter.
    await card(page, 'Anna Petrova').click();
    const panel = page.getByTestId('crm-client-panel');
    const tagField = panel.getByLabel('Type a tag and press Enter');
    await tagField.pressSequentially('vip,');
    await tagField.pressSequentially('vip');
    await tagField.press('Enter');
    await expect(tagField.inputValue()).resolves.toBe('');
    await panel.getByRole('button', { name: 'Save tags' }).click();
    await panel.getByRole('button', { name: 'Save tags' }).waitFor({ state: 'detached' });
    await shoot('panel-info');
    await page.keyboard.press('Escape');
    await expect(card(page, 'Anna Petrova').getByText('vip', { exact: true }).count()).resolves.toBe(1);
    await page.getByRole('button', { name: 'vip', exact: true, pressed: false }).waitFor();

    // A sale posted elsewhere shows once the screen is shown again.
    await sellTo(page, businessId, 'Anna Petrova');
    await route(page, '/stock');
    await page.getByTestId('crm-page').waitFor({ state: 'detached' });
    await route(page, '/crm');
    await expect.poll(() => card(page, 'Anna Petrova').getByTestId('crm-card-debt').textContent()).toMatch(/^Debt: 1[\s\u00a0]000/);
    await expect(tiles(page).textContent()).resolves.toMatch(/Total debt1[\s\u00a0]000/);
    await shoot('list');

    // A payment lowers the debt on the panel, the card and the tiles.
    await card(page, 'Anna Petrova').click();
    await panel.getByRole('tab', { name: 'Payments' }).click();
    await panel.getByLabel('Amount').fill('400');
    await panel.getByLabel('Note (optional)').fill('cash');
    await panel.getByRole('button', { name: 'Add payment' }).click();
    await expect.poll(() => panel.getByTestId('crm-payments-debt').textContent()).toMatch(/600/);
    await panel.getByText('· cash').waitFor();
    await expect(panel.getByLabel('Amount').inputValue()).resolves.toBe('');
    await shoot('panel-payments');
    for (const tab of ['Orders', 'Prices', 'Comments', 'Reminders']) {
      await panel.getByRole('tab', { name: tab }).click();
      await page.waitForTimeout(300);
      await shoot(`panel-${tab.toLowerCase()}`);
    }
    await panel.getByRole('tab', { name: 'Orders' }).click();
    await panel.getByText('1 items', { exact: false }).waitFor();

    // The invitation: the server's code as text and as a QR code; a new code only on request.
    await panel.getByRole('button', { name: 'Customer app' }).click();
    const invite = page.getByTestId('crm-invite');
    const code = invite.getByTestId('crm-invite-code');
    await expect.poll(() => code.textContent()).toMatch(/^CUS-\d{6}$/);
    const first = (await code.textContent())!;
    await expect.poll(() => readQrCode(page)).toBe(first);
    await expect(invite.getByTestId('crm-invite-url').getAttribute('href')).resolves.toBe(`${chromium.sync.origin}/customer`);
    await invite.getByText('The code is valid for a limited time').waitFor();
    await shoot('invite');
    const clientId = await page.evaluate(async () => {
      const db = await (await load('/db/handle.ts')).getDb();
      return (await db.select("SELECT id FROM counterparties WHERE name = 'Anna Petrova'"))[0].id as string;
    });
    const asked = () =>
      chromium.sync
        .requestsTo('/customer-admin/invites', 'POST')
        .map((request) => request.body as { clientId: string; regenerate: boolean })
        .filter((body) => body.clientId === clientId)
        .map((body) => body.regenerate);
    expect(asked()).toEqual([false]);
    await page.getByRole('button', { name: 'New code' }).click();
    await expect.poll(() => code.textContent()).not.toBe(first);
    await expect.poll(() => readQrCode(page)).toBe(await code.textContent());
    expect(asked()).toEqual([false, true]);

    // The customer claims the code in the customer app; opened again, the dialog says so and asks no new code.
    const claim = await fetch(`${chromium.sync.url}/customer/claim`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ code: await code.textContent() }) });
    expect(claim.status).toBe(200);
    await page.getByRole('button', { name: 'Close', exact: true }).filter({ hasText: 'Close' }).click();
    await invite.waitFor({ state: 'detached' });
    await panel.getByRole('button', { name: 'Customer app' }).click();
    await invite.getByText('The client has already joined').waitFor();
    expect(asked()).toEqual([false, true, false]);

    // Opened from the command palette for a client: the search is filled in once.
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await route(page, '/stock');
    await page.getByTestId('crm-page').waitFor({ state: 'detached' });
    await page.evaluate(() => {
      history.pushState({ usr: { presearch: 'Boris' }, key: 'palette', idx: history.length }, '', '/crm');
      dispatchEvent(new PopStateEvent('popstate', { state: history.state }));
    });
    await page.getByText('Nothing found').waitFor();
    await expect(page.getByLabel('Search by name, phone or tag').inputValue()).resolves.toBe('Boris');

    expect(errors).toEqual([]);
    await context.close();
  });
});
