import { formatMoney, formatNumber } from '@/i18n';
import { formatPackagedQty } from './packaging';
import { type Product } from '../types';
import { markupPercent } from './productFigures';
import { localizeUnit, type Unit } from './unitLabels';

export function unitShortFor(product: Pick<Product, 'unitId'>, units: readonly Unit[]): string {
  const unit = units.find((u) => u.id === product.unitId);
  return unit ? localizeUnit(unit).shortName : product.unitId;
}

export function stockText(product: Product, units: readonly Unit[]): string {
  return formatPackagedQty(product.totalStock ?? 0, product, unitShortFor(product, units));
}

// The sale price and, when there is one, the markup: "1 200 ₸ +50,0%".
export function priceText(product: Product): { price: string; markup: string | null } {
  const markup = markupPercent(product);
  return { price: formatMoney(product.salePrice), markup: markup > 0 ? `+${formatNumber(markup, 1)}%` : null };
}
