// Money of a session: amounts kept to two decimals; the suggested price computed from whole minor units.
const MINOR = 100;

export function roundAmount(amount: number): number {
  if (!Number.isFinite(amount)) return 0;
  return Math.round(amount * MINOR + Math.sign(amount) * 1e-9) / MINOR;
}

// The proportional price of an open-ended game, ceil(elapsed / tariff minutes × tariff price), as a quotient of
// two integers: a float product would make 23 minutes of 600 per 30 minutes 461 instead of 460.
export function proportionalAmount(elapsedMinutes: number, tariffMinutes: number, tariffPrice: number): number {
  if (tariffMinutes <= 0) return 0;
  const priceMinor = Math.round(tariffPrice * MINOR);
  return Math.ceil((Math.max(0, Math.floor(elapsedMinutes)) * priceMinor) / (tariffMinutes * MINOR));
}
