import { ExternalLink } from 'lucide-react';
import { Button, Card, DataTable, EmptyState, Skeleton, type TableColumn } from '@/app/ui';
import { formatDateTime, formatMoney, useTranslate } from '@/i18n';
import type { StockOperationSummary } from '../types';
import { OperationTypeBadge } from './operationTypeLook';

export interface StockDocumentListProps {
  documents: readonly StockOperationSummary[];
  isLoading: boolean;
  mode: 'list' | 'grid';
  onOpen: (id: string) => void;
}

export const documentDate = (doc: Pick<StockOperationSummary, 'operatedAt' | 'createdAt'>) => formatDateTime(doc.operatedAt ?? doc.createdAt);
const moneyOrDash = (amount: number) => (amount > 0 ? formatMoney(amount) : '—');

export function StockDocumentList({ documents, isLoading, mode, onOpen }: StockDocumentListProps) {
  const t = useTranslate();
  if (mode === 'grid') {
    if (isLoading) {
      return (
        <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
          {Array.from({ length: 6 }, (_, i) => (
            <Skeleton key={i} className="h-36 w-full rounded-xl" />
          ))}
        </div>
      );
    }
    if (documents.length === 0) return <EmptyState title={t('stock.empty', 'No operations yet')} />;
    return (
      <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
        {documents.map((doc) => (
          <Card key={doc.id} hoverable role="button" tabIndex={0} className="cursor-pointer" onClick={() => onOpen(doc.id)} onKeyDown={(event) => event.key === 'Enter' && onOpen(doc.id)}>
            <div className="flex items-center justify-between gap-2">
              <OperationTypeBadge type={doc.type} t={t} />
              <span className="text-[12px] text-fg-tertiary">{documentDate(doc)}</span>
            </div>
            <p className="mt-2 font-mono text-[13px] font-medium text-fg">{doc.documentNumber}</p>
            <p className="mt-1 truncate text-[13px] text-fg-secondary">
              {doc.warehouseName ?? '—'}
              {doc.counterpartyName ? ` · ${doc.counterpartyName}` : ''}
            </p>
            <div className="mt-3 grid grid-cols-2 gap-2">
              <div className="rounded-md bg-subtle px-2 py-1.5">
                <div className="text-[11px] text-fg-tertiary">{t('stock.table.items', 'Lines')}</div>
                <div className="text-[14px] font-semibold tabular-nums text-fg">{doc.itemsCount}</div>
              </div>
              <div className="rounded-md bg-subtle px-2 py-1.5">
                <div className="text-[11px] text-fg-tertiary">{t('stock.table.total', 'Total')}</div>
                <div className="text-[14px] font-semibold tabular-nums text-fg">{moneyOrDash(doc.totalAmount)}</div>
              </div>
            </div>
            {doc.note && <p className="mt-2 truncate text-[12px] text-fg-secondary">{doc.note}</p>}
          </Card>
        ))}
      </div>
    );
  }

  const columns: TableColumn<StockOperationSummary>[] = [
    { key: 'type', header: t('stock.table.type', 'Type'), render: (doc) => <OperationTypeBadge type={doc.type} t={t} /> },
    { key: 'number', header: t('stock.table.documentNumber', 'Document no.'), render: (doc) => <span className="font-mono text-[13px]">{doc.documentNumber}</span> },
    { key: 'warehouse', header: t('stock.table.warehouse', 'Warehouse'), render: (doc) => doc.warehouseName ?? '—' },
    { key: 'counterparty', header: t('stock.table.counterparty', 'Counterparty'), render: (doc) => doc.counterpartyName ?? '—' },
    { key: 'items', header: t('stock.table.items', 'Lines'), align: 'right', render: (doc) => doc.itemsCount },
    { key: 'total', header: t('stock.table.total', 'Total'), align: 'right', render: (doc) => <span className="tabular-nums">{moneyOrDash(doc.totalAmount)}</span> },
    {
      key: 'note',
      header: t('stock.table.note', 'Note'),
      // Two lines of the note; a longer one ends in an ellipsis and shows whole on hover.
      render: (doc) => (
        <span className="line-clamp-2 max-w-[14rem]" data-clamped title={doc.note ?? undefined}>
          {doc.note ?? '—'}
        </span>
      ),
    },
    { key: 'date', header: t('stock.table.date', 'Date'), render: (doc) => <span className="whitespace-nowrap">{documentDate(doc)}</span> },
    {
      key: 'open',
      header: '',
      align: 'right',
      render: (doc) => (
        <Button
          size="sm"
          variant="ghost"
          title={t('stock.document.open', 'Open document')}
          aria-label={t('stock.document.open', 'Open document')}
          onClick={(event) => {
            event.stopPropagation();
            onOpen(doc.id);
          }}
        >
          <ExternalLink size={14} />
        </Button>
      ),
    },
  ];
  return (
    <DataTable
      columns={columns}
      rows={[...documents]}
      rowKey={(doc) => doc.id}
      isLoading={isLoading}
      emptyTitle={t('stock.empty', 'No operations yet')}
      onRowClick={(doc) => onOpen(doc.id)}
      virtual={documents.length > 50}
    />
  );
}
