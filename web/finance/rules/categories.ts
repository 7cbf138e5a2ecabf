import type { FinanceCategory, FinanceTransactionType } from '../types';

// Each list's first entry is the default category of a new record of that type.
export const INCOME_CATEGORIES: readonly FinanceCategory[] = [
  { value: 'sales', label: 'Продажи' },
  { value: 'service', label: 'Услуги' },
  { value: 'return', label: 'Возвраты' },
  { value: 'other_income', label: 'Прочие доходы' },
];

export const EXPENSE_CATEGORIES: readonly FinanceCategory[] = [
  { value: 'purchase', label: 'Закупки' },
  { value: 'rent', label: 'Аренда' },
  { value: 'salary', label: 'Зарплата' },
  { value: 'logistics', label: 'Логистика' },
  { value: 'marketing', label: 'Маркетинг' },
  { value: 'utilities', label: 'Коммунальные' },
  { value: 'taxes', label: 'Налоги' },
  { value: 'other_expense', label: 'Прочие расходы' },
];

export const categoriesOf = (type: FinanceTransactionType): readonly FinanceCategory[] =>
  type === 'income' ? INCOME_CATEGORIES : EXPENSE_CATEGORIES;

const CATEGORY_KEYS: Readonly<Record<string, string>> = {
  sales: 'sales',
  service: 'service',
  return: 'return',
  other_income: 'otherIncome',
  purchase: 'purchase',
  rent: 'rent',
  salary: 'salary',
  logistics: 'logistics',
  marketing: 'marketing',
  utilities: 'utilities',
  taxes: 'taxes',
  other_expense: 'otherExpense',
};

// The dictionary key of a stored category; null for one outside the lists, which is shown as stored.
export const categoryLabelKey = (category: string): string | null =>
  Object.hasOwn(CATEGORY_KEYS, category) ? `finance.category.${CATEGORY_KEYS[category]}` : null;
