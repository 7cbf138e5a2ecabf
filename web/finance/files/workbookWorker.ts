/// <reference lib="webworker" />
// Writes the finance workbook off the page's thread; answers the file or the error's text.
import { writeWorkbook, type SheetSpec } from './writeWorkbook';

declare const self: DedicatedWorkerGlobalScope;

self.onmessage = async ({ data }: MessageEvent<SheetSpec[]>) => {
  try {
    const buffer = await writeWorkbook(data);
    self.postMessage({ buffer }, [buffer]);
  } catch (error) {
    self.postMessage({ error: error instanceof Error ? error.message : String(error) });
  }
};
