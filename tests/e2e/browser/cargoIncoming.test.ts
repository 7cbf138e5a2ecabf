// Incoming shop orders in Chromium against the fake sync server: while "/orders" is open, an order placed in the
// shop raises the menu badge at once, before its row exists locally; the row then arrives by sync and the list
// shows it, the badge read again from the database stays at one, and one toast told of it.
import { describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { signedInEntries } from '../support/signedInDevice';
import { exposeModuleLoader } from '../support/sourceServer';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();
const MODULES = ['cargo'];
const ROW_AFTER_MS = 8_000;

describe('incoming shop orders', { timeout: 300_000 }, () => {
  it('a shop order placed while "/orders" is open: the badge rises at once, the order arrives by sync, one toast', async () => {
    const email = 'shop-orders@example.test';
    const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Доставка' });
    chromium.sync.accounts.businesses.get(businessId)!.modules = [...MODULES];
    const business = localBusiness(businessId, 'Доставка');
    const context = await newDevice(chromium.browser, { width: 1280, height: 800 });
    await storeBeforeStart(
      context,
      {
        ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), business),
        'velmar-modules': storedBusinessEntries(business, MODULES)['velmar-modules'],
        'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'ru' }, version: 0 }),
      },
      'velmar-auth',
    );
    await exposeModuleLoader(context);
    const page = await context.newPage();
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    try {
      // The first sync ends with the checksum and a refresh of every query; the order is placed after it.
      const firstSyncDone = page.waitForResponse((answer) => answer.url().includes('/sync/checksum'), { timeout: 120_000 });
      await page.goto(`${chromium.url}/orders`, { timeout: 120_000 });
      await firstSyncDone;
      const list = page.getByTestId('orders-page');
      await list.getByText('Заказов пока нет').waitFor({ timeout: 60_000 });
      await expect.poll(() => chromium.sync.connectedChannels(), { timeout: 60_000 }).toBeGreaterThan(0);
      const storedCount = () =>
        page.evaluate(async (id) => (await load('/app/startup/queryClient.ts')).queryClient.getQueryData(['new-orders-count', id]) as number | undefined, businessId);
      const localRows = () =>
        page.evaluate(async () => (await (await load('/db/handle.ts')).getDb()).select("SELECT id FROM cargo_orders WHERE source = 'shop'")) as Promise<unknown[]>;
      // The badge's count has been read from the database once, as zero.
      await expect.poll(storedCount, { timeout: 60_000 }).toBe(0);
      const badge = page.getByTestId('nav-badge-orders');
      const badgeText = async () => ((await badge.count()) > 0 ? badge.textContent() : null);
      expect(await badgeText()).toBeNull();

      // Every success toast the page shows, by its text.
      await page.evaluate(async () => {
        const { toast } = await load('/app/ui/toast.ts');
        const shown: string[] = [];
        const success = toast.success;
        toast.success = (text: string, ...rest: unknown[]) => (shown.push(text), success(text, ...rest));
        Object.assign(window, { shownToasts: shown });
      });
      const shownToasts = () => page.evaluate(() => (window as unknown as { shownToasts: string[] }).shownToasts);
      chromium.sync.placeShopOrder(businessId, { id: 'shop-2001', orderNumber: 'SH-2001', recipientName: 'Дана Сейткали', recipientAddress: 'ул. Абая 5', codAmount: 12500 }, { rowAfterMs: ROW_AFTER_MS });
      await expect.poll(badgeText, { timeout: ROW_AFTER_MS / 2 }).toBe('1');
      expect(await localRows()).toEqual([]);
      expect(await list.getByText('SH-2001').count()).toBe(0);
      await page.getByText('Новый заказ от клиента: SH-2001 — Дана Сейткали').waitFor();

      await list.getByText('SH-2001').waitFor({ timeout: 60_000 });
      expect(await localRows()).toEqual([{ id: 'shop-2001' }]);
      // The applied row made the count stale; read again it is one, not the announcement counted twice.
      await expect.poll(storedCount).toBe(1);
      expect(await badgeText()).toBe('1');
      expect(await shownToasts()).toEqual(['Новый заказ от клиента: SH-2001 — Дана Сейткали']);
      expect(errors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});
