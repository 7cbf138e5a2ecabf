import type { StockOperationType } from '../types';

export const DOCUMENT_PREFIXES: Readonly<Record<StockOperationType, string>> = {
  in: 'ПРХ',
  out: 'РСХ',
  transfer: 'ПРМ',
  adjustment: 'КРЦ',
  inventory: 'ИНВ',
};

// Prefix, UTC date as YYYYMMDD and the last four digits of the epoch milliseconds; not unique by design.
export function generateDocumentNumber(type: StockOperationType, now: Date = new Date()): string {
  const day = now.toISOString().slice(0, 10).replaceAll('-', '');
  const tail = String(now.getTime()).slice(-4);
  return `${DOCUMENT_PREFIXES[type]}-${day}-${tail}`;
}
