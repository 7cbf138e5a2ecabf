// Spaces people type or paste between groups of digits: ordinary, no-break and narrow no-break.
const GROUPING_SPACES = /[\s\u00a0\u202f]/g;
const PLAIN_NUMBER = /^[-+]?(\d+\.?\d*|\.\d+)$/;

// A number as a person types it: "12,5", "1 234,50", "1.234,5", "1,234.5". Empty text is null; any other text
// that is no number is NaN. With both a comma and a point, the later one is the decimal separator.
export function parseTypedNumber(text: string): number | null {
  const compact = text.replace(GROUPING_SPACES, '');
  if (compact === '') return null;
  const comma = compact.lastIndexOf(',');
  const point = compact.lastIndexOf('.');
  let plain = compact;
  if (comma >= 0 && point >= 0) plain = comma > point ? compact.replaceAll('.', '').replace(',', '.') : compact.replaceAll(',', '');
  else if (comma >= 0 && compact.indexOf(',') === comma) plain = compact.replace(',', '.');
  return PLAIN_NUMBER.test(plain) ? Number(plain) : Number.NaN;
}
