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
