// Receipt numbers: prefix, the local calendar date as YYYYMMDD and a random 1000..9999. Not unique.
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
