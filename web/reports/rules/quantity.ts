const quantityFormat = new Intl.NumberFormat('ru-RU', { maximumFractionDigits: 3 });

// Up to three decimals in the "ru-RU" form: 0.25 kg is "0,25".
export function formatQuantity(qty: number): string {
  return quantityFormat.format(qty);
}
