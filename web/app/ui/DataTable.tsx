import { useVirtualizer } from '@tanstack/react-virtual';
import { useState, type Key, type ReactNode } from 'react';
import { useTranslate } from '@/i18n';
import { classNames } from './classNames';
import { EmptyState } from './EmptyState';
import { Skeleton } from './Skeleton';

export interface TableColumn<Row> {
  key: string;
  header: ReactNode;
  width?: string;
  align?: 'left' | 'center' | 'right';
  render: (row: Row) => ReactNode;
}

export interface DataTableProps<Row> {
  columns: TableColumn<Row>[];
  rows: Row[];
  rowKey: (row: Row) => Key;
  isLoading?: boolean;
  emptyTitle?: string;
  onRowClick?: (row: Row) => void;
  className?: string;
  virtual?: boolean;
  rowHeight?: number;
  maxHeight?: number;
}

const ALIGN = { left: 'text-left', center: 'text-center', right: 'text-right' } as const;
const LOADING_ROWS = 5;

export function DataTable<Row>(props: DataTableProps<Row>) {
  const { columns, rows, isLoading = false, className, virtual = false, maxHeight = 600 } = props;
  const t = useTranslate();
  // A state, not a ref: the virtualizer below needs a render once the scroll container exists.
  const [scrollElement, setScrollElement] = useState<HTMLDivElement | null>(null);
  const virtualRows = virtual && !isLoading && rows.length > 0;
  return (
    <div
      ref={setScrollElement}
      className={classNames('overflow-x-auto rounded-lg border border-[var(--table-border)] bg-base', virtualRows && 'overflow-y-auto', className)}
      style={virtualRows ? { maxHeight } : undefined}
      data-virtual={virtualRows || undefined}
    >
      <table className="w-full border-collapse text-[14px]">
        <thead className={classNames('bg-[var(--table-header-bg)]', virtualRows && 'sticky top-0 z-[1]')}>
          <tr>
            {columns.map((column) => (
              <th
                key={column.key}
                scope="col"
                style={column.width ? { width: column.width } : undefined}
                className={classNames(
                  'border-b border-[var(--table-border)] px-3 py-2.5 text-[11px] font-semibold uppercase tracking-wide text-fg-secondary',
                  ALIGN[column.align ?? 'left'],
                )}
              >
                {column.header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody className="[&>tr:last-child>td]:border-b-0">
          {isLoading ? (
            Array.from({ length: LOADING_ROWS }, (_, i) => (
              <tr key={i} style={{ opacity: 1 - 0.15 * i }} data-placeholder-row>
                {columns.map((column) => (
                  <td key={column.key} className="border-b border-[var(--table-border)] px-3 py-3">
                    <Skeleton className="h-4 w-full max-w-[160px]" />
                  </td>
                ))}
              </tr>
            ))
          ) : rows.length === 0 ? (
            <tr>
              <td colSpan={columns.length}>
                <EmptyState title={props.emptyTitle ?? t('table.empty', 'Нет данных')} />
              </td>
            </tr>
          ) : virtualRows ? (
            <VirtualBody {...props} scrollElement={scrollElement} />
          ) : (
            rows.map((row) => <TableRow key={props.rowKey(row)} row={row} columns={columns} onRowClick={props.onRowClick} />)
          )}
        </tbody>
      </table>
    </div>
  );
}

function VirtualBody<Row>({
  rows,
  columns,
  rowKey,
  onRowClick,
  rowHeight = 52,
  maxHeight = 600,
  scrollElement,
}: DataTableProps<Row> & { scrollElement: HTMLDivElement | null }) {
  const virtualizer = useVirtualizer({
    count: rows.length,
    getScrollElement: () => scrollElement,
    estimateSize: () => rowHeight,
    overscan: 1,
    initialRect: { width: 0, height: maxHeight },
  });
  const items = virtualizer.getVirtualItems();
  const before = items.length > 0 ? items[0].start : 0;
  const after = items.length > 0 ? virtualizer.getTotalSize() - items[items.length - 1].end : 0;
  return (
    <>
      {before > 0 && (
        <tr aria-hidden data-spacer="before">
          <td colSpan={columns.length} style={{ height: before, padding: 0 }} />
        </tr>
      )}
      {items.map((item) => {
        const row = rows[item.index];
        return <TableRow key={rowKey(row)} row={row} columns={columns} onRowClick={onRowClick} height={rowHeight} />;
      })}
      {after > 0 && (
        <tr aria-hidden data-spacer="after">
          <td colSpan={columns.length} style={{ height: after, padding: 0 }} />
        </tr>
      )}
    </>
  );
}

function TableRow<Row>({
  row,
  columns,
  onRowClick,
  height,
}: {
  row: Row;
  columns: TableColumn<Row>[];
  onRowClick?: (row: Row) => void;
  height?: number;
}) {
  return (
    <tr
      onClick={onRowClick ? () => onRowClick(row) : undefined}
      onKeyDown={
        onRowClick
          ? (event) => {
              if (event.key === 'Enter' && event.target === event.currentTarget) onRowClick(row);
            }
          : undefined
      }
      tabIndex={onRowClick ? 0 : undefined}
      style={height ? { height } : undefined}
      className={classNames(
        onRowClick && 'cursor-pointer outline-none hover:bg-[var(--table-row-hover-bg)] focus-visible:bg-[var(--table-row-hover-bg)]',
      )}
    >
      {columns.map((column) => (
        <td
          key={column.key}
          className={classNames('border-b border-[var(--table-border)] px-3 py-2.5 text-fg', ALIGN[column.align ?? 'left'])}
        >
          {column.render(row)}
        </td>
      ))}
    </tr>
  );
}
