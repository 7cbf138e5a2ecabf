import { Trash2 } from 'lucide-react';
import { Button, Card, DataTable, DateField, EmptyState, Skeleton, type TableColumn } from '@/app/ui';
import { formatDate, formatMoney, useTranslate } from '@/i18n';
import type { FinanceViewMode } from '../hooks/useFinanceViewMode';
import type { TransactionTypeFilter } from '../hooks/useFinancePage';
import { categoryLabelKey } from '../rules/categories';
import { TONE_TEXT } from '../rules/tones';
import type { FinanceTransaction, NewFinanceTransaction } from '../types';
import { ChipGroup } from './ChipGroup';
import { TransactionForm } from './TransactionForm';

export interface TransactionsTabProps {
  rows: FinanceTransaction[];
  isLoading: boolean;
  viewMode: FinanceViewMode;
  formOpen: boolean;
  onToggleForm: (open: boolean) => void;
  creating: boolean;
  onCreate: (input: Omit<NewFinanceTransaction, 'businessId'>) => void;
  onDelete: (row: FinanceTransaction) => void;
  type: TransactionTypeFilter;
  onType: (type: TransactionTypeFilter) => void;
  from: string;
  to: string;
  onFrom: (day: string) => void;
  onTo: (day: string) => void;
}

export function TransactionsTab(props: TransactionsTabProps) {
  const { rows, isLoading, viewMode } = props;
  const t = useTranslate();
  const category = (row: FinanceTransaction) => {
    const key = categoryLabelKey(row.category);
    return key ? t(key, row.category) : row.category;
  };
  const amount = (row: FinanceTransaction) => (
    <span className={`font-semibold tabular-nums ${row.type === 'income' ? TONE_TEXT.success : TONE_TEXT.error}`}>
      {row.type === 'income' ? '+' : '−'}
      {formatMoney(row.amount)}
    </span>
  );
  const remove = (row: FinanceTransaction) => (
    <Button size="sm" variant="ghost" aria-label={t('action.delete', 'Delete')} title={t('action.delete', 'Delete')} onClick={() => props.onDelete(row)}>
      <Trash2 size={14} />
    </Button>
  );
  const columns: TableColumn<FinanceTransaction>[] = [
    { key: 'date', header: t('common.date', 'Date'), width: '110px', render: (r) => formatDate(r.date) },
    { key: 'category', header: t('finance.category', 'Category'), render: category },
    { key: 'description', header: t('finance.descriptionField', 'Description'), render: (r) => <span className="line-clamp-2 break-words text-fg-secondary">{r.description ?? ''}</span> },
    { key: 'amount', header: t('stock.table.sum', 'Amount'), align: 'right', render: amount },
    { key: 'delete', header: '', width: '48px', align: 'right', render: remove },
  ];

  return (
    <div className="flex flex-col gap-3">
      <div>
        <Button size="sm" variant={props.formOpen ? 'outline' : 'primary'} onClick={() => props.onToggleForm(!props.formOpen)}>
          {props.formOpen ? t('finance.transaction.collapse', 'Collapse') : t('finance.transaction.add', '+ Add transaction')}
        </Button>
      </div>
      {props.formOpen && <TransactionForm creating={props.creating} onSubmit={props.onCreate} onClose={() => props.onToggleForm(false)} />}
      <div className="flex flex-wrap items-end gap-2">
        <ChipGroup
          label={t('cp.type', 'Type')}
          options={[
            { value: 'all' as const, label: t('finance.filter.all', 'All') },
            { value: 'income' as const, label: t('finance.filter.income', 'Income') },
            { value: 'expense' as const, label: t('finance.filter.expense', 'Expenses') },
          ]}
          value={props.type}
          onChange={props.onType}
        />
        <DateField aria-label={t('common.from', 'From')} value={props.from} onValue={(value) => props.onFrom(value)} containerClassName="w-[160px]" />
        <DateField aria-label={t('common.to', 'To')} value={props.to} onValue={(value) => props.onTo(value)} containerClassName="w-[160px]" />
        {(props.from || props.to) && (
          <Button
            size="sm"
            variant="ghost"
            onClick={() => {
              props.onFrom('');
              props.onTo('');
            }}
          >
            {t('warehouseDetail.resetStockFilters', 'Reset')}
          </Button>
        )}
      </div>
      {viewMode === 'list' ? (
        <DataTable columns={columns} rows={rows} rowKey={(r) => r.id} isLoading={isLoading} emptyTitle={t('finance.transactions.empty', 'No transactions in this period')} virtual={rows.length > 50} />
      ) : isLoading ? (
        <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">{Array.from({ length: 6 }, (_, i) => <Skeleton key={i} className="h-[76px] w-full rounded-lg" />)}</div>
      ) : rows.length === 0 ? (
        <EmptyState title={t('finance.transactions.empty', 'No transactions in this period')} />
      ) : (
        <div className="grid gap-2 sm:grid-cols-2 xl:grid-cols-3">
          {rows.map((r) => (
            <Card key={r.id} className="flex items-start justify-between gap-2 text-[13px]" data-transaction>
              <div className="min-w-0">
                <div className="font-medium text-fg">{category(r)}</div>
                <div className="text-fg-secondary">{formatDate(r.date)}</div>
                {r.description && <div className="mt-1 line-clamp-2 break-words text-fg-secondary">{r.description}</div>}
              </div>
              <div className="flex shrink-0 items-center gap-1">
                {amount(r)}
                {remove(r)}
              </div>
            </Card>
          ))}
        </div>
      )}
    </div>
  );
}
