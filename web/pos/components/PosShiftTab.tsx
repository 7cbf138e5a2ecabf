import { Printer } from 'lucide-react';
import { Badge, Button, Card, DataTable, SectionHeader, Spinner, type TableColumn } from '@/app/ui';
import { formatDateTime, formatMoney, useTranslate } from '@/i18n';
import { printShiftReport } from '../print/printReceipt';
import type { PosSession, PosSessionReport } from '../types';

export interface PosShiftTabProps {
  activeSession: PosSession | null;
  report: PosSessionReport | null;
  isLoading: boolean;
  sessions: PosSession[];
  isSessionsLoading: boolean;
  onCloseShift: () => void;
}

export function PosShiftTab({ activeSession, report, isLoading, sessions, isSessionsLoading, onCloseShift }: PosShiftTabProps) {
  const t = useTranslate();
  const tiles: [string, string][] = report
    ? [
        [t('pos.shift.salesReceipts', 'Sales receipts'), String(report.receiptCount)],
        [t('pos.shift.revenue', 'Revenue'), formatMoney(report.totalSales)],
        [t('pos.shift.averageCheck', 'Average check'), report.averageCheck === null ? '—' : formatMoney(report.averageCheck)],
        [t('pos.shift.netRevenue', 'Net revenue'), formatMoney(report.netRevenue)],
        [t('pos.shift.returns', 'Returns'), formatMoney(report.totalReturns)],
        [t('pos.payment.cash', 'Cash'), formatMoney(report.cashSales)],
        [t('pos.payment.card', 'Card'), formatMoney(report.cardSales)],
        [t('pos.shift.expectedCashShort', 'Expected cash'), formatMoney(report.expectedCash)],
      ]
    : [];
  const columns: TableColumn<PosSession>[] = [
    { key: 'cashier', header: t('pos.cashier', 'Cashier'), render: (s) => s.cashierName },
    { key: 'warehouse', header: t('stock.table.warehouse', 'Warehouse'), render: (s) => s.warehouseName ?? '—' },
    { key: 'opened', header: t('pos.shift.opened', 'Opened'), render: (s) => formatDateTime(s.openedAt) },
    { key: 'closed', header: t('pos.shift.closed', 'Closed'), render: (s) => (s.closedAt ? formatDateTime(s.closedAt) : '—') },
    {
      key: 'status',
      header: t('common.status', 'Status'),
      render: (s) =>
        s.status === 'open' ? <Badge variant="success">{t('pos.shift.opened', 'Opened')}</Badge> : <Badge variant="neutral">{t('pos.shift.closed', 'Closed')}</Badge>,
    },
    { key: 'opening', header: t('pos.shift.opening', 'Opening cash'), align: 'right', render: (s) => formatMoney(s.openingCash) },
  ];
  return (
    <div className="flex flex-col gap-5">
      {activeSession && (
        <div className="flex flex-wrap items-center gap-2 text-[14px]">
          <Badge variant="success">{t('pos.shift.opened', 'Opened')}</Badge>
          <span className="font-medium text-fg">{activeSession.cashierName}</span>
          <span className="text-fg-secondary">· {activeSession.warehouseName ?? '—'}</span>
          <span className="text-fg-secondary">
            {t('common.from', 'From')} {formatDateTime(activeSession.openedAt)}
          </span>
          <Button size="sm" variant="danger" className="ml-auto" onClick={onCloseShift} data-testid="pos-close-shift">
            {t('pos.shift.close', 'Close shift')}
          </Button>
        </div>
      )}
      {activeSession &&
        (isLoading ? (
          <Spinner />
        ) : (
          report && (
            <div className="flex flex-col gap-3">
              <div className="grid grid-cols-2 gap-3 lg:grid-cols-4" data-shift-report>
                {tiles.map(([label, value]) => (
                  <Card key={label} className="flex flex-col gap-1">
                    <span className="text-[12px] text-fg-secondary">{label}</span>
                    <span className="text-[18px] font-semibold text-fg">{value}</span>
                  </Card>
                ))}
              </div>
              <div>
                <Button size="sm" variant="secondary" data-testid="pos-print-report" leftIcon={<Printer className="size-4" />} onClick={() => printShiftReport(report)}>
                  {t('pos.shift.printReport', 'Print report')}
                </Button>
              </div>
            </div>
          )
        ))}
      <div className="flex flex-col gap-3">
        <SectionHeader title={t('pos.shift.history', 'Shift history')} />
        <DataTable columns={columns} rows={sessions} rowKey={(s) => s.id} isLoading={isSessionsLoading} emptyTitle={t('pos.shift.empty', 'No shifts yet')} />
      </div>
    </div>
  );
}
