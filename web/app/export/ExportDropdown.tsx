import { ChevronDown, Download } from 'lucide-react';
import { Button } from '@/app/ui/Button';
import { classNames } from '@/app/ui/classNames';
import { usePopover } from '@/app/ui/usePopover';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { exportCsv } from './csv';
import { exportTablePdf } from './tablePdf';
import type { TableRows } from './types';
import { exportXlsx } from './xlsx';

export const EXPORT_FORMATS = [
  { key: 'csv', label: 'CSV', extension: '.csv', mark: '📄' },
  { key: 'xlsx', label: 'Excel (XLSX)', extension: '.xlsx', mark: '📊' },
  { key: 'pdf', label: 'PDF', extension: '.pdf', mark: '📑' },
] as const;

export type ExportFormat = (typeof EXPORT_FORMATS)[number]['key'];

export interface ExportDropdownProps {
  filename: string;
  title?: string;
  headers: string[];
  rows: () => TableRows;
  className?: string;
}

export async function runExport(format: ExportFormat, filename: string, headers: string[], rows: TableRows, title?: string): Promise<void> {
  if (format === 'csv') exportCsv(filename, headers, rows);
  else if (format === 'xlsx') await exportXlsx(filename, headers, rows);
  else await exportTablePdf(filename, headers, rows, title);
}

export function ExportDropdown({ filename, title, headers, rows, className }: ExportDropdownProps) {
  const t = useTranslate();
  const { open, toggle, close, rootRef } = usePopover();
  const choose = async (format: ExportFormat) => {
    close();
    try {
      await runExport(format, filename, headers, rows(), title);
    } catch (error) {
      console.error('[ExportDropdown] export failed:', error);
      const message = error instanceof Error ? error.message : String(error);
      window.alert(fillPlaceholders(t('export.error', 'Ошибка экспорта: {error}'), { error: message }));
    }
  };
  return (
    <div ref={rootRef} className={classNames('relative inline-block', className)}>
      <Button
        variant="secondary"
        size="sm"
        leftIcon={<Download className="size-3.5" />}
        rightIcon={<ChevronDown className={classNames('size-3.5 transition-transform', open && 'rotate-180')} />}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={toggle}
      >
        {t('export.btn', 'Экспорт')}
      </Button>
      {open && (
        <div role="menu" className="absolute right-0 z-30 mt-1 w-48 overflow-hidden rounded-lg border border-line bg-elevated py-1 shadow-[var(--shadow-lg)]">
          {EXPORT_FORMATS.map((format, index) => (
            <button
              key={format.key}
              type="button"
              role="menuitem"
              autoFocus={index === 0}
              onClick={() => void choose(format.key)}
              onKeyDown={(event) => {
                const items = [...(event.currentTarget.parentElement?.querySelectorAll<HTMLElement>('[role="menuitem"]') ?? [])];
                const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
                if (!step) return;
                event.preventDefault();
                items[(index + step + items.length) % items.length]?.focus();
              }}
              className="flex w-full items-center gap-2.5 px-3 py-2 text-left text-[13px] text-fg hover:bg-subtle focus:bg-subtle focus:outline-none"
            >
              <span aria-hidden>{format.mark}</span>
              <span className="flex-1">{format.label}</span>
              <span className="text-[12px] text-fg-tertiary">{format.extension}</span>
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
