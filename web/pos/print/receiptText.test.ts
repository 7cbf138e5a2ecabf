import { beforeAll, describe, expect, it } from 'vitest';
import { setCurrentCurrency } from '@/i18n';
import { REPORT, SALE } from './printFixtures';
import { buildPrintablePage } from './printablePage';
import { PRINT_LABELS } from './printLabels';
import { padReceiptLine, titleLine } from './receiptLayout';
import { buildReceiptText } from './receiptText';
import { buildShiftReportText } from './shiftReportText';

// Money is formatted with no-break spaces; the fixtures show them as plain spaces.
const plain = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');
const D = '═'.repeat(32);
const S = '─'.repeat(32);

beforeAll(() => {
  process.env.TZ = 'UTC';
  setCurrentCurrency('RUB');
});

const RECEIPTS = {
  ru: [
    D, '            МАГАЗИН', D, '',
    'Чек #CHK-20261214-4821  ПРОДАЖА',
    '14.12.2026, 09:05',
    S,
    '  Молоко 3,2% 1 л',
    '  x2  @89,90 ₽          179,80 ₽',
    '  Хлеб бородинский нар (-12,5%)',
    '  x1  @60,00 ₽           52,50 ₽',
    '  Вода <b>0,5</b>',
    '  2 уп. + 6 шт  @36,67 ₽ 1 100,00 ₽',
    S,
    'Подытог:              1 332,30 ₽',
    'Скидка:                 -66,62 ₽',
    D, 'ИТОГО:                1 265,68 ₽', D, '',
    'Оплата:                 Наличные',
    'Получено:             1 500,00 ₽',
    'Сдача:                  234,32 ₽',
    '', D, '    Спасибо за покупку!', D,
  ],
  en: [
    D, '              SHOP', D, '',
    'Receipt #CHK-20261214-4821  SALE',
    '14.12.2026, 09:05',
    S,
    '  Молоко 3,2% 1 л',
    '  x2  @89,90 ₽          179,80 ₽',
    '  Хлеб бородинский нар (-12,5%)',
    '  x1  @60,00 ₽           52,50 ₽',
    '  Вода <b>0,5</b>',
    '  2 уп. + 6 pcs  @36,67 ₽ 1 100,00 ₽',
    S,
    'Subtotal:             1 332,30 ₽',
    'Discount:               -66,62 ₽',
    D, 'TOTAL:                1 265,68 ₽', D, '',
    'Payment:                    Cash',
    'Received:             1 500,00 ₽',
    'Change:                 234,32 ₽',
    '', D, '   Thank you for your purchase!', D,
  ],
};

const REPORTS = {
  ru: [
    D, '            МАГАЗИН', D, '',
    '  ОТЧЁТ О СМЕНЕ                 ',
    '  Кассир: Анна',
    '  Склад:  Основной склад',
    S,
    '  Открыта:  14.12.2026, 08:00',
    '  Закрыта:  14.12.2026, 20:30',
    S, '',
    '  Продаж (чеков):              2',
    '  Возвратов:                   1',
    '  Средний чек:        1 132,84 ₽',
    S,
    '  Выручка:            2 265,68 ₽',
    '  Возвраты:             -52,50 ₽',
    D, '  НЕТТО:              2 213,18 ₽', D, '',
    '  Наличные:           1 265,68 ₽',
    '  Карта:              1 000,00 ₽',
    '  Сдача выдана:         234,32 ₽',
    S,
    '  Нал. в нач.:        5 000,00 ₽',
    '  Ожид. в кассе:      6 265,68 ₽',
    '  Факт. в кассе:      6 265,68 ₽',
    '', D, '    Конец отчёта', D,
  ],
  en: [
    D, '              SHOP', D, '',
    '  SHIFT REPORT                  ',
    '  Cashier: Анна',
    '  Warehouse: Основной склад',
    S,
    '  Opened:  14.12.2026, 08:00',
    '  Closed:  14.12.2026, 20:30',
    S, '',
    '  Sales (receipts):            2',
    '  Returns:                     1',
    '  Average check:      1 132,84 ₽',
    S,
    '  Revenue:            2 265,68 ₽',
    '  Returns:              -52,50 ₽',
    D, '  NET:                2 213,18 ₽', D, '',
    '  Cash:               1 265,68 ₽',
    '  Card:               1 000,00 ₽',
    '  Change given:         234,32 ₽',
    S,
    '  Opening cash:       5 000,00 ₽',
    '  Expected cash:      6 265,68 ₽',
    '  Actual cash:        6 265,68 ₽',
    '', D, '    End of report', D,
  ],
};

describe.each(['ru', 'en'] as const)('printed texts in %s', (lang) => {
  it('lays a cash sale out at 32 columns', () => {
    expect(plain(buildReceiptText(SALE, PRINT_LABELS[lang])).split('\n')).toEqual(RECEIPTS[lang]);
  });

  it('lays a closed shift out at 32 columns', () => {
    expect(plain(buildShiftReportText(REPORT, PRINT_LABELS[lang])).split('\n')).toEqual(REPORTS[lang]);
  });
});

describe('optional receipt lines', () => {
  const ru = PRINT_LABELS.ru;
  it.each([
    { name: 'a card sale prints neither cash received nor change', receipt: { ...SALE, paymentMethod: 'card' as const, cashGiven: null, changeGiven: null }, present: ['Оплата:                    Карта'], absent: ['Получено:', 'Сдача:'] },
    { name: 'no discount, no discount line', receipt: { ...SALE, discountAmount: 0 }, present: [], absent: ['Скидка:'] },
    { name: 'no change, no change line', receipt: { ...SALE, changeGiven: 0 }, present: ['Получено:'], absent: ['Сдача:'] },
    { name: 'a weighed line prints its quantity in the ru-RU form', receipt: { ...SALE, items: [{ ...SALE.items![0], qty: 0.75, lineTotal: 67.43 }] }, present: ['  x0,75  @89,90 ₽'], absent: ['  x0.75'] },
    { name: 'a return is marked', receipt: { ...SALE, type: 'return' as const, receiptNumber: 'RET-20261214-1000' }, present: ['Чек #RET-20261214-1000  ВОЗВРАТ'], absent: [] },
  ])('$name', ({ receipt, present, absent }) => {
    const lines = plain(buildReceiptText(receipt, ru)).split('\n');
    for (const text of present) expect(lines.some((line) => line.startsWith(text))).toBe(true);
    for (const text of absent) expect(lines.some((line) => line.startsWith(text))).toBe(false);
  });

  it('a receipt without lines prints one empty line between the rules', () => {
    const lines = buildReceiptText({ ...SALE, items: [] }, ru).split('\n');
    expect(lines.slice(6, 9)).toEqual([S, '', S]);
  });

  it('an open shift prints its status and no counted cash', () => {
    const lines = plain(buildShiftReportText({ ...REPORT, closedAt: null, closingCash: null, totalReturns: 0 }, ru)).split('\n');
    expect(lines).toContain('  Статус:   Открыта');
    expect(lines.some((line) => line.startsWith('  Факт. в кассе:') || line.startsWith('  Возвраты:'))).toBe(false);
  });
});

describe('layout helpers', () => {
  it.each([
    ['Подытог:', '100', 'Подытог:                     100'],
    ['Подытог:', '123456789012345678901234567', 'Подытог: 123456789012345678901234567'],
  ])('padReceiptLine(%s, %s)', (left, right, expected) => {
    expect(padReceiptLine(left, right)).toBe(expected);
  });

  it.each([
    ['Магазин', '            МАГАЗИН'],
    ['Ab', '               AB'],
  ])('titleLine(%s) centres the name', (name, expected) => {
    expect(titleLine(name)).toBe(expected);
  });

  it('writes names and titles literally into the printable page', () => {
    const page = buildPrintablePage('ru', 'Чек #<1>&', 'Вода <b>0,5</b> & Co');
    expect(page).toContain('<title>Чек #&lt;1&gt;&amp;</title>');
    expect(page).toContain('<pre>Вода &lt;b&gt;0,5&lt;/b&gt; &amp; Co</pre>');
    expect(page).not.toContain('<b>');
  });
});
