// A "2026-03" month as a short month name in the interface language and the year's last two digits, built from
// its parts (a parsed "2026-03" is a UTC instant, which west of UTC falls in February).
export function monthLabel(month: string, locale: string): { name: string; year: string } {
  const [year, monthNumber] = month.split('-').map(Number);
  const date = new Date(year, (monthNumber || 1) - 1, 1);
  let name: string;
  try {
    name = date.toLocaleString(locale.replace('_', '-'), { month: 'short' });
  } catch {
    name = date.toLocaleString('ru-RU', { month: 'short' });
  }
  return { name, year: String(year).slice(-2) };
}
