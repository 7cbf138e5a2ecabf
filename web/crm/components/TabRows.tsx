import { Trash2 } from 'lucide-react';
import type { ReactNode } from 'react';
import { Button, EmptyState, Skeleton } from '@/app/ui';
import { useTranslate } from '@/i18n';

export interface TabRowsProps<T> {
  rows: readonly T[] | undefined;
  isLoading: boolean;
  isError: boolean;
  empty: { title: string; description?: string };
  rowKey: (row: T) => string;
  row: (row: T) => ReactNode;
  onDelete?: (row: T) => void;
  rowClassName?: (row: T) => string;
}

// A tab's list: placeholders while loading, its empty and error states, one bordered row per record.
export function TabRows<T>({ rows, isLoading, isError, empty, rowKey, row, onDelete, rowClassName }: TabRowsProps<T>) {
  const t = useTranslate();
  if (isLoading)
    return (
      <div className="flex flex-col gap-2">
        {[0, 1, 2].map((i) => (
          <Skeleton key={i} className="h-14 rounded-lg" />
        ))}
      </div>
    );
  if (isError) return <EmptyState title={t('common.loadError', 'Could not load the data')} />;
  if (!rows || rows.length === 0) return <EmptyState title={empty.title} description={empty.description} />;
  return (
    <ul className="flex flex-col gap-2">
      {rows.map((item) => (
        <li key={rowKey(item)} className={`flex min-w-0 items-start gap-2 rounded-lg border border-line px-3 py-2 ${rowClassName?.(item) ?? ''}`}>
          <div className="min-w-0 flex-1">{row(item)}</div>
          {onDelete && (
            <Button size="sm" variant="ghost" className="shrink-0" aria-label={t('common.delete', 'Delete')} onClick={() => onDelete(item)}>
              <Trash2 size={14} />
            </Button>
          )}
        </li>
      ))}
    </ul>
  );
}
