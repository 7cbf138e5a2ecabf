export type BarcodeFormat = 'EAN13' | 'EAN8' | 'UPC' | 'CODE128';

export function barcodeFormatFor(code: string): BarcodeFormat {
  if (/^\d{13}$/.test(code)) return 'EAN13';
  if (/^\d{8}$/.test(code)) return 'EAN8';
  if (/^\d{12}$/.test(code)) return 'UPC';
  return 'CODE128';
}

// GS1 check digit of the digits before it: weights 3 and 1 alternate from the rightmost digit leftwards.
export function gs1CheckDigit(digits: string): number {
  let sum = 0;
  for (let i = 0; i < digits.length; i += 1) {
    const fromRight = digits.length - 1 - i;
    sum += Number(digits[i]) * (fromRight % 2 === 0 ? 3 : 1);
  }
  return (10 - (sum % 10)) % 10;
}

// EAN-13, EAN-8 and UPC-A codes end in a check digit; other codes carry none to check.
export function hasValidCheckDigit(code: string): boolean {
  if (barcodeFormatFor(code) === 'CODE128') return true;
  return gs1CheckDigit(code.slice(0, -1)) === Number(code[code.length - 1]);
}

export function generateEan13(): string {
  const random = new Uint8Array(16);
  let digits = '';
  // 250 is the largest multiple of 10 below 256, so each digit is uniform.
  while (digits.length < 12) {
    crypto.getRandomValues(random);
    for (const byte of random) if (byte < 250 && digits.length < 12) digits += String(byte % 10);
  }
  return digits + String(gs1CheckDigit(digits));
}
