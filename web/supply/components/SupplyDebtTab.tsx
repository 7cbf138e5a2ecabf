import { CheckCircle2 } from 'lucide-react';
import { Badge, Card, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import type { SupplyViewMode } from '../hooks/useSupplyViewMode';
import type { DebtFilters } from '../rules/debtRows';
import type { SupplyDebtRow } from '../types';
import { DebtFigure } from './DebtFigure';
import { SearchField } from './SearchField';
import { ToggleChip } from './ToggleChip';

export interface SupplyDebtTabProps {
  hasAny: boolean;
  isLoading: boolean;
  rows: SupplyDebtRow[];
  total: number;
  filters: DebtFilters;
  viewMode: SupplyViewMode;
  onFilters: (change: Partial<DebtFilters>) => void;
  onSelect: (contractId: string) => void;
}

const VIRTUAL_FROM = 50;

export function SupplyDebtTab({ hasAny, isLoading, rows, total, filters, viewMode, onFilters, onSelect }: SupplyDebtTabProps) {
  const t = useTranslate();
  if (!isLoading && !hasAny) {
    return (
      <EmptyState
        icon={<CheckCircle2 className="size-6" />}
        title={t('supplier.debt.empty.title', 'Задолженностей нет')}
        description={t('supplier.debt.empty.description', 'Все покупатели рассчитались по договорам')}
      />
    );
  }
  const columns: TableColumn<SupplyDebtRow>[] = [
    { key: 'client', header: t('supplier.client', 'Покупатель'), render: (row) => <span className="block truncate">{row.counterpartyName}</span> },
    { key: 'contract', header: t('supplier.contract', 'Договор'), render: (row) => <span className="block truncate font-medium">{row.contractName}</span> },
    { key: 'delivered', header: t('supplier.delivered', 'Отгружено'), align: 'right', render: (row) => formatMoney(row.totalDelivered) },
    { key: 'paid', header: t('supplier.paid', 'Оплачено'), align: 'right', render: (row) => formatMoney(row.totalPaid) },
    { key: 'debt', header: t('supplier.debt', 'Долг'), align: 'right', render: (row) => <DebtFigure debt={row.debt} /> },
    {
      key: 'overdue',
      header: t('supplier.overdue', 'Просрочено'),
      align: 'right',
      render: (row) =>
        row.overdueCount > 0 ? <Badge variant="error">{fillPlaceholders(t('supplier.deliveriesShort', '{count} пост.'), { count: row.overdueCount })}</Badge> : <span className="text-fg-tertiary">—</span>,
    },
  ];
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-2">
        <SearchField label={t('supplier.search.clientOrContract', 'Поиск по покупателю или договору')} value={filters.search} onChange={(search) => onFilters({ search })} className="min-w-0 flex-1 basis-60" />
        <ToggleChip pressed={filters.overdueOnly} onChange={(overdueOnly) => onFilters({ overdueOnly })}>
          {t('supplier.filters.overdueOnly', 'Только просроченные')}
        </ToggleChip>
        <ToggleChip pressed={filters.withDebtOnly} onChange={(withDebtOnly) => onFilters({ withDebtOnly })}>
          {t('supplier.filters.withDebtOnly', 'Только с долгом')}
        </ToggleChip>
      </div>
      {total > 0 && (
        <Card className="flex flex-wrap items-baseline justify-between gap-2" data-debt-total>
          <span className="text-[13px] text-fg-secondary">{t('supplier.debt.totalReceivable', 'Общая дебиторская задолженность')}</span>
          <span className="text-[20px] font-semibold text-error-text">{formatMoney(total)}</span>
        </Card>
      )}
      {viewMode === 'list' ? (
        <DataTable
          columns={columns}
          rows={rows}
          rowKey={(row) => row.contractId}
          isLoading={isLoading}
          emptyTitle={t('products.empty.notFound', 'Ничего не найдено')}
          onRowClick={(row) => onSelect(row.contractId)}
          virtual={rows.length > VIRTUAL_FROM}
        />
      ) : isLoading ? (
        <Spinner className="m-8" />
      ) : rows.length === 0 ? (
        <EmptyState title={t('products.empty.notFound', 'Ничего не найдено')} description={t('supplier.filters.changeFilters', 'Измените фильтры')} />
      ) : (
        <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
          {rows.map((row) => (
            <Card
              key={row.contractId}
              hoverable
              role="button"
              tabIndex={0}
              className="min-w-0 cursor-pointer"
              onClick={() => onSelect(row.contractId)}
              onKeyDown={(event) => event.key === 'Enter' && onSelect(row.contractId)}
            >
              <div className="flex items-start justify-between gap-2">
                <div className="min-w-0">
                  <p className="truncate text-[13px] text-fg-secondary">{row.counterpartyName}</p>
                  <p className="truncate font-semibold text-fg">{row.contractName}</p>
                </div>
                {row.overdueCount > 0 && <Badge variant="error">{fillPlaceholders(t('supplier.overdueDeliveriesShort', '{count} пост. просрочено'), { count: row.overdueCount })}</Badge>}
              </div>
              <dl className="mt-3 grid grid-cols-3 gap-2 text-[13px]">
                <div className="min-w-0">
                  <dt className="truncate text-fg-tertiary">{t('supplier.delivered', 'Отгружено')}</dt>
                  <dd className="truncate text-fg">{formatMoney(row.totalDelivered)}</dd>
                </div>
                <div className="min-w-0">
                  <dt className="truncate text-fg-tertiary">{t('supplier.paid', 'Оплачено')}</dt>
                  <dd className="truncate text-fg">{formatMoney(row.totalPaid)}</dd>
                </div>
                <div className="min-w-0">
                  <dt className="truncate text-fg-tertiary">{t('supplier.debt', 'Долг')}</dt>
                  <dd className="truncate">
                    <DebtFigure debt={row.debt} />
                  </dd>
                </div>
              </dl>
            </Card>
          ))}
        </div>
      )}
    </div>
  );
}
