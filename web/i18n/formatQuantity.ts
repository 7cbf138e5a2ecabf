const quantityFormat = new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3 });

// A quantity as the screens show it ("ru-RU", up to three decimals).
export function formatQuantity(qty: number): string {
  return quantityFormat.format(qty);
}

// A difference with its sign: "+3", "−2", "0".
export function formatSignedQuantity(qty: number): string {
  return qty > 0 ? `+${formatQuantity(qty)}` : formatQuantity(qty);
}
