import { describe, expect, it } from 'vitest';
import { barcodeFormatFor, generateEan13, gs1CheckDigit, hasValidCheckDigit } from './barcodeFormat';

describe('barcode formats', () => {
  it.each([
    ['4600123456789', 'EAN13'],
    ['46001234', 'EAN8'],
    ['036000291452', 'UPC'],
    ['MLK-0001', 'CODE128'],
    ['46001234567890', 'CODE128'],
    ['', 'CODE128'],
    ['460012345678a', 'CODE128'],
  ])('barcodeFormatFor(%j) is %s', (code, format) => {
    expect(barcodeFormatFor(code)).toBe(format);
  });

  it.each([
    ['460012345678', 2],
    ['000000000000', 0],
    ['400638133393', 1],
    ['9638507', 4],
    ['03600029145', 2],
  ])('the check digit of %s is %d', (digits, check) => {
    expect(gs1CheckDigit(digits)).toBe(check);
  });

  it.each([
    ['4600123456782', true],
    ['4600123456789', false],
    ['96385074', true],
    ['96385075', false],
    ['036000291452', true],
    ['MLK-0001', true],
  ])('hasValidCheckDigit(%s) is %s', (code, valid) => {
    expect(hasValidCheckDigit(code)).toBe(valid);
  });

  it('generateEan13 makes valid, varied 13-digit codes', () => {
    const codes = Array.from({ length: 200 }, generateEan13);
    for (const code of codes) {
      expect(code).toMatch(/^\d{13}$/);
      expect(hasValidCheckDigit(code)).toBe(true);
    }
    expect(new Set(codes).size).toBeGreaterThan(195);
    expect(new Set(codes.map((c) => c[0])).size).toBeGreaterThan(5);
  });
});
