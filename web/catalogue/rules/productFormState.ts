import { emptyCustomFields } from './customFields';
import type { Product, ProductInput } from '../types';

export type ProductFormState = ProductInput;

export function emptyProductForm(businessId: string): ProductFormState {
  return {
    businessId,
    name: '',
    sku: '',
    barcode: null,
    categoryId: null,
    unitId: 'unit_pcs',
    packageName: null,
    packageShortName: null,
    packageSize: null,
    purchasePrice: 0,
    salePrice: 0,
    minStock: 0,
    description: null,
    photoUrl: null,
    images: [],
    videoUrl: null,
    isActive: true,
    tags: [],
    customFields: emptyCustomFields(),
    parentId: null,
    variantLabel: null,
  };
}

export function formFromProduct(product: Product): ProductFormState {
  return {
    businessId: product.businessId,
    name: product.name,
    sku: product.sku,
    barcode: product.barcode,
    categoryId: product.categoryId,
    unitId: product.unitId,
    packageName: product.packageName,
    packageShortName: product.packageShortName,
    packageSize: product.packageSize,
    purchasePrice: product.purchasePrice,
    salePrice: product.salePrice,
    minStock: product.minStock,
    description: product.description,
    photoUrl: product.photoUrl,
    images: [...product.images],
    videoUrl: product.videoUrl,
    isActive: product.isActive,
    tags: [...product.tags],
    customFields: product.customFields,
    parentId: product.parentId,
    variantLabel: product.variantLabel,
  };
}

// Gallery changes alone do not count as unsaved.
export function isFormDirty(form: ProductFormState, baseline: ProductFormState): boolean {
  return JSON.stringify({ ...form, images: [] }) !== JSON.stringify({ ...baseline, images: [] });
}

export function hasAnyPackagingField(form: Pick<ProductFormState, 'packageName' | 'packageShortName' | 'packageSize'>): boolean {
  return Boolean(form.packageName?.trim() || form.packageShortName?.trim() || (form.packageSize !== null && form.packageSize !== undefined));
}
