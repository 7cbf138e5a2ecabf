import type { ReadResult } from 'zxing-wasm/reader';
import readerWasmUrl from 'zxing-wasm/reader/zxing_reader.wasm?url';

type Reader = typeof import('zxing-wasm/reader');
let reader: Promise<Reader> | undefined;

// Loaded on the first frame; its WebAssembly comes from our own build, never from a remote host.
function loadReader(): Promise<Reader> {
  reader ??= import('zxing-wasm/reader').then((module) => {
    module.prepareZXingModule({
      overrides: { locateFile: (path: string, prefix: string) => (path.endsWith('.wasm') ? readerWasmUrl : prefix + path) },
      fireImmediately: false,
    });
    return module;
  });
  return reader;
}

// Not found, checksum and format errors mean "no code in this frame"; other errors reach the caller.
const NO_CODE_ERRORS = /^(NotFound|Checksum|Format)/i;

export function codeInFrame(results: readonly ReadResult[]): string | null {
  for (const result of results) {
    if (result.isValid && result.text) return result.text;
    if (result.error && !NO_CODE_ERRORS.test(result.error.trim())) throw new Error(result.error);
  }
  return null;
}

// Every symbology the decoder knows.
export async function decodeFrame(frame: ImageData): Promise<string | null> {
  const { readBarcodes } = await loadReader();
  return codeInFrame(await readBarcodes(frame, { formats: [], tryHarder: true, maxNumberOfSymbols: 1 }));
}
