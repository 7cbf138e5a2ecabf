// What the till and the stock documents take as a quantity or an amount. Quantities are kept to thousandths
// (grams, millilitres) and below a million per line; prices and amounts below a billion, so every sum stays exact
// in minor units.
export const QTY_STEP = 0.001;
export const QTY_MAX = 1_000_000;
export const AMOUNT_MAX = 1_000_000_000;

const isNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
export const inThousandths = (qty: number) => Math.abs(qty * 1000 - Math.round(qty * 1000)) < 1e-6;

export const isQuantity = (qty: unknown): qty is number => isNumber(qty) && qty >= QTY_STEP && qty < QTY_MAX && inThousandths(qty);
export const isAmount = (amount: unknown): amount is number => isNumber(amount) && amount >= 0 && amount < AMOUNT_MAX;
