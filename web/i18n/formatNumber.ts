const numberFormats = new Map<number, Intl.NumberFormat>();

// "ru-RU" form whatever the interface language: no-break spaces between groups of three, decimal comma; a zero
// after rounding has no sign.
export function formatNumber(value: number, decimals = 0): string {
  let format = numberFormats.get(decimals);
  if (!format) {
    format = new Intl.NumberFormat('ru-RU', { minimumFractionDigits: decimals, maximumFractionDigits: decimals, signDisplay: 'negative' });
    numberFormats.set(decimals, format);
  }
  return format.format(value);
}
