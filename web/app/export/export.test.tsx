import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import ExcelJS from 'exceljs';
import { jsPDF } from 'jspdf';
import { readFileSync } from 'node:fs';
import Papa from 'papaparse';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useToastStore } from '@/app/ui/toast';
import { buildCsv, csvCell, exportCsv } from './csv';
import { ExportDropdown } from './ExportDropdown';
import { exportDate, exportFileName } from './exportDate';
import { registerPdfFonts, type PdfFontPair } from './pdfFonts';
import { setCurrentLocale } from '@/i18n';
import { drawStockDocument, signatureBlockTop, stockDocumentFileName, type StockDocumentInput } from '@/stock/print/stockDocumentPdf';
import { exportTablePdf } from './tablePdf';
import { buildXlsx, columnWidths, toTextGrid } from './xlsx';

const FONT_DIR = '/usr/share/fonts/truetype/noto';
const fontBytes = (name: string) => readFileSync(`${FONT_DIR}/${name}`);

// Serves the two font files as the application does under "/assets/".
function serveFonts(status = 200, body?: (name: string) => Uint8Array) {
  return vi.fn(async (url: string) => {
    const name = String(url).replace('/assets/', '');
    return new Response(status === 200 ? ((body ?? fontBytes)(name) as unknown as BodyInit) : 'missing', { status });
  });
}

// Records what downloadBlob hands to the browser.
function captureDownloads() {
  const names: string[] = [];
  const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    names.push(this.download);
  });
  URL.createObjectURL = vi.fn(() => 'blob:velmar');
  URL.revokeObjectURL = vi.fn();
  return { names, restore: () => click.mockRestore() };
}

beforeEach(() => useToastStore.setState({ toasts: [] }));
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('CSV', () => {
  it.each<[string, string | number | null | undefined, string]>([
    ['text with a comma', 'Apples, red', '"Apples, red"'],
    ['text with quotes', 'the "best" one', '"the ""best"" one"'],
    ['null', null, ''],
    ['undefined', undefined, ''],
    ['a number', 5, '5'],
    ['a negative number', -5, '-5'],
    ['a line feed', 'a\nb', '"a\nb"'],
    ['a bare carriage return', 'a\rb', '"a\rb"'],
    ['a formula', '=SUM(A1:A9)', "'=SUM(A1:A9)"],
    ['a plus sign', '+77001234567', "'+77001234567"],
    ['a minus sign', '-2+3', "'-2+3"],
    ['an at sign', '@cmd', "'@cmd"],
    ['a leading tab', '\tx', "'\tx"],
    ['a leading carriage return', '\rx', `"'\rx"`],
    ['plain text', 'Молоко', 'Молоко'],
    ['text with a semicolon', 'x;=1+1', `"x;'=1+1"`],
    ['a formula after spaces', '  =1+1', "  '=1+1"],
    ['a formula after a no-break space', '\u00a0=1+1', "\u00a0'=1+1"],
    ['a full-width equals sign', '\uff1d1+1', "'\uff1d1+1"],
    ['a minus after a space', ' -2+3', " '-2+3"],
  ])('%s', (_name, value, expected) => {
    expect(csvCell(value)).toBe(expected);
  });

  // Cells as a spreadsheet's text import reads them with `separator`: a quote opens a quoted part only at a
  // cell's start, and a line break outside one ends the row.
  function spreadsheetCells(csv: string, separator: string): string[] {
    const cells: string[] = [];
    let at = 0;
    while (at <= csv.length) {
      let cell = '';
      if (csv[at] === '"') {
        at += 1;
        while (at < csv.length && !(csv[at] === '"' && csv[at + 1] !== '"')) {
          cell += csv[at];
          at += csv[at] === '"' ? 2 : 1;
        }
        at += 1;
      }
      while (at < csv.length && csv[at] !== separator && csv[at] !== '\n' && csv[at] !== '\r') cell += csv[at++];
      cells.push(cell);
      at += 1;
    }
    return cells;
  }

  const formulaLikeTexts = [
    '=1+1', '+1+1', '-1+1', '@SUM(A1)', '\uff1d1+1', ' =1+1', '\u00a0=1+1', '\t=1+1', '\r=1+1', 'a,=1+1',
    'a;=1+1', 'a\t=1+1', 'a =1+1', 'a\n=1+1', 'a\r\n=1+1', 'a;+1+1', 'a;-1+1', 'a;@SUM(A1)', 'a; =1+1',
    'a;\u00a0=1+1', 'a;"=1+1', 'a;""=1+1', '"=1+1"', 'a";=1+1', 'a,"b;=1+1', 'a;\uff1d1+1', 'x\t@cmd',
    '=HYPERLINK("http://127.0.0.1/";"x")', 'a;=1+1;=2+2',
  ];

  it.each([',', ';', '\t', ' '])('no cell starts a formula when the file is read with %j as the separator', (separator) => {
    expect(formulaLikeTexts).toHaveLength(29);
    const csv = buildCsv(['x', 'y'], formulaLikeTexts.map((text) => ['x', text])).slice(1);
    const cells = spreadsheetCells(csv, separator).map((cell) => cell.replace(/^[\s\u00a0]+/, ''));
    expect(cells.filter((cell) => /^[=+\-@\uff1d]/.test(cell))).toEqual([]);
  });

  it('starts with the byte-order mark, joins lines with CR LF and ends without a line break', () => {
    const text = buildCsv(['a', 'b'], [[1, 2], [3, 4]]);
    expect(text).toBe('\uFEFFa,b\r\n1,2\r\n3,4');
  });

  it('round-trips through a CSV parser', () => {
    const headers = ['Name', 'Note', 'Qty', 'Empty'];
    const rows = [
      ['Apples, red', 'the "best" one', 5, null],
      ['Line\nbreak', 'cr\ronly', -2.5, undefined],
      ['=1+1', '@x', 0, ''],
    ];
    const parsed = Papa.parse<string[]>(buildCsv(headers, rows).slice(1), { newline: '\r\n' });
    expect(parsed.errors).toEqual([]);
    expect(parsed.data).toEqual([
      headers,
      ['Apples, red', 'the "best" one', '5', ''],
      ['Line\nbreak', 'cr\ronly', '-2.5', ''],
      ["'=1+1", "'@x", '0', ''],
    ]);
  });

  it('downloads as <base>-<UTC date>.csv and says where it went', () => {
    const downloads = captureDownloads();
    exportCsv('products', ['a'], [[1]]);
    expect(downloads.names).toEqual([`products-${exportDate()}.csv`]);
    expect(useToastStore.getState().toasts[0]).toMatchObject({ type: 'success', message: `Файл «products-${exportDate()}.csv» сохранён в папку «Загрузки»` });
  });
});

describe('export date', () => {
  it.each([
    ['01:00 on the 1st in a zone east of UTC', '2026-03-01T01:00:00+05:00', 'list-2026-02-28.xlsx'],
    ['late evening west of UTC', '2026-12-31T20:00:00-05:00', 'list-2027-01-01.xlsx'],
  ])('%s', (_name, instant, fileName) => {
    expect(exportFileName('list', 'xlsx', new Date(instant))).toBe(fileName);
  });
});

describe('XLSX', () => {
  it('writes one text-only sheet named "Данные" with fitted column widths', async () => {
    const headers = ['Name', 'Price', 'Note'];
    const rows = [
      ['abc', 1234.5, null],
      ['x'.repeat(70), 7, 'ok'],
    ];
    const workbook = new ExcelJS.Workbook();
    await workbook.xlsx.load(await buildXlsx(headers, rows));
    expect(workbook.worksheets.map((s) => s.name)).toEqual(['Данные']);
    const sheet = workbook.worksheets[0];
    expect(sheet.getRow(1).values).toEqual([undefined, 'Name', 'Price', 'Note']);
    const price = sheet.getCell('B2');
    expect(price.type).toBe(ExcelJS.ValueType.String);
    expect(price.value).toBe('1234.5');
    expect(sheet.getCell('C2').value).toBe('');
    expect([1, 2, 3].map((c) => sheet.getColumn(c).width)).toEqual([50, 8, 6]);
  });

  it.each([
    ['a four-letter header over cells of 3 and 70 characters', [['Name'], ['abc'], ['x'.repeat(70)]], 50],
    ['a header longer than its cells', [['Quantity'], ['3']], 10],
    ['an empty column', [[''], ['']], 2],
  ])('column width for %s', (_name, grid, width) => {
    expect(columnWidths(grid as string[][])).toEqual([width]);
  });

  it('turns null and undefined into empty text', () => {
    expect(toTextGrid(['a', 'b', 'c'], [[null, undefined, 0]])).toEqual([
      ['a', 'b', 'c'],
      ['', '', '0'],
    ]);
  });
});

describe('PDF', () => {
  const fonts = (): PdfFontPair => ({
    normal: fontBytes('NotoSans-Regular.ttf').toString('base64'),
    bold: fontBytes('NotoSans-Bold.ttf').toString('base64'),
  });

  it.each([
    ['three Cyrillic letters, "-" and six digits', 'ПРХ-000123', 'ПРХ-000123-2026-05-04.pdf'],
    ['latin letters, digits, "-" and "_"', 'IN_2026-7', 'IN_2026-7-2026-05-04.pdf'],
    ['blanks and slashes', 'A 1/2', 'A_1_2-2026-05-04.pdf'],
    ['dots and a path', '../ПРХ.1', '___ПРХ_1-2026-05-04.pdf'],
  ])('stock document file name of %s', (_name, number, fileName) => {
    expect(stockDocumentFileName(number, new Date('2026-05-04T12:00:00Z'))).toBe(fileName);
  });

  const A4_HEIGHT = 841.89;
  it.each([
    ['a short table', 300, 336],
    ['a table ending 97 points above the bottom', A4_HEIGHT - 97, A4_HEIGHT - 61],
    ['a table ending 96 points above the bottom', A4_HEIGHT - 96, null],
    ['a table ending at the bottom', A4_HEIGHT - 20, null],
    ['a table that reports no end', undefined, A4_HEIGHT - 64],
  ])('signature block under %s', (_name, finalY, top) => {
    expect(signatureBlockTop(finalY, A4_HEIGHT)).toEqual(top === null ? null : expect.closeTo(top, 5));
  });

  async function drawn(input: StockDocumentInput) {
    const doc = new jsPDF({ orientation: 'portrait', unit: 'pt', format: 'a4' });
    registerPdfFonts(doc, fonts());
    const text = vi.spyOn(doc, 'text');
    const line = vi.spyOn(doc, 'line');
    await drawStockDocument(doc, input);
    const texts = text.mock.calls.map(([value, x, y]) => ({ value: ([] as string[]).concat(value as string).join(' '), x, y }));
    return { doc, texts, lines: line.mock.calls.map(([x1, y1, x2, y2]) => ({ x1, y1, x2, y2 })) };
  }

  const item = (i: number) => ({ name: `Товар ${i}`, qty: 2.5, price: 100, sku: i % 2 ? `SKU-${i}` : undefined });
  const baseDocument: StockDocumentInput = {
    title: 'Приход',
    documentNumber: 'IN-000001',
    date: '04.05.2026',
    organization: 'ТОО Велмар',
    warehouse: 'Основной',
    items: [item(1)],
    total: 250,
  };

  it('puts two header fields on one line and the second rule 38 points below it', async () => {
    const { texts, lines } = await drawn(baseDocument);
    const org = texts.find((t) => t.value === 'ОРГАНИЗАЦИЯ')!;
    const warehouse = texts.find((t) => t.value === 'СКЛАД')!;
    expect(org.y).toBe(warehouse.y);
    expect(org.x).toBe(40);
    const rules = lines.filter((l) => l.x1 === 40 && l.y1 === l.y2 && l.x2 > 400);
    expect(rules[1].y1 - org.y).toBe(38);
    expect(texts.find((t) => t.value.startsWith('№ '))!.value).toBe('№ IN-000001   04.05.2026');
    expect(texts.filter((t) => t.value === 'Принял' || t.value === 'Отпустил')).toHaveLength(2);
  });

  it.each([
    ['ru', ['ОРГАНИЗАЦИЯ', 'СО СКЛАДА', 'НА СКЛАД', 'Товар', 'Артикул', 'Партия', 'Кол-во', 'Цена', 'Сумма', 'Итого', 'Отпустил', 'Принял', 'подпись']],
    ['en', ['ORGANISATION', 'FROM WAREHOUSE', 'TO WAREHOUSE', 'Product', 'SKU', 'Batch', 'Qty', 'Price', 'Amount', 'Total', 'Released by', 'Received by', 'signature']],
  ] as const)('labels a transfer in the interface language (%s)', async (locale, labels) => {
    setCurrentLocale(locale);
    try {
      const { texts } = await drawn({ ...baseDocument, targetWarehouse: 'Второй' });
      const values = texts.map((t) => t.value);
      for (const label of labels) expect(values).toContain(label);
    } finally {
      setCurrentLocale('ru');
    }
  });

  it('leaves the signature block out when the table ends too close to the bottom', async () => {
    // Find an item count whose table ends within 96 points of the page bottom.
    let found = false;
    for (let count = 20; count < 60 && !found; count++) {
      const { doc, texts } = await drawn({ ...baseDocument, items: Array.from({ length: count }, (_, i) => item(i)) });
      const finalY = (doc as unknown as { lastAutoTable: { finalY: number } }).lastAutoTable.finalY;
      const pageHeight = doc.internal.pageSize.getHeight();
      const signed = texts.some((t) => t.value === 'Принял');
      expect(signed).toBe(finalY + 96 < pageHeight);
      if (!signed && doc.getNumberOfPages() === 1) found = true;
    }
    expect(found).toBe(true);
  });

  it('heads every later page with the continued title', async () => {
    const { doc, texts } = await drawn({ ...baseDocument, items: Array.from({ length: 80 }, (_, i) => item(i)) });
    expect(doc.getNumberOfPages()).toBeGreaterThan(1);
    expect(texts.filter((t) => t.value === 'Приход — № IN-000001 (продолжение)')).toHaveLength(doc.getNumberOfPages() - 1);
  });

  it('exports a table as <base>-<UTC date>.pdf with the fonts fetched once', async () => {
    const fetch = serveFonts();
    vi.stubGlobal('fetch', fetch);
    const downloads = captureDownloads();
    await exportTablePdf('stock', ['Товар', 'Кол-во'], [['Молоко', 3]]);
    await exportTablePdf('stock', ['Товар'], [['Хлеб']], 'Остатки');
    expect(downloads.names).toEqual([`stock-${exportDate()}.pdf`, `stock-${exportDate()}.pdf`]);
    expect(fetch.mock.calls.map(([url]) => url)).toEqual(['/assets/NotoSans-Regular.ttf', '/assets/NotoSans-Bold.ttf']);
  });
});

describe('PDF fonts', () => {
  it.each([
    ['an error status', serveFonts(404), /HTTP 404/],
    ['a file that is not TrueType', serveFonts(200, () => new TextEncoder().encode('<!doctype html><html></html>')), /not a TrueType/],
  ])('fail on %s and are fetched again next time', async (_name, failing, message) => {
    vi.resetModules();
    const fresh = await import('./pdfFonts');
    vi.stubGlobal('fetch', failing);
    await expect(fresh.loadPdfFonts()).rejects.toThrow(message);
    vi.stubGlobal('fetch', serveFonts());
    const pair = await fresh.loadPdfFonts();
    expect(pair.normal.length).toBeGreaterThan(1000);
  });

  it('converts large files in chunks to the same base64', async () => {
    const { bytesToBase64 } = await import('./pdfFonts');
    const bytes = new Uint8Array(fontBytes('NotoSans-Bold.ttf'));
    expect(bytesToBase64(bytes)).toBe(Buffer.from(bytes).toString('base64'));
  });
});

describe('ExportDropdown', () => {
  it('reports a failed PDF export in an alert and never says "saved"', async () => {
    vi.resetModules();
    const { ExportDropdown: FreshDropdown } = await import('./ExportDropdown');
    vi.stubGlobal('fetch', serveFonts(500));
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => {});
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const downloads = captureDownloads();
    render(<FreshDropdown filename="report" headers={['a']} rows={() => [[1]]} />);
    fireEvent.click(screen.getByRole('button', { name: /Экспорт/ }));
    fireEvent.click(screen.getByRole('menuitem', { name: /PDF/ }));
    await waitFor(() => expect(alert).toHaveBeenCalledTimes(1));
    expect(alert.mock.calls[0][0]).toMatch(/^Ошибка экспорта: .*HTTP 500/);
    expect(logged).toHaveBeenCalledWith('[ExportDropdown] export failed:', expect.any(Error));
    expect(downloads.names).toEqual([]);
    expect(useToastStore.getState().toasts).toEqual([]);
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it('calls the rows function at export time and downloads a CSV', () => {
    const downloads = captureDownloads();
    const rows = vi.fn(() => [['x']]);
    render(<ExportDropdown filename="list" headers={['a']} rows={rows} />);
    expect(rows).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: /Экспорт/ }));
    fireEvent.click(screen.getByRole('menuitem', { name: /CSV/ }));
    expect(rows).toHaveBeenCalledTimes(1);
    expect(downloads.names).toEqual([`list-${exportDate()}.csv`]);
  });
});
