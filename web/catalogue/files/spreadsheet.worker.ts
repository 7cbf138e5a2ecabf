// The spreadsheet worker: reads one file's first sheet into a table and answers once.
import { READ_FAILED, SpreadsheetReadError } from './spreadsheetErrors';
import { readSpreadsheetTable } from './readSpreadsheetTable';
import type { SpreadsheetAnswer, SpreadsheetRequest } from './spreadsheetProtocol';

self.onmessage = async ({ data }: MessageEvent<SpreadsheetRequest>) => {
  let answer: SpreadsheetAnswer;
  try {
    answer = { ok: true, sheet: await readSpreadsheetTable(data.name, data.bytes) };
  } catch (error) {
    answer = { ok: false, message: error instanceof SpreadsheetReadError ? error.message : READ_FAILED };
  }
  self.postMessage(answer);
};
