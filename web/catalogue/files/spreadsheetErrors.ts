// What reading a spreadsheet can fail with; each message is shown to the user as it is.
export const READ_FAILED = 'Не удалось прочитать файл. Проверьте формат (CSV или Excel).';
export const EMPTY_FILE = 'Файл пустой или не содержит данных';
export const MISSING_COLUMNS = 'В файле нет столбцов «Название» и «Цена продажи». Скачайте шаблон и заполните его.';

export class SpreadsheetReadError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'SpreadsheetReadError';
  }
}
