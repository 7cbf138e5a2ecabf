// The tax of a period from its revenue and purchases. Figures are rounded to cents once, at the end; the total
// is the rounding of the unrounded VAT and income tax.
import { roundMoney } from '@/app/money';
import type { TaxSettings } from '../types';

export interface TaxFigures {
  revenue: number;
  costOfGoods: number;
  profit: number;
  vatAmount: number;
  incomeTaxAmount: number;
  totalTax: number;
}

const cents = roundMoney;

export function calculateTax(revenue: number, purchases: number, settings: Pick<TaxSettings, 'regime' | 'vatRate' | 'vatInclusive' | 'incomeTaxRate' | 'simplifiedRate'>): TaxFigures {
  const profit = Math.max(0, revenue - purchases);
  const v = settings.vatRate;
  const vat = v === 0 ? 0 : settings.vatInclusive ? (revenue * v) / (100 + v) : (revenue * v) / 100;
  const incomeTax =
    settings.regime === 'simplified_revenue'
      ? (revenue * settings.simplifiedRate) / 100
      : settings.regime === 'simplified_profit'
        ? (profit * settings.simplifiedRate) / 100
        : (profit * settings.incomeTaxRate) / 100;
  return {
    revenue: cents(revenue),
    costOfGoods: cents(purchases),
    profit: cents(profit),
    vatAmount: cents(vat),
    incomeTaxAmount: cents(incomeTax),
    totalTax: cents(vat + incomeTax),
  };
}
