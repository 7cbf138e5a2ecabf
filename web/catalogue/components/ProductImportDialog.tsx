import { AlertTriangle, CircleX, FileSpreadsheet } from 'lucide-react';
import { useRef, useState } from 'react';
import { Button, Modal } from '@/app/ui';
import { InputError } from '@/db/inputError';
import { formatNumber, formatQuantity, useTranslate } from '@/i18n';
import type { Category } from '../repositories/categoryRepository';
import type { Unit } from '../rules/unitLabels';
import { downloadImportTemplate } from '../files/importTemplate';
import { readProductSpreadsheet, type ImportRow } from '../files/readProductSpreadsheet';
import { spreadsheetProblemText } from '../files/spreadsheetProblemText';
import { useProductImport } from '../hooks/useProductImport';

export interface ProductImportDialogProps {
  open: boolean;
  onClose(): void;
  onDone(): void;
  businessId: string;
  categories: readonly Category[];
  units: readonly Unit[];
}

const PREVIEW_ROWS = 5;

export function ProductImportDialog({ open, onClose, onDone, businessId, categories, units }: ProductImportDialogProps) {
  const t = useTranslate();
  const input = useRef<HTMLInputElement>(null);
  const [rows, setRows] = useState<ImportRow[] | null>(null);
  const [message, setMessage] = useState('');
  const [reading, setReading] = useState(false);
  const { results, progress, run: importRows, clear } = useProductImport({ businessId, categories, units }, onDone);

  const reset = () => {
    setRows(null);
    clear();
    setMessage('');
    if (input.current) input.current.value = '';
  };
  const close = () => {
    if (progress) return;
    reset();
    onClose();
  };
  const read = async (file: File | undefined) => {
    if (!file) return;
    setMessage('');
    setReading(true);
    try {
      setRows(await readProductSpreadsheet(file));
      clear();
    } catch (error) {
      setMessage(error instanceof InputError ? error.message : spreadsheetProblemText('readFailed'));
    } finally {
      setReading(false);
    }
  };
  const run = async () => {
    if (rows) await importRows(rows);
  };

  const okCount = results?.filter((r) => r.status === 'ok').length ?? 0;
  const problems = results?.filter((r) => r.status !== 'ok') ?? [];
  return (
    <Modal
      open={open}
      onClose={close}
      size="lg"
      title={t('productImport.title', 'Import products from CSV')}
      description={t('productImport.uploadSpreadsheetDescription', 'Upload a CSV or Excel file with products')}
    >
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center justify-between gap-3 rounded-lg bg-subtle p-3">
          <div>
            <p className="text-[13px] font-medium text-fg">{t('productImport.fillTemplate', 'Template to fill in')}</p>
            <p className="text-[12px] text-fg-secondary">{t('productImport.fillTemplateDescription', 'Download it, fill it in, and upload it back')}</p>
          </div>
          <Button size="sm" variant="secondary" onClick={downloadImportTemplate}>
            {t('productImport.downloadTemplate', 'Download template')}
          </Button>
        </div>

        {!rows && !results && (
          <div
            role="button"
            tabIndex={0}
            data-testid="import-dropzone"
            className="flex cursor-pointer flex-col items-center gap-2 rounded-xl border-2 border-dashed border-line p-8 text-center hover:border-primary"
            onClick={() => input.current?.click()}
            onKeyDown={(e) => {
              if (e.key === 'Enter' || e.key === ' ') input.current?.click();
            }}
            onDragOver={(e) => e.preventDefault()}
            onDrop={(e) => {
              e.preventDefault();
              void read(e.dataTransfer.files[0]);
            }}
          >
            <FileSpreadsheet aria-hidden className="size-8 text-fg-tertiary" />
            <p className="text-[14px] font-medium text-fg">{t('productImport.dropSpreadsheetTitle', 'Click or drop a file')}</p>
            <p className="text-[12px] text-fg-secondary">{t('productImport.spreadsheetFormats', 'CSV, XLS, and XLSX are supported')}</p>
            {reading && <p className="text-[12px] text-fg-secondary">…</p>}
            {message && (
              <p role="alert" className="text-[13px] text-error-text">
                {message}
              </p>
            )}
            <input
              ref={input}
              type="file"
              accept=".csv,.xls,.xlsx"
              className="hidden"
              data-testid="import-file"
              onChange={(e) => void read(e.target.files?.[0])}
            />
          </div>
        )}

        {rows && !results && (
          <div className="flex flex-col gap-3">
            <p className="text-[13px] text-fg">
              {t('productImport.foundProducts', 'Products found:')} <strong>{rows.length}</strong> {t('productImport.previewFirstFive', '— Preview (first 5):')}
            </p>
            <div className="overflow-x-auto rounded-lg border border-line">
              <table className="w-full text-[12px]" data-testid="import-preview">
                <thead className="bg-subtle text-left text-fg-secondary">
                  <tr>
                    <th className="px-2 py-1.5">{t('products.export.name', 'Name')}</th>
                    <th className="px-2 py-1.5">{t('products.export.sku', 'SKU')}</th>
                    <th className="px-2 py-1.5">{t('products.export.barcode', 'Barcode')}</th>
                    <th className="px-2 py-1.5">{t('products.export.category', 'Category')}</th>
                    <th className="px-2 py-1.5">{t('products.export.unit', 'Unit')}</th>
                    <th className="px-2 py-1.5 text-right">{t('productImport.preview.purchase', 'Purchase')}</th>
                    <th className="px-2 py-1.5 text-right">{t('productImport.preview.sale', 'Sale')}</th>
                  </tr>
                </thead>
                <tbody>
                  {rows.slice(0, PREVIEW_ROWS).map((row) => (
                    <tr key={row.row} className="border-t border-line">
                      <td className="px-2 py-1.5 text-fg">{row.name}</td>
                      <td className="px-2 py-1.5">{row.sku || '—'}</td>
                      <td className="px-2 py-1.5">{row.barcode || '—'}</td>
                      <td className="px-2 py-1.5">{row.categoryName || '—'}</td>
                      <td className="px-2 py-1.5">{row.unitShortName}</td>
                      <td className="px-2 py-1.5 text-right tabular-nums">{Number.isNaN(row.purchasePrice) ? '?' : formatQuantity(row.purchasePrice)}</td>
                      <td className="px-2 py-1.5 text-right tabular-nums">{Number.isNaN(row.salePrice) ? '?' : formatQuantity(row.salePrice)}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
            {rows.length > PREVIEW_ROWS && (
              <p className="text-[12px] text-fg-secondary">
                {t('productImport.moreRows', '... and')} {rows.length - PREVIEW_ROWS} {t('productImport.rows', 'rows')}
              </p>
            )}
            {progress && (
              <progress className="w-full" max={progress.total} value={progress.done} aria-label={t('productImport.importCount', 'Import')} />
            )}
            <div className="flex flex-wrap justify-end gap-2">
              <Button variant="ghost" disabled={progress !== null} onClick={reset}>
                {t('productImport.chooseAnotherFile', 'Choose another file')}
              </Button>
              <Button loading={progress !== null} onClick={() => void run()}>
                {t('productImport.importCount', 'Import')} {rows.length} {t('productImport.items', 'products')}
              </Button>
            </div>
          </div>
        )}

        {results && (
          <div className="flex flex-col gap-3">
            <div className="grid grid-cols-2 gap-3">
              <div className="rounded-lg bg-success-subtle p-3 text-success-text" data-testid="import-added">
                <p className="text-[12px]">{t('productImport.added', 'Added')}</p>
                <p className="text-[20px] font-semibold">{formatNumber(okCount)}</p>
              </div>
              {problems.length > 0 && (
                <div className="rounded-lg bg-warning-subtle p-3 text-warning-text" data-testid="import-problems">
                  <p className="text-[12px]">{t('productImport.skippedOrErrors', 'Skipped / errors')}</p>
                  <p className="text-[20px] font-semibold">{formatNumber(problems.length)}</p>
                </div>
              )}
            </div>
            {problems.length > 0 && (
              <ul className="max-h-60 overflow-y-auto rounded-lg border border-line text-[13px]">
                {problems.map((r) => (
                  <li key={r.row} className="flex items-start gap-2 border-b border-line-subtle p-2 last:border-b-0">
                    {r.status === 'error' ? (
                      <CircleX aria-hidden className="mt-0.5 size-4 shrink-0 text-error" />
                    ) : (
                      <AlertTriangle aria-hidden className="mt-0.5 size-4 shrink-0 text-warning" />
                    )}
                    <span>
                      {t('productImport.row', 'Row')} {r.row}: <strong>{r.name}</strong> — {r.reason}
                    </span>
                  </li>
                ))}
              </ul>
            )}
            <div className="flex justify-end gap-2">
              <Button variant="ghost" onClick={reset}>
                {t('productImport.importMore', 'Import more')}
              </Button>
              <Button onClick={close}>{t('productImport.doneButton', 'Done')}</Button>
            </div>
          </div>
        )}
      </div>
    </Modal>
  );
}
