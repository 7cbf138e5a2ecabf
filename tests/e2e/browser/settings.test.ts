// The settings screen in Chromium against the fake server: every section signed out, as the owner and as a
// cashier, the team's tabs and dialogs, the data section while signed in and the account deletion dialog,
// light and dark at 1280 and 390 px, with nothing cut, wider than the window or drawn over its neighbour in a row.
import { describe, expect, it } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSourceWithSync } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { expectNothingOverlaps } from '../support/overlap';
import { screenshotDir, shootThemes } from '../support/screenshots';
import { exposeModuleLoader } from '../support/sourceServer';
import { signedInEntries } from '../support/signedInDevice';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const chromium = chromiumOnSourceWithSync();
const dir = () => screenshotDir('settings');
let accountNo = 0;

type Viewer = 'signed-out' | 'owner' | 'cashier';

async function deviceAs(viewer: Viewer, width: number): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const owner = `settings-owner-${++accountNo}@example.test`;
  const { businessId } = chromium.sync.createAccount({ email: owner, password: 'secret123', name: 'Olga Sokolova', businessName: 'Corner shop' });
  const business = localBusiness(businessId, 'Corner shop');
  const ui = JSON.stringify({ state: { theme: 'clean', locale: 'en' }, version: 0 });
  let entries: Record<string, string> = { ...storedBusinessEntries(business, ['pos', 'crm']), 'velmar-ui': ui };
  if (viewer !== 'signed-out') {
    let email = owner;
    if (viewer === 'cashier') {
      email = `settings-cashier-${accountNo}@example.test`;
      chromium.sync.createAccount({ email, password: 'secret123', name: 'Ivan Petrov', businessId, role: 'cashier' });
    } else {
      chromium.sync.createAccount({ email: `settings-manager-${accountNo}@example.test`, password: 'secret123', name: 'Aigerim Nurlanova', businessId, role: 'manager' });
    }
    entries = { ...entries, ...signedInEntries(chromium.sync.url, chromium.sync.signIn(email), business) };
  }
  const context = await newDevice(chromium.browser, { width, height: width > 768 ? 900 : 844 });
  await storeBeforeStart(context, entries, 'velmar-ui-started');
  await exposeModuleLoader(context);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${chromium.url}/`, { timeout: 120_000 });
  await expect
    .poll(() => page.evaluate(async () => (await load('/app/stores/useDbReadyStore.ts')).useDbReadyStore.getState().dbReady), { timeout: 60_000 })
    .toBe(true);
  // The source server answers only its root with the app: the router is sent to the screen.
  await page.evaluate(() => {
    history.pushState({}, '', '/settings');
    dispatchEvent(new PopStateEvent('popstate'));
  });
  await page.getByTestId('settings-page').waitFor({ timeout: 60_000 });
  await page.getByTestId('settings-footer').waitFor();
  return { context, page, errors };
}

// The whole screen, however long: the window grows to its scrolling body's height for the shot.
async function shootWhole(page: Page, name: string): Promise<void> {
  const viewport = page.viewportSize()!;
  const extra = await page.getByTestId('settings-page').evaluate((element) => {
    let box: HTMLElement | null = element.parentElement;
    while (box && !/(auto|scroll)/.test(getComputedStyle(box).overflowY)) box = box.parentElement;
    return box ? box.scrollHeight - box.clientHeight : 0;
  });
  await page.setViewportSize({ width: viewport.width, height: viewport.height + Math.max(0, extra) });
  await expectNothingCut(page, name);
  await expectNothingOverlaps(page, name);
  await shootThemes(page, dir(), name);
  await page.setViewportSize(viewport);
}

async function shootView(page: Page, name: string): Promise<void> {
  await expectNothingCut(page, name);
  await expectNothingOverlaps(page, name);
  await shootThemes(page, dir(), name);
}

describe('settings screen', { timeout: 300_000 }, () => {
  it.each([
    ['signed-out', 1280],
    ['signed-out', 390],
    ['owner', 1280],
    ['owner', 390],
    ['cashier', 1280],
    ['cashier', 390],
  ] as const)('every section for %s at %i px', async (viewer, width) => {
    const { context, page, errors } = await deviceAs(viewer, width);
    if (viewer === 'owner') await page.getByTestId('team-members').getByText('Aigerim Nurlanova').waitFor();
    await page.getByTestId('settings-appearance').waitFor();
    await shootWhole(page, `page-${viewer}`);
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each([1280, 390])('the owner\'s team, data and account dialogs at %i px', async (width) => {
    const { context, page, errors } = await deviceAs('owner', width);
    const team = page.getByTestId('settings-team');
    await team.getByText('Olga Sokolova (you)').waitFor();
    await team.scrollIntoViewIfNeeded();
    await shootView(page, 'team-users');

    await team.getByRole('button', { name: 'Add user' }).click();
    const dialog = page.getByRole('dialog');
    await expect(dialog.getByLabel('Role').inputValue()).resolves.toBe('role-manager');
    await dialog.getByLabel('Name').fill('Dana Seitkali');
    await dialog.getByLabel('Email').fill(`dana${accountNo}@example.test`);
    await dialog.getByLabel('Temporary password').fill('short');
    await shootView(page, 'team-create');
    await dialog.getByLabel('Temporary password').fill('temporary1');
    await dialog.getByRole('button', { name: 'Create' }).click();
    await team.getByText('Dana Seitkali').waitFor();

    await team.getByRole('tab', { name: 'Roles' }).click();
    await team.getByTestId('team-roles').waitFor();
    await shootView(page, 'team-roles');
    await team.getByTestId('team-roles').getByRole('listitem').filter({ hasText: 'Cashier' }).getByRole('button', { name: 'Edit role' }).click();
    await page.getByRole('dialog').getByText('Administration').waitFor();
    await shootView(page, 'team-role-editor');
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).last().click();

    const data = page.getByTestId('settings-data');
    await data.getByTestId('restore-refused').first().waitFor();
    await data.scrollIntoViewIfNeeded();
    await shootView(page, 'data-signed-in');

    await page.getByTestId('settings-account').getByRole('button', { name: 'Delete account' }).click();
    const deletion = page.getByRole('dialog');
    await deletion.getByLabel('Type DELETE to confirm').fill('DELET');
    await expect(deletion.getByRole('button', { name: 'Permanently delete account' }).isDisabled()).resolves.toBe(true);
    await deletion.getByLabel('Type DELETE to confirm').fill(' delete ');
    await expect(deletion.getByRole('button', { name: 'Permanently delete account' }).isEnabled()).resolves.toBe(true);
    await deletion.getByLabel('Password').fill('wrong-password');
    await deletion.getByRole('button', { name: 'Permanently delete account' }).click();
    await deletion.getByTestId('delete-account-error').getByText('Wrong password').waitFor();
    await shootView(page, 'account-deletion');
    expect(errors).toEqual([]);
    await context.close();
  });

  // The add row's labels are longest in Russian.
  it.each([
    ['en', 1280],
    ['ru', 1280],
    ['en', 390],
    ['ru', 390],
  ] as const)('the packages in %s at %i px', async (locale, width) => {
    const { context, page, errors } = await deviceAs('signed-out', width);
    await page.evaluate(async (name) => (await load('/app/stores/useUiStore.ts')).useUiStore.getState().setLocale(name), locale);
    const packaging = page.getByTestId('settings-packaging');
    const packages = packaging.getByRole('switch');
    // Packages are on for a business that has not chosen yet.
    await expect.poll(() => packages.isEnabled()).toBe(true);
    if ((await packages.getAttribute('aria-checked')) !== 'true') await packages.click();
    await packaging.getByTestId('packaging-units').getByRole('listitem').first().waitFor();
    await packaging.scrollIntoViewIfNeeded();
    await shootView(page, `packaging-${locale}`);
    expect(errors).toEqual([]);
    await context.close();
  });
});
