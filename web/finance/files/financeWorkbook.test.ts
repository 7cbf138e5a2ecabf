import ExcelJS from 'exceljs';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadDictionary, lookup } from '@/i18n';
import { getDb } from '../../../tests/unit/testDb';
import { seedFinanceDb } from '../../../tests/unit/financeFixture';
import { fetchProfitByClient, fetchProfitByProduct, fetchProfitByWarehouse } from '../repositories/breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from '../repositories/pnl';
import { fetchTransactions } from '../repositories/transactions';
import { buildFinanceWorkbook, type FinanceWorkbookData } from './financeWorkbook';
import { sheetName } from './writeWorkbook';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const ru = (key: string, fallback?: string) => lookup('ru', key, fallback);

async function periodData(from: string, to: string): Promise<FinanceWorkbookData> {
  return {
    pnl: await fetchPnlSummary('b1', from, to),
    trend: await fetchMonthlyTrend('b1', 24),
    transactions: await fetchTransactions('b1', { dateFrom: from, dateTo: to, limit: null }),
    productRows: await fetchProfitByProduct('b1', from, to),
    clientRows: await fetchProfitByClient('b1', from, to),
    warehouseRows: await fetchProfitByWarehouse('b1', from, to),
    dateFrom: from,
    dateTo: to,
  };
}

async function readBack(data: FinanceWorkbookData) {
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.load(await buildFinanceWorkbook(data, ru));
  return workbook;
}

const values = (sheet: ExcelJS.Worksheet) => sheet.getSheetValues().slice(1).map((row) => (Array.isArray(row) ? row.slice(1) : []));

beforeAll(() => loadDictionary('ru'));
beforeEach(seedFinanceDb);

describe('the finance workbook', () => {
  it('holds six sheets in order, the statement as ru-RU texts and numeric cells elsewhere', async () => {
    const db = await getDb();
    await db.execute("UPDATE finance_transactions SET amount = 1460.5, description = 'Consulting' WHERE id = 'service'");
    const workbook = await readBack(await periodData('2026-03-01', '2026-03-31'));
    expect(workbook.worksheets.map((sheet) => sheet.name)).toEqual(['Сводка', 'Тренд по месяцам', 'Транзакции', 'По товарам', 'По клиентам', 'По складам']);

    const summary = values(workbook.worksheets[0]);
    expect(summary[1]).toEqual([ru('finance.export.period').replace('{from}', '2026-03-01').replace('{to}', '2026-03-31')]);
    expect(summary[4]).toEqual([ru('finance.export.salesRevenue'), '25,00']);
    expect(summary[7]).toEqual([ru('finance.export.grossMargin'), '44,0%']);
    expect(summary[9]).toEqual([ru('finance.extraIncome'), '1\u00a0460,50']);
    expect(summary[13]).toEqual([ru('finance.netProfit'), '1\u00a0431,50']);
    expect(workbook.worksheets[0].columns.map((c) => c.width)).toEqual([32, 18]);

    const trend = values(workbook.worksheets[1]);
    expect(trend.slice(1).map((row) => row[0])).toEqual(['2026-01', '2026-02', '2026-03', '2026-04']);
    expect(trend[3]).toEqual(['2026-03', 25, 14, 11, 1460.5, 40, 1431.5]);

    const records = values(workbook.worksheets[2]);
    expect(records.slice(1)).toEqual([
      ['2026-03-31', ru('finance.transaction.expense'), ru('finance.category.rent'), 40, ''],
      ['2026-03-15', ru('finance.transaction.income'), ru('finance.category.service'), 1460.5, 'Consulting'],
    ]);
    const products = values(workbook.worksheets[3]);
    expect(products[1]).toEqual(['Milk', 'MLK', 10, expect.closeTo(11, 9), 6, expect.closeTo(5, 9), 45.5]);
    expect(values(workbook.worksheets[4])[1]).toEqual(['Anna', '+7 700 000 0001', 16, 9, 7, 43.8]);
    expect(workbook.worksheets[5].columns.map((c) => c.width)).toEqual([22, 14, 16, 16, 10]);
  });

  it('holds every record of a period of 350, not only the newest 200', async () => {
    await (await getDb()).execute(
      `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 350)
       INSERT INTO finance_transactions (id, business_id, type, category, amount, date, created_at, updated_at)
       SELECT 'many' || i, 'b1', 'expense', 'custom_kind', i, '2025-06-' || printf('%02d', 1 + i % 30), 't', 't' FROM n`,
    );
    const workbook = await readBack(await periodData('2025-06-01', '2025-06-30'));
    const records = values(workbook.getWorksheet('Транзакции')!);
    expect(records).toHaveLength(351);
    expect(records[1][2]).toBe('custom_kind');
  });

  it('an empty period still holds the statement, and the trend while any month has data', async () => {
    const workbook = await readBack({ ...(await periodData('2020-01-01', '2020-01-31')), productRows: [], clientRows: [], warehouseRows: [] });
    expect(workbook.worksheets.map((sheet) => sheet.name)).toEqual(['Сводка', 'Тренд по месяцам']);
    expect(values(workbook.worksheets[0])[4]).toEqual([ru('finance.export.salesRevenue'), '0,00']);
  });

  it.each([
    ['Summary', 'Summary'],
    ['Profit: by [product] / month?', 'Profit  by  product    month'],
    ['A name that is far longer than thirty-one characters', 'A name that is far longer than'],
    ["'quoted'", 'quoted'],
    ['***', 'Sheet'],
  ])('sheet name of %j is %j', (text, name) => {
    expect(sheetName(text, new Set())).toBe(name);
    expect(sheetName(text, new Set()).length).toBeLessThanOrEqual(31);
  });

  it('a second sheet of the same name gets a number', () => {
    expect(sheetName('Summary', new Set(['summary']))).toBe('Summary 2');
  });
});
