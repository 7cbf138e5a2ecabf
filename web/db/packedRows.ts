// Rows as the shell's SQL plugin packs them for the page (`packed: true`; src/plugins/sql/packed_rows.h): the column
// names once, then blocks of rows in ASCII only, so WebKit hands the answer over without converting it and the page
// takes it apart without parsing each value. A block is [kinds, ascii, numbers, integers, lengths, wide, cyrillic,
// blobs]: one letter a cell ("n" null, "f" number, "i" integer, "h" hundredths, "a" ASCII text, "c" Russian text,
// "p" and "q" the same but after a prefix of the text above, "w" other text, "b" blob, "r" the value of the cell
// above in the block, a number or text; a row of the same letters as the row before is the one letter "="), the "a"
// and "p" cells' text one after another, base64 of the "f" numbers (little-endian doubles), the "i" and "h" cells'
// integers (the digit 1, 2 or 4, the bytes each takes, then base64 of them as little-endian integers of that width,
// signed; "h" is the integer divided by 100), the text and blob lengths (characters, UTF-16 units for "w", bytes for
// "b", for "p" and "q" the prefix's characters first; as the integers, unsigned), then base64 of the "w" cells'
// UTF-8, of the "c" and "q" cells in windows-1251 and of the blobs' bytes.
import { rowShape, type Row } from './rowSet';

export type PackedBlock = [
  kinds: string, ascii: string, numbers: string, integers: string, lengths: string, wide: string, cyrillic: string,
  blobs: string,
];

export interface PackedRowSet {
  columns: string[];
  rows: PackedBlock[];
}

const NUMBER = 'f'.charCodeAt(0);
const INTEGER = 'i'.charCodeAt(0);
const HUNDREDTHS = 'h'.charCodeAt(0);
const ASCII = 'a'.charCodeAt(0);
const WIDE = 'w'.charCodeAt(0);
const CYRILLIC = 'c'.charCodeAt(0);
const PREFIXED_ASCII = 'p'.charCodeAt(0);
const PREFIXED_CYRILLIC = 'q'.charCodeAt(0);
const BLOB = 'b'.charCodeAt(0);
const REPEAT = 'r'.charCodeAt(0);
const SAME_ROW = '='.charCodeAt(0);

// WebKitGTK's engine decodes base64 natively from 2.48 on; older ones go through atob.
const nativeBase64 = (Uint8Array as { fromBase64?: (text: string) => Uint8Array }).fromBase64;

function base64Bytes(text: string): Uint8Array {
  if (nativeBase64) return nativeBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let at = 0; at < binary.length; at += 1) bytes[at] = binary.charCodeAt(at);
  return bytes;
}

// The integers of a section: a width digit, then base64 of them as little-endian integers of that width.
function sizedIntegers(text: string, signed: boolean): ArrayLike<number> {
  const bytes = base64Bytes(text.substring(1));
  switch (text.charAt(0)) {
    case '1':
      return signed ? new Int8Array(bytes.buffer, 0, bytes.length) : bytes;
    case '2':
      return signed ? new Int16Array(bytes.buffer, 0, bytes.length / 2) : new Uint16Array(bytes.buffer, 0, bytes.length / 2);
    case '4':
      return signed ? new Int32Array(bytes.buffer, 0, bytes.length / 4) : new Uint32Array(bytes.buffer, 0, bytes.length / 4);
  }
  throw new Error(`packed rows with integers of width "${text.charAt(0)}"`);
}

const utf8 = new TextDecoder();
const windows1251 = new TextDecoder('windows-1251');
const decoded = (decoder: TextDecoder, text: string) => (text === '' ? '' : decoder.decode(base64Bytes(text)));

// An answer that went in no parts is plain text, so the bridge hands it over without a JSON parse of all of it: the
// column names as a JSON array, then, when it has rows, a line feed, the sizes of its block's eight strings,
// separated by commas, a line feed and the seven strings one after another.
function fromText(text: string): PackedRowSet {
  const head = text.indexOf('\n');
  if (head < 0) return { columns: JSON.parse(text) as string[], rows: [] };
  const sizesEnd = text.indexOf('\n', head + 1);
  const block: string[] = [];
  let at = sizesEnd + 1;
  for (const size of text.substring(head + 1, sizesEnd).split(',')) block.push(text.substring(at, (at += Number(size))));
  return { columns: JSON.parse(text.substring(0, head)) as string[], rows: [block as PackedBlock] };
}

// The row objects callers get, as rowObjects makes them from the JSON form. Text is cut out of the block's own
// strings, so a row kept alone holds its block's text (a part's at most, about 1 MiB) until it is dropped.
export function packedRowObjects(answer: PackedRowSet | string): Row[] {
  const { columns, rows: blocks } = typeof answer === 'string' ? fromText(answer) : answer;
  const width = columns.length;
  const shape = rowShape(columns);
  const objects: Row[] = [];
  for (const [kinds, ascii, numbersText, integersText, lengthsText, wideText, cyrillicText, blobsText] of blocks) {
    const numbers = new Float64Array(base64Bytes(numbersText).buffer);
    const integers = sizedIntegers(integersText, true);
    const lengths = sizedIntegers(lengthsText, false);
    const wide = decoded(utf8, wideText);
    const cyrillic = decoded(windows1251, cyrillicText);
    const blobs = base64Bytes(blobsText);
    let cell = 0;
    let number = 0;
    let integer = 0;
    let length = 0;
    let inAscii = 0;
    let inWide = 0;
    let inCyrillic = 0;
    let inBlobs = 0;
    let rowKinds = 0;
    const above: unknown[] = new Array<unknown>(width).fill(null);
    while (width > 0 && cell < kinds.length) {
      // A row of the same letters as the last one written out reads that one's.
      let kind = rowKinds;
      if (kinds.charCodeAt(cell) === SAME_ROW) {
        cell += 1;
      } else {
        kind = rowKinds = cell;
        cell += width;
      }
      const row: Row = { ...shape };
      for (let column = 0; column < width; column += 1, kind += 1) {
        let value: unknown = null;
        switch (kinds.charCodeAt(kind)) {
          case NUMBER:
            value = numbers[number++];
            break;
          case INTEGER:
            value = integers[integer++];
            break;
          case HUNDREDTHS:
            value = integers[integer++] / 100;
            break;
          case ASCII:
            value = ascii.substring(inAscii, (inAscii += lengths[length++]));
            break;
          case CYRILLIC:
            value = cyrillic.substring(inCyrillic, (inCyrillic += lengths[length++]));
            break;
          case PREFIXED_ASCII:
            value = (above[column] as string).substring(0, lengths[length++]) + ascii.substring(inAscii, (inAscii += lengths[length++]));
            break;
          case PREFIXED_CYRILLIC:
            value = (above[column] as string).substring(0, lengths[length++]) + cyrillic.substring(inCyrillic, (inCyrillic += lengths[length++]));
            break;
          case WIDE:
            value = wide.substring(inWide, (inWide += lengths[length++]));
            break;
          case BLOB:
            value = Array.from(blobs.subarray(inBlobs, (inBlobs += lengths[length++])));
            break;
          case REPEAT:
            value = above[column];
            break;
        }
        above[column] = value;
        row[columns[column]] = value;
      }
      objects.push(row);
    }
  }
  return objects;
}
