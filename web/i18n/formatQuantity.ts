// A zero after rounding (-0.0001) shows as "0", never "-0" or "+0".
const quantityFormat = new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3, signDisplay: 'negative' });
const signedQuantityFormat = new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3, signDisplay: 'exceptZero' });

// A quantity as every screen, print and PDF shows it ("ru-RU", up to three decimals, trailing zeros dropped).
export function formatQuantity(qty: number): string {
  return quantityFormat.format(qty);
}

// A difference with its sign: "+3", "-2", "0".
export function formatSignedQuantity(qty: number): string {
  return signedQuantityFormat.format(qty);
}
