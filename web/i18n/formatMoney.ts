import { formatNumber } from './formatNumber';

export const ZERO_DECIMAL_CURRENCIES: readonly string[] = ['JPY', 'KRW', 'VND', 'IDR', 'MNT', 'UZS', 'KZT', 'KGS', 'AMD'];

let currentCurrency = 'KZT';
const moneyFormats = new Map<string, Intl.NumberFormat>();

function fractionDigits(code: string): number {
  return ZERO_DECIMAL_CURRENCIES.includes(code) ? 0 : 2;
}

function moneyFormat(code: string): Intl.NumberFormat {
  let format = moneyFormats.get(code);
  if (!format) {
    const digits = fractionDigits(code);
    format = new Intl.NumberFormat('ru-RU', {
      style: 'currency',
      currency: code,
      currencyDisplay: 'narrowSymbol',
      minimumFractionDigits: digits,
      maximumFractionDigits: digits,
      // A zero after rounding shows without its sign.
      signDisplay: 'negative',
    });
    moneyFormats.set(code, format);
  }
  return format;
}

export function isValidCurrencyCode(code: unknown): code is string {
  if (typeof code !== 'string' || !/^[A-Za-z]{3}$/.test(code)) return false;
  try {
    moneyFormat(code.toUpperCase());
    return true;
  } catch {
    return false;
  }
}

// A missing or malformed code keeps the previous one, so a bad stored business never breaks every price.
export function setCurrentCurrency(code: string | null | undefined): void {
  if (isValidCurrencyCode(code)) currentCurrency = code.toUpperCase();
  else console.warn('Ignoring invalid currency code:', code);
}

export function getCurrentCurrency(): string {
  return currentCurrency;
}

export function formatMoney(amount: number): string {
  try {
    return moneyFormat(currentCurrency).format(amount);
  } catch {
    return `${formatNumber(amount, fractionDigits(currentCurrency))} ${currentCurrency}`;
  }
}
