export { downloadBlob } from './downloadBlob';
export { exportDate, exportFileName } from './exportDate';
export { exportCsv, buildCsv, csvCell } from './csv';
export { exportXlsx, buildXlsx, XLSX_SHEET_NAME } from './xlsx';
export { exportTablePdf } from './tablePdf';
export { ExportDropdown, EXPORT_FORMATS, type ExportDropdownProps } from './ExportDropdown';
export type { CellValue, TableRows } from './types';
export { escapeHtml } from './escapeHtml';
export { printableHtml, printPage } from './printPage';
