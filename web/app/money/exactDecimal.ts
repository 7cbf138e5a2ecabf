// Exact decimal arithmetic for money: amounts are scaled integers (BigInt), rounded half upward.

// The decimal a number stands for, scaled by 10^places and rounded half upward ("1.005" at 2 places is 101).
export function toScaled(value: number, places: number): bigint {
  if (!Number.isFinite(value)) throw new RangeError(`Not a finite number: ${value}`);
  const text = /e/i.test(String(value)) ? value.toFixed(20) : String(value);
  const negative = text.startsWith('-');
  const [whole, fraction = ''] = (negative ? text.slice(1) : text).split('.');
  const kept = (fraction + '0'.repeat(places)).slice(0, places);
  const dropped = fraction.slice(places);
  let scaled = BigInt(whole + kept);
  const roundUp = negative ? dropped.length > 0 && (dropped[0] > '5' || (dropped[0] === '5' && /[1-9]/.test(dropped.slice(1)))) : dropped[0] >= '5';
  if (roundUp) scaled += 1n;
  return negative ? -scaled : scaled;
}

// numerator ÷ denominator to the nearest integer, halves upward (toward +infinity).
export function divideRounded(numerator: bigint, denominator: bigint): bigint {
  const twice = 2n * numerator + denominator;
  const divisor = 2n * denominator;
  const quotient = twice / divisor;
  // BigInt division truncates toward zero; the floor is one lower for an inexact negative result.
  return twice % divisor !== 0n && twice < 0n ? quotient - 1n : quotient;
}

export const MINOR_PLACES = 2;

export function toMinor(amount: number): bigint {
  return toScaled(amount, MINOR_PLACES);
}

export function fromMinor(minor: bigint): number {
  return Number(minor) / 100;
}

// An amount rounded to 2 decimals, halves upward.
export function roundMoney(amount: number): number {
  return fromMinor(toMinor(amount));
}
