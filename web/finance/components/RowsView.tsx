import type { Key, ReactNode } from 'react';
import { Card, DataTable, EmptyState, Skeleton, type TableColumn } from '@/app/ui';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';

export interface RowsViewProps<Row> {
  columns: TableColumn<Row>[];
  rows: Row[];
  rowKey: (row: Row) => Key;
  isLoading: boolean;
  emptyTitle: string;
  viewMode: FinanceViewMode;
  // The card's heading in grid mode; the other columns become its lines.
  cardTitle: (row: Row) => ReactNode;
  // A card with a red left edge (a client who owes).
  cardAlert?: (row: Row) => boolean;
  footer?: ReactNode;
}

// A breakdown as a table (list mode) or as cards (grid mode).
export function RowsView<Row>({ columns, rows, rowKey, isLoading, emptyTitle, viewMode, cardTitle, cardAlert, footer }: RowsViewProps<Row>) {
  if (viewMode === 'list') {
    return (
      <div className="flex flex-col gap-2">
        <DataTable columns={columns} rows={rows} rowKey={rowKey} isLoading={isLoading} emptyTitle={emptyTitle} virtual={rows.length > 50} />
        {!isLoading && rows.length > 0 && footer}
      </div>
    );
  }
  if (isLoading) return <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">{Array.from({ length: 6 }, (_, i) => <Skeleton key={i} className="h-[96px] w-full rounded-lg" />)}</div>;
  if (rows.length === 0) return <EmptyState title={emptyTitle} />;
  const [, ...lines] = columns;
  return (
    <div className="flex flex-col gap-2">
      <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">
        {rows.map((row) => (
          <Card key={rowKey(row)} className="flex min-w-0 flex-col gap-1 text-[13px]" style={cardAlert?.(row) ? { borderLeft: '4px solid #dc2626' } : undefined}>
            <div className="min-w-0 break-words font-semibold text-fg">{cardTitle(row)}</div>
            {lines.map((column) => (
              <div key={column.key} className="flex min-w-0 justify-between gap-2">
                <span className="truncate text-fg-secondary">{column.header}</span>
                <span className="shrink-0 tabular-nums text-fg">{column.render(row)}</span>
              </div>
            ))}
          </Card>
        ))}
      </div>
      {footer}
    </div>
  );
}
