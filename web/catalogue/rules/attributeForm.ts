import { typeTakesOptions, type CustomAttribute, type CustomAttributeType } from '../types';

// What the attribute form holds while it is open.
export interface AttributeFormState {
  title: string;
  name: string;
  type: CustomAttributeType;
  placeholder: string;
  options: string[];
  required: boolean;
  searchable: boolean;
}

// What a save hands over; the group is added by the caller when creating.
export type AttributeFormData = Pick<CustomAttribute, 'name' | 'title' | 'placeholder' | 'type' | 'values' | 'required' | 'searchable'>;

export const EMPTY_ATTRIBUTE_FORM: AttributeFormState = {
  title: '',
  name: '',
  type: 'text',
  placeholder: '',
  options: [],
  required: false,
  searchable: false,
};

const MAX_NAME_LENGTH = 50;

// Typed text as a system name: lower case, only a-z, 0-9 and "_".
export function cleanSystemName(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9_]/g, '');
}

// The system name a title proposes while an attribute is created.
export function systemNameFromTitle(title: string): string {
  return cleanSystemName(title.toLowerCase().replace(/\s+/g, '_')).slice(0, MAX_NAME_LENGTH);
}

export function attributeFormFrom(attribute: CustomAttribute | null): AttributeFormState {
  if (!attribute) return EMPTY_ATTRIBUTE_FORM;
  return {
    title: attribute.title,
    name: attribute.name,
    type: attribute.type,
    placeholder: attribute.placeholder,
    options: attribute.values ?? [],
    required: attribute.required,
    searchable: attribute.searchable,
  };
}

// Trimmed, and only when it is neither empty nor listed already.
export function withOption(options: readonly string[], text: string): string[] {
  const option = text.trim();
  return option === '' || options.includes(option) ? [...options] : [...options, option];
}

// Null while the title or the system name is blank.
export function attributeFormData(form: AttributeFormState): AttributeFormData | null {
  const title = form.title.trim();
  const name = form.name.trim();
  if (title === '' || name === '') return null;
  return {
    name,
    title,
    placeholder: form.placeholder.trim(),
    type: form.type,
    values: typeTakesOptions(form.type) && form.options.length > 0 ? [...form.options] : null,
    required: form.required,
    searchable: form.searchable,
  };
}
