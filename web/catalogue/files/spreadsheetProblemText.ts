// The text the page shows for a spreadsheet that could not be read, in the interface language; a limit's text
// names the limit.
import { fillPlaceholders, formatNumber, translate } from '@/i18n';
import type { SpreadsheetProblem } from './spreadsheetErrors';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';

const MiB = 1024 * 1024;

export function spreadsheetProblemText(problem: SpreadsheetProblem): string {
  switch (problem) {
    case 'readFailed':
      return translate('productImport.error.readFailed', 'Не удалось прочитать файл. Проверьте формат (CSV или Excel).');
    case 'emptyFile':
      return translate('productImport.error.emptyFile', 'Файл пустой или не содержит данных');
    case 'missingColumns':
      return translate('productImport.error.missingColumns', 'В файле нет столбцов «Название» и «Цена продажи». Скачайте шаблон и заполните его.');
    case 'tooLarge':
      return fillPlaceholders(translate('productImport.error.tooLarge', 'Файл слишком большой: после распаковки больше {megabytes} МБ. Разбейте его на несколько файлов.'), {
        megabytes: SPREADSHEET_LIMITS.uncompressedBytes / MiB,
      });
    case 'tooManyRows':
      return fillPlaceholders(translate('productImport.error.tooManyRows', 'В листе больше {rows} строк. Разбейте его на несколько файлов.'), {
        rows: formatNumber(SPREADSHEET_LIMITS.rows),
      });
    case 'tooManyColumns':
      return fillPlaceholders(translate('productImport.error.tooManyColumns', 'В листе больше {columns} столбцов. Оставьте только нужные столбцы.'), {
        columns: SPREADSHEET_LIMITS.columns,
      });
    case 'tooSlow':
      return fillPlaceholders(translate('productImport.error.tooSlow', 'Файл не удалось прочитать за {seconds} с. Сохраните его заново как CSV или XLSX без лишних данных.'), {
        seconds: SPREADSHEET_LIMITS.readMs / 1000,
      });
  }
}
