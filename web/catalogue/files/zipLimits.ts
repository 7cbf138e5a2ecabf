// Checks a ZIP container (an XLSX workbook) against the import's limits before anything reads it in full: the
// sizes its directory declares, then each entry inflated as a stream and counted, never kept, so a directory that
// lies cannot pass either. A worksheet's declared dimension is checked as soon as its first bytes are out.
import { SpreadsheetReadError, type SpreadsheetProblem } from './spreadsheetErrors';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';

interface ZipEntry {
  name: string;
  method: number;
  compressedSize: number;
  declaredSize: number;
  localHeader: number;
}

const END_OF_DIRECTORY = 0x06054b50;
const DIRECTORY_ENTRY = 0x02014b50;
const LOCAL_HEADER = 0x04034b50;
const WORKSHEET = /^xl\/worksheets\/[^/]+\.xml$/;
// A worksheet's dimension comes before its rows, within its first few hundred bytes.
const DIMENSION_SEARCH_BYTES = 64 * 1024;

function fail(problem: SpreadsheetProblem = 'readFailed'): never {
  throw new SpreadsheetReadError(problem);
}

function readDirectory(bytes: Uint8Array): ZipEntry[] {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = -1;
  for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 0xffff); at--) {
    if (view.getUint32(at, true) === END_OF_DIRECTORY) {
      end = at;
      break;
    }
  }
  if (end < 0) fail();
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries: ZipEntry[] = [];
  for (let i = 0; i < count; i++) {
    if (at + 46 > bytes.length || view.getUint32(at, true) !== DIRECTORY_ENTRY) fail();
    const nameLength = view.getUint16(at + 28, true);
    const entry = {
      method: view.getUint16(at + 10, true),
      compressedSize: view.getUint32(at + 20, true),
      declaredSize: view.getUint32(at + 24, true),
      localHeader: view.getUint32(at + 42, true),
      name: new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength)),
    };
    entries.push(entry);
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return entries;
}

function entryData(bytes: Uint8Array, entry: ZipEntry): Uint8Array {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const at = entry.localHeader;
  if (at + 30 > bytes.length || view.getUint32(at, true) !== LOCAL_HEADER) fail();
  const start = at + 30 + view.getUint16(at + 26, true) + view.getUint16(at + 28, true);
  if (start + entry.compressedSize > bytes.length) fail();
  return bytes.subarray(start, start + entry.compressedSize);
}

// "A1:XFD1048576" or "B2": rows and columns it spans.
export function dimensionSpan(ref: string): { rows: number; columns: number } | null {
  const cells = ref.split(':').map((cell) => /^\$?([A-Z]{1,3})\$?(\d{1,7})$/.exec(cell.trim().toUpperCase()));
  if (cells.some((cell) => !cell)) return null;
  const column = (letters: string) => [...letters].reduce((n, letter) => n * 26 + letter.charCodeAt(0) - 64, 0);
  const [first, last = first] = cells as RegExpExecArray[];
  return {
    rows: Math.abs(Number(last[2]) - Number(first[2])) + 1,
    columns: Math.abs(column(last[1]) - column(first[1])) + 1,
  };
}

export function checkSpan(span: { rows: number; columns: number }): void {
  if (span.rows > SPREADSHEET_LIMITS.rows + 1) fail('tooManyRows');
  if (span.columns > SPREADSHEET_LIMITS.columns) fail('tooManyColumns');
}

function checkDeclaredDimension(head: string): void {
  const ref = /<(?:\w+:)?dimension\s+ref="([^"]+)"/.exec(head)?.[1];
  const span = ref ? dimensionSpan(ref) : null;
  if (span) checkSpan(span);
}

// Deflate expands a part at most about a thousandfold, so parts of 4 KiB keep each step's output to a few MiB.
const PART_BYTES = 4096;

function inSmallParts(data: Uint8Array): ReadableStream<BufferSource> {
  let at = 0;
  return new ReadableStream<BufferSource>({
    pull(controller) {
      if (at >= data.length) {
        controller.close();
        return;
      }
      controller.enqueue(data.slice(at, at + PART_BYTES));
      at += PART_BYTES;
    },
  });
}

// Inflates one entry, counting; stops past what its directory declared or what is left of the limit.
async function countInflated(data: Uint8Array, entry: ZipEntry, allowance: number): Promise<number> {
  const bound = Math.min(entry.declaredSize, allowance);
  const reader = inSmallParts(data).pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const head = WORKSHEET.test(entry.name) ? new TextDecoder() : null;
  let headText = '';
  let total = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return total;
      total += value.length;
      if (total > bound) fail(total > allowance ? 'tooLarge' : 'readFailed');
      if (head && headText.length < DIMENSION_SEARCH_BYTES) {
        headText += head.decode(value.subarray(0, DIMENSION_SEARCH_BYTES), { stream: true });
        checkDeclaredDimension(headText);
      }
    }
  } catch (error) {
    if (error instanceof SpreadsheetReadError) throw error;
    fail();
  } finally {
    reader.cancel().catch(() => undefined);
  }
}

export async function checkZipLimits(bytes: Uint8Array): Promise<void> {
  const entries = readDirectory(bytes);
  const declared = entries.reduce((sum, entry) => sum + entry.declaredSize, 0);
  if (declared > SPREADSHEET_LIMITS.uncompressedBytes) fail('tooLarge');
  let total = 0;
  for (const entry of entries) {
    const data = entryData(bytes, entry);
    const allowance = SPREADSHEET_LIMITS.uncompressedBytes - total;
    if (entry.method === 0) {
      if (data.length > allowance) fail('tooLarge');
      total += data.length;
      if (WORKSHEET.test(entry.name)) checkDeclaredDimension(new TextDecoder().decode(data.subarray(0, DIMENSION_SEARCH_BYTES)));
    } else if (entry.method === 8) {
      total += await countInflated(data, entry, allowance);
    } else {
      fail();
    }
  }
}
