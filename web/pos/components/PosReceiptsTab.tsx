import { Eye, Undo2 } from 'lucide-react';
import { Badge, Button, DataTable, DateField, type TableColumn } from '@/app/ui';
import { formatDateTime, formatMoney, useTranslate } from '@/i18n';
import type { PosReceipt } from '../types';
import { paymentMethodLabel, receiptTypeLabel } from './receiptLabels';

export interface PosReceiptsTabProps {
  receipts: PosReceipt[];
  isLoading: boolean;
  dateFrom: string;
  dateTo: string;
  onDateFrom: (day: string) => void;
  onDateTo: (day: string) => void;
  onViewReceipt: (receipt: PosReceipt) => void;
  onStartReturn: (receipt: PosReceipt) => void;
}

const VIRTUAL_ABOVE = 50;

export function PosReceiptsTab(props: PosReceiptsTabProps) {
  const t = useTranslate();
  const columns: TableColumn<PosReceipt>[] = [
    { key: 'receiptNumber', header: t('pos.receipt.number', 'Number'), render: (r) => <span className="font-mono text-[13px]">{r.receiptNumber}</span> },
    { key: 'type', header: t('common.type', 'Type'), render: (r) => <Badge variant={r.type === 'sale' ? 'success' : 'error'}>{receiptTypeLabel(t, r.type)}</Badge> },
    { key: 'paymentMethod', header: t('pos.payment.methodShort', 'Payment'), render: (r) => paymentMethodLabel(t, r.paymentMethod, true) },
    { key: 'items', header: t('pos.receipt.items', 'Items'), align: 'center', render: (r) => (r.items ? r.items.length : '—') },
    { key: 'subtotal', header: t('pos.amount', 'Amount'), align: 'right', render: (r) => formatMoney(r.subtotal) },
    {
      key: 'discountAmount',
      header: t('pos.discount', 'Discount'),
      align: 'right',
      render: (r) => (r.discountAmount > 0 ? <span className="text-error-text">-{formatMoney(r.discountAmount)}</span> : '—'),
    },
    { key: 'total', header: t('pos.total', 'Total'), align: 'right', render: (r) => <span className="font-semibold">{formatMoney(r.total)}</span> },
    { key: 'createdAt', header: t('pos.time', 'Time'), render: (r) => formatDateTime(r.createdAt) },
    {
      key: 'actions',
      header: '',
      align: 'right',
      render: (r) => (
        <span className="inline-flex gap-1">
          <Button size="sm" variant="ghost" data-view-receipt={r.id} title={t('common.view', 'View')} aria-label={t('common.view', 'View')} onClick={() => props.onViewReceipt(r)}>
            <Eye className="size-4" />
          </Button>
          {r.type === 'sale' && (
            <Button size="sm" variant="ghost" data-return-receipt={r.id} title={t('pos.return.create', 'Process return')} aria-label={t('pos.return.create', 'Process return')} onClick={() => props.onStartReturn(r)}>
              <Undo2 className="size-4" />
            </Button>
          )}
        </span>
      ),
    },
  ];
  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap gap-3">
        <DateField label={t('common.from', 'From')} value={props.dateFrom} onValue={(value) => props.onDateFrom(value)} containerClassName="w-44" />
        <DateField label={t('common.to', 'To')} value={props.dateTo} onValue={(value) => props.onDateTo(value)} containerClassName="w-44" />
      </div>
      <DataTable
        columns={columns}
        rows={props.receipts}
        rowKey={(r) => r.id}
        isLoading={props.isLoading}
        emptyTitle={t('pos.receipts.empty', 'No receipts')}
        virtual={props.receipts.length > VIRTUAL_ABOVE}
      />
    </div>
  );
}
