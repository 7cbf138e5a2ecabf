// Quantities are stored in the base unit; a package only changes how they are typed and shown.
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

export function splitIntoPackages(qty: number, packageSize: number): { packages: number; units: number } {
  const packages = Math.trunc(qty / packageSize);
  return { packages, units: qty - packages * packageSize };
}

// Binary remainders such as 10.1 - 10 are shown rounded; the stored quantity is not touched.
function plain(value: number): string {
  return String(Number(value.toFixed(9)) + 0);
}

export function formatPackagedQty(qty: number, item: PackagingFields, unitLabel: string): string {
  const withLabel = (value: number) => `${plain(value)} ${unitLabel}`.trim();
  if (!hasPackaging(item)) return withLabel(qty);
  const split = splitIntoPackages(qty, item.packageSize as number);
  const packages = split.packages;
  const units = Number(split.units.toFixed(9));
  const parts: string[] = [];
  if (packages !== 0) parts.push(`${plain(packages)} ${item.packageShortName}`);
  if (units !== 0 || parts.length === 0) parts.push(withLabel(units));
  return parts.join(' + ');
}
