// Supply contracts in the real shell: a contract with two items made through the screens, its planned delivery
// received with one line set to 0, then the levels and the debt in the database file and on the screen.
import { execFileSync } from 'node:child_process';
import { afterEach, describe, expect, it } from 'vitest';
import { shellDatabaseFile, startShellWithRows } from '../support/shellBusiness';
import { ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { CLICK, clickButton, SET_FIELD, shown } from '../support/shellPage';
import { STOCK } from '../support/stockFixture';
import { localBusiness } from '../support/storedBusiness';
import { supplySeedStatements } from '../support/supplyFixture';

const shop = localBusiness('b-supply', 'Оптовый склад «Береке»');
let driver: ShellDriver | undefined;
let shell: ShellSession | undefined;

afterEach(async () => {
  await stopShell(driver, shell);
  shell = driver = undefined;
});

const sql = (file: string, query: string) => JSON.parse(execFileSync('sqlite3', ['-json', file, query]).toString() || '[]') as Record<string, unknown>[];

// Clicks the first element matching the selector whose text is the given one.
const CLICK_TEXT = `
  const [css, text] = arguments;
  [...document.querySelectorAll(css)].find((element) => element.textContent.trim() === text || element.textContent.trim().startsWith(text)).click();`;
const hasText = (css: string, text: string) => `return [...document.querySelectorAll(${JSON.stringify(css)})].some((element) => element.textContent.includes(${JSON.stringify(text)}))`;

describe('supply contracts in the shell', () => {
  it('makes a contract with two items, receives its delivery with one line at 0, and shows the debt', { timeout: 240_000 }, async () => {
    driver = await ShellDriver.start();
    const session = await startShellWithRows(driver, shop, ['supplier'], supplySeedStatements(shop.id), (opened) => (shell = opened));
    await session.waitFor(shown('[data-testid="nav-supplier"]'), 30_000);
    await session.execute(CLICK, ['[data-testid="nav-supplier"]']);
    await session.waitFor(hasText('p', 'Нет договоров'), 30_000);

    await session.execute(CLICK_TEXT, ['button', 'Новый договор']);
    await session.waitFor(shown('[role="dialog"] input'));
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Клиент (покупатель)', 'cp-uyut']);
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Название договора *', 'Договор поставки № 7']);
    await session.execute(clickButton('Создать'));
    await session.waitFor(`return !document.querySelector('[role="dialog"]')`);
    await session.waitFor(hasText('td', 'Договор поставки № 7'), 30_000);
    await session.execute(CLICK_TEXT, ['td', 'Договор поставки № 7']);

    await session.waitFor(shown('[role="dialog"] [role="tab"]'));
    await session.execute(CLICK_TEXT, ['[role="dialog"] [role="tab"]', 'Товары']);
    await session.waitFor(hasText('[role="dialog"] p', 'Добавьте товары'));
    await session.execute(clickButton('Изменить'));
    for (const [name, min] of [
      ['Молоко', '3'],
      ['Хлеб', '1'],
    ]) {
      await session.waitFor(hasText('[role="option"]', name));
      await session.execute(CLICK_TEXT, ['[role="option"] button', name]);
      await session.execute(SET_FIELD, ['[role="dialog"] section', 'Мин.', min]);
      await session.execute(clickButton('Добавить'));
    }
    await session.execute(clickButton('Сохранить'));
    await session.waitFor(`return document.querySelectorAll('[data-contract-items] li').length === 2`, 30_000);

    await session.execute(CLICK_TEXT, ['[role="dialog"] [role="tab"]', 'График']);
    await session.execute(clickButton('+ Запланировать'));
    await session.execute(clickButton('Добавить'));
    await session.waitFor(hasText('[data-contract-schedules] button', 'Принять'), 30_000);
    await session.execute(CLICK_TEXT, ['[data-contract-schedules] button', 'Принять']);

    await session.waitFor(`return document.querySelectorAll('[data-receive-lines] input').length === 2`, 30_000);
    const receive = '[data-receive-dialog]';
    await session.execute(SET_FIELD, [receive, 'Склад *', STOCK.mainId]);
    await session.execute(SET_FIELD, [receive, 'Кол-во: Хлеб пшеничный', '0']);
    await session.execute(CLICK_TEXT, ['[role="dialog"] button', 'Принять товар']);
    await session.waitFor(hasText('body', 'Поставка принята'), 30_000);

    const file = shellDatabaseFile(driver);
    expect(sql(file, `SELECT product_id, qty FROM stock_levels WHERE warehouse_id = '${STOCK.mainId}'`)).toEqual([{ product_id: STOCK.products.milk, qty: 3 }]);
    expect(sql(file, 'SELECT status FROM supply_schedules')).toEqual([{ status: 'completed' }]);
    expect(sql(file, "SELECT o.note, o.counterparty_id FROM stock_operations o")).toEqual([{ note: 'Поставка по договору: Договор поставки № 7', counterparty_id: 'cp-uyut' }]);

    await session.execute(CLICK_TEXT, ['[role="dialog"] [role="tab"]', 'Инфо']);
    // 3 × 420 delivered, nothing paid.
    await session.waitFor(`return /1\\s260[^]*1\\s260/.test(document.querySelector('[data-contract-finances]')?.textContent ?? '')`, 30_000);
  });
});
