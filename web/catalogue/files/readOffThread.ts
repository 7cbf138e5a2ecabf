// Reads a spreadsheet in a worker of its own, so the page answers while a large or hostile file is read; a
// worker that takes longer than the limit is stopped.
import { SpreadsheetReadError } from './spreadsheetErrors';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';
import type { SpreadsheetTable } from './readSpreadsheetTable';
import type { SpreadsheetAnswer, SpreadsheetRequest } from './spreadsheetProtocol';

export function readSpreadsheetOffThread(name: string, bytes: Uint8Array): Promise<SpreadsheetTable> {
  const worker = new Worker(new URL('./spreadsheet.worker.ts', import.meta.url), { type: 'module', name: 'velmar-spreadsheet' });
  return new Promise<SpreadsheetTable>((resolve, reject) => {
    const timer = setTimeout(() => reject(new SpreadsheetReadError('tooSlow')), SPREADSHEET_LIMITS.readMs);
    worker.onmessage = ({ data }: MessageEvent<SpreadsheetAnswer>) => {
      clearTimeout(timer);
      if (data.ok) resolve(data.sheet);
      else reject(new SpreadsheetReadError(data.problem));
    };
    // A worker that died (out of memory, say) read nothing.
    worker.onerror = () => {
      clearTimeout(timer);
      reject(new SpreadsheetReadError('readFailed'));
    };
    worker.postMessage({ name, bytes } satisfies SpreadsheetRequest, [bytes.buffer]);
  }).finally(() => worker.terminate());
}
