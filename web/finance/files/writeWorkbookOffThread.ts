import { writeWorkbook, type SheetSpec } from './writeWorkbook';

type WorkerAnswer = { buffer: ArrayBuffer } | { error: string };

// The file written in a worker; where no worker starts, its script does not load or it fails, on this thread instead.
export function writeWorkbookOffThread(sheets: readonly SheetSpec[]): Promise<ArrayBuffer> {
  let worker: Worker;
  try {
    worker = new Worker(new URL('./workbookWorker.ts', import.meta.url), { type: 'module', name: 'velmar-workbook' });
  } catch {
    return writeWorkbook(sheets);
  }
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }: MessageEvent<WorkerAnswer>) => {
      worker.terminate();
      if ('buffer' in data) resolve(data.buffer);
      else writeWorkbook(sheets).then(resolve, reject);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      writeWorkbook(sheets).then(resolve, reject);
    };
    worker.postMessage(sheets);
  });
}
