import { describe, expect, it } from 'vitest';
import { divideRounded, roundMoney, toScaled } from './exactDecimal';

describe('toScaled', () => {
  it.each([
    [1.1, 2, 110n],
    [0.1 + 0.2, 2, 30n],
    [1.005, 2, 101n],
    [1.004, 2, 100n],
    [2.5, 0, 3n],
    [-2.5, 0, -2n],
    [-2.51, 0, -3n],
    [1e-7, 2, 0n],
    [123456789.12, 2, 12345678912n],
    [12.5, 2, 1250n],
    [-0.1 - 0.2, 2, -30n],
    [1.0000001, 2, 100n],
    [0.9999999, 0, 1n],
    [-0.9999999, 0, -1n],
    [-1.005, 2, -100n],
    [1.0005, 3, 1001n],
    [1.00049, 3, 1000n],
    [999999999.99, 2, 99999999999n],
    [0.29, 2, 29n],
    [4.35, 2, 435n],
    [123.456, 3, 123456n],
    [1e15, 2, 100000000000000000n],
  ])('%s at %s places is %s', (value, places, expected) => {
    expect(toScaled(value, places)).toBe(expected);
  });

  it.each([NaN, Infinity])('refuses %s', (value) => {
    expect(() => toScaled(value, 2)).toThrow(RangeError);
  });
});

describe('divideRounded rounds halves upward', () => {
  it.each([
    [5n, 2n, 3n],
    [-5n, 2n, -2n],
    [7n, 3n, 2n],
    [-7n, 3n, -2n],
    [8n, 3n, 3n],
    [-8n, 3n, -3n],
    [6n, 3n, 2n],
  ])('%s / %s = %s', (n, d, expected) => {
    expect(divideRounded(n, d)).toBe(expected);
  });
});

it.each([
  [0.125, 0.13],
  [2.675, 2.68],
  [0.1 + 0.2, 0.3],
])('roundMoney(%s) = %s', (value, expected) => {
  expect(roundMoney(value)).toBe(expected);
});
