// The suggested price of an open-ended game, computed from whole minor units.
import { toMinor } from '@/app/money';

// ceil(elapsed / tariff minutes × tariff price) as a quotient of two integers: a float product would make
// 23 minutes of 600 per 30 minutes 461 instead of 460.
export function proportionalAmount(elapsedMinutes: number, tariffMinutes: number, tariffPrice: number): number {
  if (tariffMinutes <= 0) return 0;
  const priceMinor = Number(toMinor(tariffPrice));
  return Math.ceil((Math.max(0, Math.floor(elapsedMinutes)) * priceMinor) / (tariffMinutes * 100));
}
