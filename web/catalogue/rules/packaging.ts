// Quantities are stored in the base unit; a package only changes how they are typed and shown.
import { roundQuantity } from '@/app/money';
import { formatQuantity } from '@/i18n';

export interface PackagingFields {
  packageName?: string | null;
  packageShortName?: string | null;
  packageSize?: number | null;
}

const isBlank = (text: string | null | undefined) => !text || text.trim() === '';

function isPackageSize(size: unknown): size is number {
  return typeof size === 'number' && Number.isFinite(size) && size > 1;
}

export function hasPackaging(item: PackagingFields): boolean {
  return !isBlank(item.packageName) && !isBlank(item.packageShortName) && isPackageSize(item.packageSize);
}

// null when valid or when no packaging is set; the reason is for logs, screens show their own text.
export function validatePackaging(item: PackagingFields): string | null {
  const sizeAbsent = item.packageSize === null || item.packageSize === undefined;
  if (isBlank(item.packageName) && isBlank(item.packageShortName) && sizeAbsent) return null;
  if (isBlank(item.packageName) || isBlank(item.packageShortName)) return 'Packaging name and short name are required';
  if (!isPackageSize(item.packageSize)) return 'Package size must be a number greater than 1';
  return null;
}

export function toBaseQty(packages: number, units: number, packageSize: number): number {
  return packages * packageSize + units;
}

// The units beyond whole packages are kept in thousandths, so 10.1 in packs of 10 leaves 0.1, not 0.0999....
export function splitIntoPackages(qty: number, packageSize: number): { packages: number; units: number } {
  const packages = Math.trunc(qty / packageSize);
  return { packages, units: roundQuantity(qty - packages * packageSize) };
}

export function formatPackagedQty(qty: number, item: PackagingFields, unitLabel: string): string {
  const withLabel = (value: number) => `${formatQuantity(value)} ${unitLabel}`.trim();
  if (!hasPackaging(item)) return withLabel(qty);
  const { packages, units } = splitIntoPackages(qty, item.packageSize as number);
  const parts: string[] = [];
  if (packages !== 0) parts.push(`${formatQuantity(packages)} ${item.packageShortName}`);
  if (units !== 0 || parts.length === 0) parts.push(withLabel(units));
  return parts.join(' + ');
}
