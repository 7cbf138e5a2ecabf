// The tax tab signed in, against the fake server's scripted tax answers: answers of the wrong shape fall back to
// the local tables, right ones are shown, a refused save is reported and still written on the device, and a
// calculation the server answers badly is made locally.
import { describe, expect, it } from 'vitest';
import { scriptTax, taxHeld } from '../../fake-sync-server/tax';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { financeSeedStatements } from '../support/financeSeed';
import { seedInPage } from '../support/seedStatements';
import { exposeModuleLoader } from '../support/sourceServer';
import { signedInEntries } from '../support/signedInDevice';
import { openScreen, waitForDatabase } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();

const PERIOD = { id: 'srv-1', startDate: '2026-01-01', endDate: '2026-03-31', revenue: 10_000, costOfGoods: 4000, profit: 6000, vatAmount: 0, incomeTaxAmount: 0, totalTax: 777, status: 'draft' };

describe('the tax tab against the server', () => {
  it('uses right-shaped answers only and falls back to the local tables otherwise', { timeout: 300_000 }, async () => {
    const email = 'tax-1@example.test';
    const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Береке' });
    const shop = localBusiness(businessId, 'Береке');
    // A signed-in device takes its modules from the server.
    chromium.sync.accounts.businesses.get(businessId)!.modules = ['finance', 'tax'];
    // The old fake answer and a period with a date that does not exist.
    scriptTax(chromium.sync, businessId, 'settings', { body: { regime: 'simplified', rate: 3 } });
    scriptTax(chromium.sync, businessId, 'periods', { body: [{ ...PERIOD, startDate: '2026-02-30' }] });
    const context = await newDevice(chromium.browser, { width: 1280, height: 900 });
    await exposeModuleLoader(context);
    await storeBeforeStart(
      context,
      {
        ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), shop),
        'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }),
      },
      'velmar-auth',
    );
    const page = await context.newPage();
    await page.goto(`${chromium.url}/`, { waitUntil: 'commit' });
    await waitForDatabase(page);
    await seedInPage(page, financeSeedStatements(businessId));
    const openTax = async () => {
      await openScreen(page, '/finance');
      await page.getByRole('tab', { name: 'Налоги' }).click();
      return page.getByTestId('tax-tab');
    };
    const localSettings = () =>
      page.evaluate(async (id) => (await (await load('/db/handle.ts')).getDb()).select('SELECT regime, simplified_rate AS rate FROM tax_settings WHERE business_id = ?', [id]), businessId);

    let tab = await openTax();
    await tab.getByText('Нет рассчитанных периодов. Нажмите «Рассчитать текущий период».').waitFor();
    await expect(tab.getByLabel('Ставка НДС (%)').inputValue()).resolves.toBe('0');

    scriptTax(chromium.sync, businessId, 'settings', { body: { regime: 'simplified_revenue', periodType: 'annual', vatRate: 0, incomeTaxRate: 0, simplifiedRate: 4 } });
    scriptTax(chromium.sync, businessId, 'periods', { body: [PERIOD] });
    await page.reload({ waitUntil: 'commit' });
    tab = await openTax();
    await expect.poll(() => tab.getByLabel('Ставка упрощённого налога (%)').inputValue()).toBe('4');
    await expect.poll(() => tab.locator('[data-tax-period="draft"]').innerText()).toContain('777');

    // Refused: the user is told, and the device keeps the settings.
    scriptTax(chromium.sync, businessId, 'saveSettings', { refuse: 500 });
    await tab.getByLabel('Ставка упрощённого налога (%)').fill('5');
    await tab.getByRole('button', { name: 'Сохранить' }).click();
    await page.getByText('Сохранено только на этом устройстве: сервер не принял настройки налогов').waitFor();
    expect(await localSettings()).toEqual([{ regime: 'simplified_revenue', rate: 5 }]);
    expect(taxHeld(chromium.sync, businessId).settings).toBeNull();

    // A period answered with a month that does not exist is calculated on the device from its own sales.
    scriptTax(chromium.sync, businessId, 'periods', null);
    scriptTax(chromium.sync, businessId, 'calculate', { body: { ...PERIOD, id: 'srv-bad', startDate: '2026-13-01' } });
    await page.reload({ waitUntil: 'commit' });
    tab = await openTax();
    await tab.getByText('Нет рассчитанных периодов. Нажмите «Рассчитать текущий период».').waitFor();
    await tab.getByRole('button', { name: 'Рассчитать текущий период' }).click();
    const draft = tab.locator('[data-tax-period="draft"]');
    await draft.waitFor();
    expect(await draft.innerText()).not.toContain('777');
    const stored = await page.evaluate(async (id) => (await (await load('/db/handle.ts')).getDb()).select('SELECT id, revenue FROM tax_periods WHERE business_id = ?', [id]), businessId);
    expect(stored).toHaveLength(1);
    expect(stored[0]).toMatchObject({ revenue: expect.any(Number) });
    expect((stored[0] as { id: string }).id).not.toBe('srv-bad');
    await context.close();
  });
});
