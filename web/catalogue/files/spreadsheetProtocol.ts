import type { SpreadsheetProblem } from './spreadsheetErrors';
import type { SpreadsheetTable } from './readSpreadsheetTable';

export interface SpreadsheetRequest {
  name: string;
  bytes: Uint8Array;
}

export type SpreadsheetAnswer = { ok: true; sheet: SpreadsheetTable } | { ok: false; problem: SpreadsheetProblem };
