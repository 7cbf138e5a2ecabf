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
