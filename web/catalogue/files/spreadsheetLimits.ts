// How much of a spreadsheet the import reads. A file past a limit is refused with a message that names it,
// before its contents are expanded in full.
export const SPREADSHEET_LIMITS = {
  // The file's contents after decompression (a CSV or XLS file is its own size).
  uncompressedBytes: 64 * 1024 * 1024,
  rows: 50_000,
  columns: 256,
  // A worker that has not answered by then is stopped.
  readMs: 60_000,
};

const MiB = 1024 * 1024;

export const TOO_LARGE = `Файл слишком большой: после распаковки больше ${SPREADSHEET_LIMITS.uncompressedBytes / MiB} МБ. Разбейте его на несколько файлов.`;
export const TOO_MANY_ROWS = `В листе больше ${SPREADSHEET_LIMITS.rows.toLocaleString('ru-RU')} строк. Разбейте его на несколько файлов.`;
export const TOO_MANY_COLUMNS = `В листе больше ${SPREADSHEET_LIMITS.columns} столбцов. Оставьте только нужные столбцы.`;
export const TOO_SLOW = `Файл не удалось прочитать за ${SPREADSHEET_LIMITS.readMs / 1000} с. Сохраните его заново как CSV или XLSX без лишних данных.`;
