import { exportCsv } from '@/app/export';

// The same Russian texts in every interface language.
export const IMPORT_TEMPLATE_HEADERS = [
  'Название*',
  'SKU',
  'Штрихкод',
  'Описание',
  'Категория',
  'Единица (шт/кг/г/л/м/кор/уп)',
  'Цена закупки',
  'Цена продажи*',
  'Мин. остаток',
] as const;

// The sample barcode carries a valid EAN-13 check digit, so the template imports as it is.
export const IMPORT_TEMPLATE_ROWS = [
  ['Молоко 1л', 'MLK-0001', '4600123456782', 'Свежее молоко', 'Молочные', 'шт', '80', '120', '10'],
  ['Хлеб белый', 'BRD-0001', '', 'Нарезной', 'Выпечка', 'шт', '35', '65', '5'],
] as const;

export function downloadImportTemplate(): void {
  exportCsv('import-template', [...IMPORT_TEMPLATE_HEADERS], IMPORT_TEMPLATE_ROWS);
}
