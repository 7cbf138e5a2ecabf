const quantityFormat = new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3 });

// A base quantity as the screens show it ("ru-RU", up to three decimals).
export function quantityText(qty: number): string {
  return quantityFormat.format(qty);
}

// A difference with its sign: "+3", "−2", "0".
export function signedQuantityText(qty: number): string {
  return qty > 0 ? `+${quantityText(qty)}` : quantityText(qty);
}
