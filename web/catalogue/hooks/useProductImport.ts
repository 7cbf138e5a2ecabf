import { useState } from 'react';
import { importProducts, type ImportContext, type ImportResult } from '../repositories/importProducts';
import type { ImportRow } from '../files/readProductSpreadsheet';

export interface ImportProgress {
  done: number;
  total: number;
}

// Writes the rows read from a spreadsheet, with the progress while it runs and each row's result after it.
export function useProductImport(context: ImportContext, onDone: () => void) {
  const [results, setResults] = useState<ImportResult[] | null>(null);
  const [progress, setProgress] = useState<ImportProgress | null>(null);

  const run = async (rows: readonly ImportRow[]) => {
    if (progress) return;
    setProgress({ done: 0, total: rows.length });
    try {
      const outcome = await importProducts(rows, context, (done, total) => setProgress({ done, total }));
      setResults(outcome);
      if (outcome.some((r) => r.status === 'ok')) onDone();
    } finally {
      setProgress(null);
    }
  };

  return { results, progress, run, clear: () => setResults(null) };
}
