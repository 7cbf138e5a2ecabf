// The catalogue's records as its repositories take and return them.
import type { CustomFields } from './rules/customFields';

export interface Product {
  id: string;
  businessId: string;
  name: string;
  sku: string;
  barcode: string | null;
  categoryId: string | null;
  unitId: string;
  packageName: string | null;
  packageShortName: string | null;
  packageSize: number | null;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
  description: string | null;
  photoUrl: string | null;
  images: string[];
  videoUrl: string | null;
  isActive: boolean;
  tags: string[];
  customFields: CustomFields;
  parentId: string | null;
  variantLabel: string | null;
  createdAt: string;
  updatedAt: string;
  // Sum over every warehouse; absent where the read does not compute it.
  totalStock?: number;
  variantCount: number;
}

export interface ProductInput {
  businessId: string;
  name: string;
  sku: string;
  barcode?: string | null;
  categoryId?: string | null;
  unitId: string;
  packageName?: string | null;
  packageShortName?: string | null;
  packageSize?: number | null;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
  description?: string | null;
  photoUrl?: string | null;
  images?: string[];
  videoUrl?: string | null;
  isActive: boolean;
  tags?: string[];
  customFields?: CustomFields;
  parentId?: string | null;
  variantLabel?: string | null;
}

export type ProductPatch = Partial<Omit<ProductInput, 'businessId' | 'parentId'>>;

export interface VariantInput {
  variantLabel: string;
  sku: string;
  barcode: string | null;
  purchasePrice: number;
  salePrice: number;
  minStock?: number;
}

export interface ListProductsOptions {
  includeVariants?: boolean;
  activeOnly?: boolean;
  search?: string;
  categoryId?: string | null;
}

export const CUSTOM_ATTRIBUTE_TYPES = [
  'text', 'number', 'email', 'date', 'textarea', 'select', 'choice', 'multi_select', 'image', 'file', 'relation',
] as const;

export type CustomAttributeType = (typeof CUSTOM_ATTRIBUTE_TYPES)[number];

// The Russian label is also the text shown when the dictionary has none.
export const ATTRIBUTE_TYPE_LABELS: Readonly<Record<CustomAttributeType, string>> = {
  text: 'Текст',
  number: 'Число',
  email: 'Email',
  date: 'Дата',
  textarea: 'Многострочный текст',
  select: 'Выпадающий список',
  choice: 'Выбор (radio)',
  multi_select: 'Множественный выбор',
  image: 'Изображение (URL)',
  file: 'Файл',
  relation: 'Связь',
};

export function typeTakesOptions(type: string): boolean {
  return type === 'select' || type === 'choice' || type === 'multi_select';
}

export interface CustomAttribute {
  id: number;
  name: string;
  title: string;
  placeholder: string;
  type: CustomAttributeType;
  values: string[] | null;
  required: boolean;
  searchable: boolean;
  modifiable: boolean;
  parentId: number | null;
  parentValue: string | null;
  parentType: string | null;
  groupId: number | null;
  sortOrder: number;
  createdAt: string;
  updatedAt: string;
}

export interface CustomAttributeGroup {
  id: number;
  name: string;
  modelId: string;
  model: string;
  isRequired: boolean;
  isFilterable: boolean;
  isSearchable: boolean;
  isConfigurable: boolean;
  uiType: string;
  params: unknown;
  sortOrder: number;
  createdAt: string;
  updatedAt: string;
  attributes: CustomAttribute[];
}

export interface AttributeGroupInput {
  name: string;
  modelId: string;
  model?: string;
  isRequired?: boolean;
  isFilterable?: boolean;
  isSearchable?: boolean;
  isConfigurable?: boolean;
  uiType?: string;
  sortOrder?: number;
}

export type AttributeGroupPatch = Partial<Pick<AttributeGroupInput, 'name' | 'isRequired' | 'isFilterable' | 'isSearchable' | 'isConfigurable' | 'uiType'>>;

export interface AttributeInput {
  name: string;
  title: string;
  placeholder?: string;
  type: CustomAttributeType;
  values?: string[] | null;
  required?: boolean;
  searchable?: boolean;
  modifiable?: boolean;
  parentId?: number | null;
  parentValue?: string | null;
  parentType?: string | null;
  groupId: number;
  sortOrder?: number;
}

export type AttributePatch = Partial<Omit<AttributeInput, 'groupId' | 'parentType'>>;
