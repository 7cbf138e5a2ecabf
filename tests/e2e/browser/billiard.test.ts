// The billiard screen in Chromium: a game started and paid with its income recorded, a timed game that ran out
// while the screen was closed ended at its scheduled end, the lamp of a table without a driver, a reservation,
// and the screenshots of every tab and dialog.
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, describe, expect, it } from 'vitest';
import { newDevice, storeBeforeStart } from '../support/browser';
import { chromiumOnSource } from '../support/chromiumOnSource';
import { expectNothingCut } from '../support/overflow';
import { screenshotDir, shootThemes } from '../support/screenshots';
import type { SeedStatement } from '../support/seedStatements';
import { openSeededPage } from '../support/seededPage';
import { exposeModuleLoader } from '../support/sourceServer';
import { openScreen } from '../support/stockFixture';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

const club = localBusiness('b-club', 'Клуб «Шар»');
const chromium = chromiumOnSource();
const dir = () => screenshotDir('billiard');
const T0 = '2026-01-01T00:00:00.000Z';

function clubSeed(withData: boolean): SeedStatement[] {
  const statements: SeedStatement[] = [];
  if (!withData) return statements;
  const minutesAgo = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();
  const table = (id: string, name: string, status: string, order: number) => ({
    sql: `INSERT INTO billiard_tables (id, business_id, name, type, status, light_is_on, sort_order, is_active, created_at, updated_at)
          VALUES (?, ?, ?, 'pool', ?, 0, ?, 1, ?, ?)`,
    values: [id, club.id, name, status, order, T0, T0],
  });
  statements.push(
    table('t-idle', 'Стол 1', 'idle', 1),
    table('t-open', 'Стол 2', 'playing', 2),
    table('t-late', 'Стол 3', 'playing', 3),
    table('t-reserved', 'VIP-зал с очень длинным названием стола', 'reserved', 4),
    table('t-service', 'Стол 5', 'maintenance', 5),
    {
      sql: `INSERT INTO billiard_tariffs (id, business_id, name, duration_minutes, price, sort_order, created_at, updated_at) VALUES
            ('tf-30', ?, '30 мин', 30, 600, 0, ?, ?), ('tf-60', ?, 'Час', 60, 1200, 1, ?, ?)`,
      values: [club.id, T0, T0, club.id, T0, T0],
    },
    {
      sql: `INSERT INTO billiard_sessions (id, business_id, table_id, tariff_id, started_at, rate_per_hour, scheduled_end_at, is_unlimited, created_at, updated_at) VALUES
            ('s-open', ?, 't-open', 'tf-60', ?, 0, NULL, 1, ?, ?),
            ('s-late', ?, 't-late', 'tf-30', ?, 0, ?, 0, ?, ?)`,
      values: [club.id, minutesAgo(95), T0, T0, club.id, minutesAgo(31), minutesAgo(1), T0, T0],
    },
    // Games ended on earlier days, for the reports' billiard tab.
    {
      sql: `INSERT INTO billiard_sessions (id, business_id, table_id, started_at, ended_at, duration_minutes, rate_per_hour, is_unlimited, amount, created_at, updated_at) VALUES
            ('s-d2a', ?, 't-open', ?, ?, 60, 0, 1, 1200, ?, ?),
            ('s-d2b', ?, 't-idle', ?, ?, 30, 0, 1, 600, ?, ?),
            ('s-d3', ?, 't-service', ?, ?, 45, 0, 1, 900, ?, ?)`,
      values: [
        ...[club.id, minutesAgo(2 * 1440 + 60), minutesAgo(2 * 1440), T0, T0],
        ...[club.id, minutesAgo(2 * 1440 + 30), minutesAgo(2 * 1440), T0, T0],
        ...[club.id, minutesAgo(3 * 1440 + 45), minutesAgo(3 * 1440), T0, T0],
      ],
    },
    {
      sql: `INSERT INTO billiard_reservations (id, business_id, table_id, client_name, client_phone, reserved_from, reserved_until, status, created_at, updated_at)
            VALUES ('r-1', ?, 't-reserved', 'Алия', '+7 777 123 45 67', ?, ?, 'confirmed', ?, ?)`,
      values: [club.id, new Date(Date.now() + 3_600_000).toISOString(), new Date(Date.now() + 7_200_000).toISOString(), T0, T0],
    },
  );
  return statements;
}

async function openClub(withData: boolean, viewport = { width: 1280, height: 900 }): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
  const context = await newDevice(chromium.browser, viewport);
  await storeBeforeStart(context, storedBusinessEntries({ ...club, type: 'billiard' }, ['billiard']), 'velmar-business');
  await exposeModuleLoader(context);
  const { page, errors } = await openSeededPage(context, chromium.url, clubSeed(withData), '/billiard');
  return { context, page, errors };
}

const rows = (page: Page, sql: string) =>
  page.evaluate(async (text) => (await (await load('/db/handle.ts')).getDb()).select(text), sql) as Promise<Record<string, unknown>[]>;
const card = (page: Page, name: string) => page.getByTestId('billiard-table-card').filter({ hasText: name });

describe('the billiard screen', () => {
  let context: BrowserContext;
  let page: Page;
  let errors: string[];

  afterAll(() => context?.close());

  it('ends a timed game that ran out while the screen was closed at its scheduled end', async () => {
    ({ context, page, errors } = await openClub(true));
    await page.getByTestId('billiard-tables').waitFor();
    await expect.poll(() => card(page, 'Стол 3').getAttribute('data-status'), { timeout: 15_000 }).toBe('idle');
    const [late] = await rows(page, "SELECT ended_at, scheduled_end_at, duration_minutes, amount FROM billiard_sessions WHERE id = 's-late'");
    expect(late).toMatchObject({ ended_at: late.scheduled_end_at, duration_minutes: 30, amount: 600 });
  });

  it('starts a timed game, then ends an open-ended one with the proportional amount and records its income', async () => {
    await card(page, 'Стол 1').getByRole('button', { name: 'Начать' }).click();
    await page.getByRole('dialog').getByRole('button', { name: /30 мин/ }).click();
    await page.getByTestId('billiard-start-confirm').click();
    await expect.poll(() => card(page, 'Стол 1').getAttribute('data-status')).toBe('playing');
    await expect.poll(() => card(page, 'Стол 1').getByTestId('billiard-timer').innerText()).toMatch(/^(30:00|29:5\d)/);

    await card(page, 'Стол 2').getByRole('button', { name: 'Завершить' }).click();
    // 95 minutes of 1200 per 60 minutes.
    await expect.poll(() => page.getByTestId('billiard-end-amount').inputValue()).toBe('1900');
    await shootThemes(page, dir(), 'end-dialog');
    await page.getByTestId('billiard-end-amount').fill('-5');
    await expect.poll(() => page.getByTestId('billiard-end-confirm').isDisabled()).toBe(true);
    await page.getByTestId('billiard-end-amount').fill('1 900');
    await page.getByTestId('billiard-end-confirm').click();
    await expect.poll(() => card(page, 'Стол 2').getAttribute('data-status')).toBe('idle');
    const incomes = await rows(page, "SELECT amount, category, description FROM finance_transactions WHERE description LIKE '%Стол 2%'");
    expect(incomes).toEqual([{ amount: 1900, category: 'service', description: 'Бильярд — Стол 2 — 95 мин' }]);
    // Today's revenue: this game and the one that ran out a minute before the screen opened (unless that was yesterday).
    const [late] = await rows(page, "SELECT ended_at FROM billiard_sessions WHERE id = 's-late'");
    const today = new Date().toDateString() === new Date(String(late.ended_at)).toDateString();
    await expect.poll(() => page.getByTestId('billiard-figures').innerText(), { timeout: 10_000 }).toMatch(today ? /Выручка за сегодня\s+2\s?500/ : /Выручка за сегодня\s+1\s?900/);
  });

  it('flips the lamp of a table without a driver and sends nothing', async () => {
    const light = card(page, 'Стол 5').getByTestId('billiard-light');
    await light.click();
    await expect.poll(() => light.getAttribute('aria-pressed')).toBe('true');
    const [stored] = await rows(page, "SELECT light_is_on FROM billiard_tables WHERE id = 't-service'");
    expect(stored.light_is_on).toBe(1);
  });

  it('books a table from its card and lists the reservation', async () => {
    await card(page, 'Стол 5').getByRole('button', { name: 'Настройки стола' }).click();
    await page.getByTestId('billiard-light-source').selectOption('http_relay');
    await page.getByTestId('billiard-relay-pin').fill('1.5');
    await expect.poll(() => page.getByTestId('billiard-settings-save').isDisabled()).toBe(true);
    await shootThemes(page, dir(), 'table-settings');
    await page.keyboard.press('Escape');

    await page.getByRole('tab', { name: 'Брони' }).click();
    await page.getByRole('button', { name: '+ Бронь' }).click();
    await page.getByTestId('billiard-reservation-client').fill('Ержан');
    await shootThemes(page, dir(), 'reservation-dialog');
    await page.getByTestId('billiard-reservation-save').click();
    await expect.poll(() => page.getByTestId('billiard-reservations').innerText()).toContain('Ержан');
    await expectNothingCut(page, 'reservations');
    await shootThemes(page, dir(), 'reservations');
    expect(errors).toEqual([]);
  });

  it('edits a tariff whose price is emptied with Backspace and typed again with a grouping space', async () => {
    await page.getByRole('tab', { name: /Настройки/ }).click();
    const hour = page.getByTestId('billiard-tariff').filter({ hasText: 'Час' });
    await hour.getByRole('button', { name: 'Редактирование тарифа' }).click();
    const editor = page.getByTestId('billiard-tariff-editor');
    const price = editor.getByLabel('Цена');
    await expect(price.inputValue()).resolves.toBe('1\u00a0200');
    await price.focus();
    await page.keyboard.press('End');
    for (let i = 0; i < 5; i += 1) await page.keyboard.press('Backspace');
    await expect(price.inputValue()).resolves.toBe('');
    await page.keyboard.type('1 500');
    await expect(price.inputValue()).resolves.toBe('1 500');
    await page.getByTestId('billiard-tariff-save').click();
    await expect.poll(() => hour.innerText()).toContain('1\u00a0500\u00a0₸');
    const [stored] = await rows(page, "SELECT price FROM billiard_tariffs WHERE id = 'tf-60'");
    expect(stored.price).toBe(1500);
  });

  it.each([1280, 390])('shows every tab without overflow at %i px', async (width) => {
    await page.setViewportSize({ width, height: width > 800 ? 900 : 844 });
    for (const [name, label] of [
      ['tables', 'Столы'],
      ['history', 'История'],
      ['settings', 'Настройки'],
    ]) {
      await page.getByRole('tab', { name: new RegExp(label) }).click();
      await page.waitForTimeout(200);
      await expectNothingCut(page, `${name} at ${width} px`);
      await shootThemes(page, dir(), name);
    }
  });

  it('shows the ended games on the reports screen by day and by table', async () => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await openScreen(page, '/reports');
    await page.getByRole('tab', { name: 'Бильярд' }).click();
    // Three games of earlier days, the one that ran out and the one paid at 1900.
    await expect.poll(() => page.getByTestId('billiard-report-revenue').innerText(), { timeout: 15_000 }).toMatch(/5\s?200/);
    expect(await page.getByTestId('billiard-report-sessions').innerText()).toMatch(/5$/);
    expect(await page.getByTestId('billiard-report-average').innerText()).toMatch(/1\s?040/);
    const tableRows = await page.getByTestId('billiard-report-tables').locator('tbody tr').allInnerTexts();
    expect(tableRows.map((row) => row.split('\t')[0].trim())).toEqual(['★Стол 2', 'Стол 5', 'Стол 1', 'Стол 3']);
    await page.getByRole('tab', { name: '7 дней' }).click();
    await expect.poll(() => page.getByTestId('billiard-report-days').locator('> div').count()).toBeGreaterThanOrEqual(3);
    for (const width of [1280, 390]) {
      await page.setViewportSize({ width, height: width > 800 ? 900 : 844 });
      await page.waitForTimeout(200);
      await expectNothingCut(page, `reports tab at ${width} px`);
      await shootThemes(page, dir(), 'reports-tab');
    }
    expect(errors).toEqual([]);
  });
});

describe('the billiard screen of a new club', () => {
  it('says there are no tables and adds the first one', async () => {
    const { context, page, errors } = await openClub(false, { width: 390, height: 844 });
    await page.getByRole('button', { name: 'Добавить стол' }).waitFor();
    await shootThemes(page, dir(), 'empty');
    await page.getByRole('button', { name: 'Добавить стол' }).click();
    await page.getByRole('dialog').locator('input').first().fill('Стол 1');
    await page.getByTestId('billiard-create-table').click();
    await card(page, 'Стол 1').waitFor();
    await expectNothingCut(page, 'the first table');
    expect(errors).toEqual([]);
    await context.close();
  });
});
