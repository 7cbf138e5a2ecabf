import { InputError } from '@/db/inputError';
import { hasValidCheckDigit } from './barcodeFormat';
import { validatePackaging } from './packaging';
import type { ProductPatch } from '../types';

export type ProductField = 'name' | 'purchasePrice' | 'salePrice' | 'minStock' | 'packaging' | 'barcode';

export interface ProductFieldError {
  field: ProductField;
  // Dictionary key and English default of the message shown at the field.
  key: string;
  message: string;
}

const MESSAGES: Record<ProductField, [key: string, message: string]> = {
  name: ['productForm.error.name', 'Enter the product name'],
  purchasePrice: ['productForm.error.price', 'Enter a number of 0 or more'],
  salePrice: ['productForm.error.price', 'Enter a number of 0 or more'],
  minStock: ['productForm.error.price', 'Enter a number of 0 or more'],
  packaging: ['productForm.packaging.invalid', 'Fill in the packaging fields and enter a whole number greater than 1.'],
  barcode: ['productForm.error.barcode', 'The barcode check digit is wrong'],
};

const isAmount = (value: unknown) => typeof value === 'number' && Number.isFinite(value) && value >= 0;

// The problems of the fields that are present, in form order; an empty list means the values can be written.
export function validateProductFields(fields: ProductPatch): ProductFieldError[] {
  const failed: ProductField[] = [];
  if ('name' in fields && !fields.name?.trim()) failed.push('name');
  for (const field of ['purchasePrice', 'salePrice', 'minStock'] as const) {
    if (field in fields && !isAmount(fields[field])) failed.push(field);
  }
  const packagingGiven = 'packageName' in fields || 'packageShortName' in fields || 'packageSize' in fields;
  const packageSize = fields.packageSize;
  const wholeSize = packageSize === null || packageSize === undefined || Number.isInteger(packageSize);
  if (packagingGiven && (validatePackaging(fields) !== null || !wholeSize)) failed.push('packaging');
  if (fields.barcode && !hasValidCheckDigit(fields.barcode.trim())) failed.push('barcode');
  return failed.map((field) => ({ field, key: MESSAGES[field][0], message: MESSAGES[field][1] }));
}

export function assertValidProductFields(fields: ProductPatch): void {
  const problems = validateProductFields(fields);
  if (problems.length > 0) throw new InputError(problems);
}
