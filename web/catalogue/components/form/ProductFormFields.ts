import type { ProductField } from '../../rules/productValidation';
import type { ProductFormState } from '../../rules/productFormState';

// What every tab of the product form is given.
export interface ProductTabProps {
  form: ProductFormState;
  update(patch: Partial<ProductFormState>): void;
  errors: Partial<Record<ProductField, string>>;
}

export const emptyToNull = (text: string) => (text.trim() === '' ? null : text);
