// Exact decimal arithmetic for money: amounts are scaled integers (BigInt), rounded half upward.

// Below this a scaled value is off its decimal's by at most a few thousandths of a unit.
const NEAR_SCALE = 2 ** 40;
const NEAR_WHOLE = 1e-3;

// value × 10^places when that is near a whole number (an amount with no more decimals than `places`, the common
// case), as that number; else undefined. Exact, and cheaper than a BigInt.
export function nearScaled(value: number, places: number): number | undefined {
  const product = value * 10 ** places;
  const nearest = Math.round(product);
  return Math.abs(product) < NEAR_SCALE && Math.abs(product - nearest) < NEAR_WHOLE ? nearest : undefined;
}

// The decimal a number stands for, scaled by 10^places and rounded half upward ("1.005" at 2 places is 101).
// A product near a whole number is that number; else the decimal's digits decide.
export function toScaled(value: number, places: number): bigint {
  if (!Number.isFinite(value)) throw new RangeError(`Not a finite number: ${value}`);
  const near = nearScaled(value, places);
  if (near !== undefined) return BigInt(near);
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

// Integers this far from zero, their doubles and their sums with a small divisor are exact in a double.
export const EXACT_NUMBER_BOUND = 2 ** 50;

// divideRounded of integers within EXACT_NUMBER_BOUND (a positive denominator), in doubles.
export function divideRoundedNumber(numerator: number, denominator: number): number {
  const twice = 2 * numerator + denominator;
  const divisor = 2 * denominator;
  // The double quotient may round across a whole number; the floor is set right by the exact products.
  let quotient = Math.floor(twice / divisor);
  if (quotient * divisor > twice) quotient -= 1;
  else if ((quotient + 1) * divisor <= twice) quotient += 1;
  return quotient;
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
