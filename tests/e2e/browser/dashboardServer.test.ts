// The dashboard's server sections in Chromium against the fake sync server: the warning from the channel, news
// and featured items as plain text and safe links, and the team step from the member list.
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { addMember, scriptFeatured, scriptNews, scriptWarning } from '../../fake-sync-server/dashboard';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { exposeModuleLoader } from '../support/sourceServer';
import { signedInEntries } from '../support/signedInDevice';
import { openScreen } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';

const chromium = chromiumOnSourceWithSync();
let accountNo = 0;

async function signedInDashboard(script: (businessId: string) => void): Promise<{ context: BrowserContext; page: Page; businessId: string }> {
  const email = `dashboard-${++accountNo}@example.test`;
  const { businessId } = chromium.sync.createAccount({ email, password: 'secret123', businessName: 'Bakery' });
  script(businessId);
  const context = await newDevice(chromium.browser, { width: 1280, height: 900 });
  await exposeModuleLoader(context);
  await storeBeforeStart(
    context,
    { ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), localBusiness(businessId, 'Bakery')), 'velmar-ui': JSON.stringify({ state: { theme: 'clean', locale: 'en' }, version: 0 }) },
    'velmar-auth',
  );
  const page = await context.newPage();
  await page.goto(`${chromium.url}/inventory`, { waitUntil: 'commit' });
  await openScreen(page, '/');
  await page.getByRole('heading', { name: 'Welcome, Bakery!' }).waitFor({ timeout: 60_000 });
  return { context, page, businessId };
}

describe('the dashboard signed in', { timeout: 240_000 }, () => {
  it('shows the active warning, replaces it with what the channel announces, and hides it when told', async () => {
    const { context, page, businessId } = await signedInDashboard((id) => scriptWarning(chromium.sync, id, { active: true, show: true, type: 'error', title: 'Maintenance', message: 'Line one\n<img src=x onerror="window.__hacked=1">' }, false));
    const banner = page.getByTestId('admin-warning');
    await expect.poll(() => banner.innerText()).toContain('Line one\n<img src=x onerror="window.__hacked=1">');
    expect(await banner.locator('img').count()).toBe(0);
    await expect.poll(() => chromium.sync.connectedChannels()).toBeGreaterThan(0);
    scriptWarning(chromium.sync, businessId, { active: true, show: true, type: 'message', title: 'News', message: 'Back at ten' });
    await expect.poll(() => banner.innerText()).toContain('Back at ten');
    scriptWarning(chromium.sync, businessId, { active: true, show: false, type: 'message', title: 'News', message: 'Back at ten' });
    await banner.waitFor({ state: 'detached' });
    expect(await page.evaluate(() => (window as unknown as { __hacked?: number }).__hacked)).toBeUndefined();
    await context.close();
  });

  it('renders news as text and opens only web links from featured items; a teammate completes the team step', async () => {
    const { context, page } = await signedInDashboard((id) => {
      scriptNews(chromium.sync, id, [{ id: 'n1', title: 'Release 2', body: '<script>window.__hacked=1</script>Faster reports', publishedAt: new Date().toISOString() }]);
      scriptFeatured(chromium.sync, id, [
        { id: 'f1', title: 'Web', imageUrl: `${chromium.sync.origin}/none.png`, linkUrl: 'https://example.com/offer' },
        { id: 'f2', title: 'Script', imageUrl: `${chromium.sync.origin}/none.png`, linkUrl: 'javascript:window.__hacked=1' },
      ]);
      addMember(chromium.sync, id, { name: 'Aigerim', email: 'aigerim@example.test' });
    });
    await expect.poll(() => page.getByTestId('news').innerText()).toContain('<script>window.__hacked=1</script>Faster reports');
    const links = page.getByTestId('featured').locator('a');
    await expect.poll(() => links.count()).toBe(1);
    expect(await links.first().getAttribute('href')).toBe('https://example.com/offer');
    expect(await links.first().getAttribute('rel')).toBe('noopener noreferrer');
    expect(await links.first().getAttribute('target')).toBe('_blank');
    await expect.poll(() => page.getByTestId('onboarding').locator('[data-step="team"]').getAttribute('data-done')).toBe('true');
    expect(await page.getByTestId('onboarding').locator('[data-step="sync"]').getAttribute('data-done')).toBe('true');
    expect(await page.evaluate(() => (window as unknown as { __hacked?: number }).__hacked)).toBeUndefined();
    await context.close();
  });
});
