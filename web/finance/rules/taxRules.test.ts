import { afterEach, describe, expect, it } from 'vitest';
import { readRate, readOverride } from './taxFields';
import { readTaxPeriodAnswer, readTaxPeriodsAnswer, readTaxSettingsAnswer } from './taxAnswers';
import { calculateTax } from './taxCalculation';
import { currentTaxPeriodRange } from './taxPeriodRange';
import { applyPreset, DEFAULT_TAX_SETTINGS, TAX_PRESETS } from './taxPresets';

const preset = (key: string) => TAX_PRESETS.find((p) => p.key === key)!;

describe('tax presets', () => {
  it.each([
    ['kz_vat', { regime: 'vat_income', vatRate: 12, vatInclusive: true, incomeTaxRate: 20, simplifiedRate: 0, periodType: 'quarterly' }],
    ['us_federal', { regime: 'vat_income', vatRate: 0, vatInclusive: false, incomeTaxRate: 21, simplifiedRate: 0, periodType: 'quarterly' }],
    ['uz_enp', { regime: 'simplified_revenue', vatRate: 0, vatInclusive: true, incomeTaxRate: 0, simplifiedRate: 4, periodType: 'monthly' }],
    ['eu_small', { regime: 'vat_income', vatRate: 0, vatInclusive: true, incomeTaxRate: 25, simplifiedRate: 0, periodType: 'annual' }],
  ])('%s fills the form', (key, fields) => {
    expect(applyPreset({ ...DEFAULT_TAX_SETTINGS }, preset(key))).toEqual({ ...DEFAULT_TAX_SETTINGS, ...fields, presetKey: key });
  });

  it('"custom" after "eu_small" keeps the annual period', () => {
    const form = applyPreset(applyPreset({ ...DEFAULT_TAX_SETTINGS }, preset('eu_small')), preset('custom'));
    expect([form.regime, form.periodType, form.presetKey, form.incomeTaxRate]).toEqual(['custom', 'annual', 'custom', 0]);
  });

  it('twelve presets, each with a label key of its own', () => {
    expect(new Set(TAX_PRESETS.map((p) => p.labelKey)).size).toBe(12);
  });
});

describe('tax of a period', () => {
  it.each([
    ['kz VAT inside prices, 20 % on profit', { regime: 'vat_income', vatRate: 12, vatInclusive: true, incomeTaxRate: 20, simplifiedRate: 0 }, 112_000, 50_000,
      { revenue: 112_000, costOfGoods: 50_000, profit: 62_000, vatAmount: 12_000, incomeTaxAmount: 12_400, totalTax: 24_400 }],
    ['VAT on top', { regime: 'vat_income', vatRate: 20, vatInclusive: false, incomeTaxRate: 0, simplifiedRate: 0 }, 1000, 0,
      { revenue: 1000, costOfGoods: 0, profit: 1000, vatAmount: 200, incomeTaxAmount: 0, totalTax: 200 }],
    ['purchases above sales: no profit tax, VAT still due', { regime: 'vat_income', vatRate: 12, vatInclusive: true, incomeTaxRate: 20, simplifiedRate: 0 }, 1120, 5000,
      { revenue: 1120, costOfGoods: 5000, profit: 0, vatAmount: 120, incomeTaxAmount: 0, totalTax: 120 }],
    ['simplified on revenue ignores purchases', { regime: 'simplified_revenue', vatRate: 0, vatInclusive: true, incomeTaxRate: 0, simplifiedRate: 3 }, 1000, 5000,
      { revenue: 1000, costOfGoods: 5000, profit: 0, vatAmount: 0, incomeTaxAmount: 30, totalTax: 30 }],
    ['simplified on profit', { regime: 'simplified_profit', vatRate: 0, vatInclusive: true, incomeTaxRate: 0, simplifiedRate: 15 }, 1000, 400,
      { revenue: 1000, costOfGoods: 400, profit: 600, vatAmount: 0, incomeTaxAmount: 90, totalTax: 90 }],
    ['the total rounds the unrounded parts', { regime: 'vat_income', vatRate: 12, vatInclusive: true, incomeTaxRate: 20, simplifiedRate: 0 }, 100.01, 0,
      { revenue: 100.01, costOfGoods: 0, profit: 100.01, vatAmount: 10.72, incomeTaxAmount: 20, totalTax: 30.72 }],
  ] as const)('%s', (_name, settings, revenue, purchases, figures) => {
    expect(calculateTax(revenue, purchases, settings)).toEqual(figures);
  });
});

describe('the current tax period', () => {
  const originalTz = process.env.TZ;
  afterEach(() => {
    process.env.TZ = originalTz;
  });

  // Late on the last evening of a quarter or year west of UTC, UTC is already in the next one.
  it.each([
    ['monthly', '2026-12-31T23:30:00-08:00', { startDate: '2026-12-01', endDate: '2026-12-31' }],
    ['quarterly', '2026-05-15T12:00:00-07:00', { startDate: '2026-04-01', endDate: '2026-06-30' }],
    ['quarterly', '2026-03-31T22:00:00-07:00', { startDate: '2026-01-01', endDate: '2026-03-31' }],
    ['annual', '2026-12-31T23:30:00-08:00', { startDate: '2026-01-01', endDate: '2026-12-31' }],
    ['monthly', '2028-02-29T20:00:00-08:00', { startDate: '2028-02-01', endDate: '2028-02-29' }],
    ['something else', '2027-07-01T00:30:00-07:00', { startDate: '2027-01-01', endDate: '2027-12-31' }],
  ])('%s at %s in Los Angeles', (type, instant, range) => {
    process.env.TZ = 'America/Los_Angeles';
    expect(currentTaxPeriodRange(type, new Date(instant))).toEqual(range);
  });
});

describe("the server's answers", () => {
  const settings = { regime: 'simplified_revenue', periodType: 'quarterly', vatRate: 0, incomeTaxRate: 0, simplifiedRate: 3, vatInclusive: true, presetKey: 'kz_simplified' };

  it.each([
    ['the right shape', settings, true],
    ['without the optional fields', { regime: 'custom', periodType: 'annual', vatRate: 5, incomeTaxRate: 10, simplifiedRate: 0 }, true],
    ['an unknown regime', { ...settings, regime: 'simplified' }, false],
    ['a rate as text', { ...settings, simplifiedRate: '3' }, false],
    ['a rate above 100', { ...settings, vatRate: 120 }, false],
    ['no period type', { ...settings, periodType: undefined }, false],
    ['the fake server’s old shape', { regime: 'simplified', rate: 3 }, false],
    ['a list', [settings], false],
    ['nothing', null, false],
  ])('settings of %s: used %s', (_name, answer, used) => {
    expect(readTaxSettingsAnswer(answer, 'b1') !== null).toBe(used);
  });

  it('fills the fields an answer leaves out from the defaults', () => {
    expect(readTaxSettingsAnswer({ regime: 'custom', periodType: 'annual', vatRate: 5, incomeTaxRate: 10, simplifiedRate: 0 }, 'b1')).toEqual({
      ...DEFAULT_TAX_SETTINGS,
      businessId: 'b1',
      regime: 'custom',
      periodType: 'annual',
      vatRate: 5,
      incomeTaxRate: 10,
    });
  });

  const period = { id: 'p1', startDate: '2026-04-01', endDate: '2026-06-30', revenue: 10, costOfGoods: 2, profit: 8, vatAmount: 1, incomeTaxAmount: 1, totalTax: 2, status: 'draft' };
  it.each([
    ['the right shape', period, true],
    ['February 30th', { ...period, endDate: '2026-02-30' }, false],
    ['the end before the start', { ...period, endDate: '2026-03-31' }, false],
    ['a figure that is no number', { ...period, totalTax: 'NaN' }, false],
    ['an infinite figure', { ...period, revenue: Infinity }, false],
    ['no id', { ...period, id: '' }, false],
    ['an override as text', { ...period, overrideTotal: '5' }, false],
  ])('a period of %s: used %s', (_name, answer, used) => {
    expect(readTaxPeriodAnswer(answer, 'b1') !== null).toBe(used);
  });

  it('a list is used only when every period in it is readable', () => {
    expect(readTaxPeriodsAnswer([period, { ...period, id: 'p2' }], 'b1')?.map((p) => p.id)).toEqual(['p1', 'p2']);
    expect(readTaxPeriodsAnswer([period, { ...period, startDate: 'soon' }], 'b1')).toBeNull();
    expect(readTaxPeriodsAnswer([], 'b1')).toBeNull();
  });
});

describe('numbers typed into the tax forms', () => {
  it.each([
    ['12', { ok: true, value: 12 }],
    ['0.5', { ok: true, value: 0.5 }],
    ['12,5', { ok: true, value: 12.5 }],
    ['', { ok: true, value: 0 }],
    ['100', { ok: true, value: 100 }],
    ['100.1', { ok: false, error: 'aboveHundred' }],
    ['-1', { ok: false, error: 'negative' }],
    ['abc', { ok: false, error: 'unreadable' }],
  ])('rate %j', (text, reading) => {
    expect(readRate(text)).toEqual(reading);
  });

  it.each([
    ['', { ok: true, value: null }],
    ['0', { ok: true, value: 0 }],
    ['2500.5', { ok: true, value: 2500.5 }],
    ['2 500,5', { ok: true, value: 2500.5 }],
    ['-3', { ok: false, error: 'negative' }],
    ['1e', { ok: false, error: 'unreadable' }],
  ])('override %j', (text, reading) => {
    expect(readOverride(text)).toEqual(reading);
  });
});
