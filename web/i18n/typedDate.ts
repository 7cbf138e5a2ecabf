// A date as a person types it, whatever the system's locale: ДД.ММ.ГГГГ (dots, slashes or dashes, one-digit day
// and month too) or ISO, with ЧЧ:ММ after a space where a time is asked for. The value is ISO ("2026-12-16",
// "2026-12-16T14:05"); an empty text is "", a text that is no real date is null.
const DAY_FIRST = /^(\d{1,2})[./-](\d{1,2})[./-](\d{4})$/;
const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;
const TIME = /^(\d{1,2}):(\d{2})$/;

const pad2 = (n: number) => String(n).padStart(2, '0');

function calendarDate(text: string): string | null {
  const dayFirst = DAY_FIRST.exec(text);
  const iso = ISO_DATE.exec(text);
  const [year, month, day] = dayFirst ? [dayFirst[3], dayFirst[2], dayFirst[1]].map(Number) : iso ? [iso[1], iso[2], iso[3]].map(Number) : [];
  if (year === undefined) return null;
  const date = new Date(Date.UTC(year, month - 1, day));
  if (date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) return null;
  return `${year}-${pad2(month)}-${pad2(day)}`;
}

export function parseTypedDate(text: string, withTime = false): string | null {
  const trimmed = text.trim();
  if (trimmed === '') return '';
  if (!withTime) return calendarDate(trimmed);
  const [datePart, timePart, ...rest] = trimmed.split(/[\sT,]+/);
  const date = calendarDate(datePart);
  const time = TIME.exec(timePart ?? '');
  if (date === null || !time || rest.length > 0 || Number(time[1]) > 23 || Number(time[2]) > 59) return null;
  return `${date}T${pad2(Number(time[1]))}:${time[2]}`;
}

// The ISO value as the field shows it: "16.12.2026", "16.12.2026 14:05"; "" stays "".
export function typedDateText(value: string): string {
  const [date = '', time = ''] = value.split('T');
  const iso = ISO_DATE.exec(date);
  if (!iso) return value;
  const text = `${iso[3]}.${iso[2]}.${iso[1]}`;
  return time ? `${text} ${time.slice(0, 5)}` : text;
}
