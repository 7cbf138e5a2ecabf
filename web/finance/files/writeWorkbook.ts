// Writes sheets of cells into an XLSX file. Depends on the spreadsheet library only, so a worker can run it.
export type Cell = string | number;

export interface SheetSpec {
  name: string;
  widths: number[];
  rows: Cell[][];
}

const SHEET_NAME_LIMIT = 31;

// Spreadsheets refuse these characters and names longer than 31 characters; a repeated name gets a number.
export function sheetName(text: string, taken: ReadonlySet<string>): string {
  const base = text.replace(/[[\]:*?/\\]/g, ' ').replace(/^'+|'+$/g, '').trim().slice(0, SHEET_NAME_LIMIT).trim() || 'Sheet';
  let name = base;
  for (let n = 2; taken.has(name.toLowerCase()); n += 1) name = `${base.slice(0, SHEET_NAME_LIMIT - String(n).length - 1)} ${n}`;
  return name;
}

export async function writeWorkbook(sheets: readonly SheetSpec[]): Promise<ArrayBuffer> {
  // The spreadsheet library loads on first use.
  const { default: ExcelJS } = await import('exceljs');
  const workbook = new ExcelJS.Workbook();
  const taken = new Set<string>();
  for (const content of sheets) {
    const name = sheetName(content.name, taken);
    taken.add(name.toLowerCase());
    const sheet = workbook.addWorksheet(name);
    sheet.columns = content.widths.map((width) => ({ width }));
    sheet.addRows(content.rows);
  }
  // The library answers a byte view (a Buffer in Node); its copy owns a buffer of exactly the file.
  return new Uint8Array(await workbook.xlsx.writeBuffer()).buffer;
}
