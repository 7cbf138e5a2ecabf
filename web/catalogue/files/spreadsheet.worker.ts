// The spreadsheet worker: reads one file's first sheet into a table and answers once.
import { SpreadsheetReadError } from './spreadsheetErrors';
import { readSpreadsheetTable } from './readSpreadsheetTable';
import type { SpreadsheetAnswer, SpreadsheetRequest } from './spreadsheetProtocol';

self.onmessage = async ({ data }: MessageEvent<SpreadsheetRequest>) => {
  let answer: SpreadsheetAnswer;
  try {
    answer = { ok: true, sheet: await readSpreadsheetTable(data.name, data.bytes) };
  } catch (error) {
    answer = { ok: false, problem: error instanceof SpreadsheetReadError ? error.problem : 'readFailed' };
  }
  self.postMessage(answer);
};
