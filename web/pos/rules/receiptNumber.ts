// Receipt numbers: prefix, the local calendar date as YYYYMMDD and a random 1000..9999.
export type ReceiptNumberPrefix = 'CHK' | 'RET';

const pad2 = (n: number) => String(n).padStart(2, '0');

export function makeReceiptNumber(
  prefix: ReceiptNumberPrefix = 'CHK',
  now: Date = new Date(),
  random: () => number = Math.random,
): string {
  const day = `${now.getFullYear()}${pad2(now.getMonth() + 1)}${pad2(now.getDate())}`;
  return `${prefix}-${day}-${1000 + Math.floor(random() * 9000)}`;
}

const FIRST_NUMBER = 1000;
const LAST_NUMBER = 9999;

export class ReceiptNumbersExhaustedError extends Error {
  constructor() {
    super('Every receipt number of today is taken');
    this.name = 'ReceiptNumbersExhaustedError';
  }
}

// The text every number of that prefix and local day starts with ("CHK-20260105-").
export function receiptNumberDay(prefix: ReceiptNumberPrefix, now: Date = new Date()): string {
  return makeReceiptNumber(prefix, now, () => 0).slice(0, -String(FIRST_NUMBER).length);
}

// A number of the day that is not taken: drawn as makeReceiptNumber draws it, and when that one is taken, drawn
// uniformly among the free ones, so two receipts of a day never share a number.
export function freeReceiptNumber(prefix: ReceiptNumberPrefix, taken: ReadonlySet<string>, now: Date = new Date(), random: () => number = Math.random): string {
  const drawn = makeReceiptNumber(prefix, now, random);
  if (!taken.has(drawn)) return drawn;
  const day = receiptNumberDay(prefix, now);
  const free: string[] = [];
  for (let n = FIRST_NUMBER; n <= LAST_NUMBER; n++) if (!taken.has(`${day}${n}`)) free.push(`${day}${n}`);
  if (free.length === 0) throw new ReceiptNumbersExhaustedError();
  return free[Math.floor(random() * free.length)];
}
