import { deflateRawSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { SpreadsheetReadError } from './spreadsheetErrors';
import { SPREADSHEET_LIMITS } from './spreadsheetLimits';
import { readSpreadsheetTable } from './readSpreadsheetTable';

const MiB = 1024 * 1024;

interface Entry {
  name: string;
  content: Buffer;
  // What the directory claims the entry inflates to, when it lies.
  declaredSize?: number;
}

// A ZIP container written by hand, so an entry's declared size can differ from what it inflates to.
function zip(entries: Entry[]): Uint8Array {
  const locals: Buffer[] = [];
  const directory: Buffer[] = [];
  let offset = 0;
  for (const { name, content, declaredSize = content.length } of entries) {
    const nameBytes = Buffer.from(name);
    const data = deflateRawSync(content, { level: 1 });
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(8, 8);
    local.writeUInt32LE(data.length, 18);
    local.writeUInt32LE(declaredSize, 22);
    local.writeUInt16LE(nameBytes.length, 26);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(8, 10);
    central.writeUInt32LE(data.length, 20);
    central.writeUInt32LE(declaredSize, 24);
    central.writeUInt16LE(nameBytes.length, 28);
    central.writeUInt32LE(offset, 42);
    locals.push(local, nameBytes, data);
    directory.push(central, nameBytes);
    offset += local.length + nameBytes.length + data.length;
  }
  const centralBytes = Buffer.concat(directory);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(centralBytes.length, 12);
  end.writeUInt32LE(offset, 16);
  return new Uint8Array(Buffer.concat([...locals, centralBytes, end]));
}

const CONTENT_TYPES = Buffer.from(
  '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
);
const ROOT_RELS = Buffer.from(
  '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>',
);
const WORKBOOK = Buffer.from(
  '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>',
);
const WORKBOOK_RELS = Buffer.from(
  '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
);

// A workbook of one sheet: `dimension` as declared, `rows` of inline-text cells, `padding` bytes of blanks inside.
function workbook({ dimension, rows = [['Название', 'Цена продажи'], ['Milk', '120']], padding = 0, declaredSize }: { dimension?: string; rows?: string[][]; padding?: number; declaredSize?: number }) {
  const column = (i: number) => String.fromCharCode(65 + i);
  const rowXml = rows
    .map((cells, r) => `<row r="${r + 1}">${cells.map((text, c) => `<c r="${column(c)}${r + 1}" t="inlineStr"><is><t>${text}</t></is></c>`).join('')}</row>`)
    .join('');
  const sheet = Buffer.concat([
    Buffer.from(`<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">${dimension ? `<dimension ref="${dimension}"/>` : ''}<sheetData>`),
    Buffer.alloc(padding, ' '),
    Buffer.from(`${rowXml}</sheetData></worksheet>`),
  ]);
  return zip([
    { name: '[Content_Types].xml', content: CONTENT_TYPES },
    { name: '_rels/.rels', content: ROOT_RELS },
    { name: 'xl/workbook.xml', content: WORKBOOK },
    { name: 'xl/_rels/workbook.xml.rels', content: WORKBOOK_RELS },
    { name: 'xl/worksheets/sheet1.xml', content: sheet, declaredSize },
  ]);
}

const csv = (rows: number, columns = 2) =>
  new TextEncoder().encode(['Название,Цена продажи' + ',x'.repeat(columns - 2), ...Array.from({ length: rows }, (_, i) => `P${i},1` + ',x'.repeat(columns - 2))].join('\n'));

async function refusal(name: string, bytes: Uint8Array) {
  const started = performance.now();
  const error = await readSpreadsheetTable(name, bytes).catch((e: unknown) => e);
  return { problem: error instanceof SpreadsheetReadError ? error.problem : error, ms: performance.now() - started };
}

describe('the limits of a spreadsheet read', () => {
  it('reads a hand-written workbook within the limits', async () => {
    expect(await readSpreadsheetTable('p.xlsx', workbook({ dimension: 'A1:B2' }))).toEqual({ table: [['Название', 'Цена продажи'], ['Milk', '120']], firstRow: 1 });
  });

  it.each([
    ['a sheet that inflates past the limit (a few hundred kilobytes in the file)', workbook({ padding: SPREADSHEET_LIMITS.uncompressedBytes + MiB }), 'tooLarge'],
    ['a sheet whose directory claims 1 KiB and that inflates past the limit', workbook({ padding: SPREADSHEET_LIMITS.uncompressedBytes + MiB, declaredSize: 1024 }), 'readFailed'],
    ['a sheet declaring every column of Excel', workbook({ dimension: 'A1:XFD10' }), 'tooManyColumns'],
    ['a sheet declaring a million rows', workbook({ dimension: 'A1:C1048576' }), 'tooManyRows'],
    ['a sheet holding more rows than it declares', workbook({ dimension: 'A1:B2', rows: [['Название', 'Цена продажи'], ...Array.from({ length: SPREADSHEET_LIMITS.rows + 1 }, (_, i) => [`P${i}`, '1'])] }), 'tooManyRows'],
    ['a CSV of more rows than the limit', csv(SPREADSHEET_LIMITS.rows + 1), 'tooManyRows'],
    ['a CSV of more columns than the limit', csv(3, SPREADSHEET_LIMITS.columns + 1), 'tooManyColumns'],
  ] as const)('refuses %s naming the limit passed', async (_name, bytes, problem) => {
    const name = bytes[0] === 0x50 ? 'p.xlsx' : 'p.csv';
    expect((await refusal(name, bytes)).problem).toBe(problem);
  });

  it('refuses a bomb and a huge dimension at once, without expanding the file', async () => {
    const bomb = await refusal('p.xlsx', workbook({ padding: 256 * MiB, declaredSize: 1024 }));
    const dimension = await refusal('p.xlsx', workbook({ dimension: 'A1:XFD1048576', padding: 32 * MiB }));
    expect([bomb.problem, dimension.problem]).toEqual(['readFailed', 'tooManyRows']);
    expect(bomb.ms).toBeLessThan(1000);
    expect(dimension.ms).toBeLessThan(1000);
  });

  it('reads a CSV of exactly as many rows as the limit', async () => {
    expect((await readSpreadsheetTable('p.csv', csv(SPREADSHEET_LIMITS.rows))).table).toHaveLength(SPREADSHEET_LIMITS.rows + 1);
  });
});
