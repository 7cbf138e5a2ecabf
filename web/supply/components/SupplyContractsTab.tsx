import { FileText, Pencil, Trash2, User } from 'lucide-react';
import type { KeyboardEvent, MouseEvent } from 'react';
import { Button, Card, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import type { SupplyViewMode } from '../hooks/useSupplyViewMode';
import type { SupplyContractSummary } from '../types';
import { ContractStatusBadge } from './ContractStatusBadge';
import { DebtFigure } from './DebtFigure';

export interface SupplyContractsTabProps {
  contracts: SupplyContractSummary[];
  isLoading: boolean;
  viewMode: SupplyViewMode;
  onSelect: (contract: SupplyContractSummary) => void;
  onEdit: (contract: SupplyContractSummary) => void;
  onDelete: (contract: SupplyContractSummary) => void;
  onCreate: () => void;
}

const VIRTUAL_FROM = 50;
const stop = (event: MouseEvent | KeyboardEvent) => event.stopPropagation();

export function SupplyContractsTab({ contracts, isLoading, viewMode, onSelect, onEdit, onDelete, onCreate }: SupplyContractsTabProps) {
  const t = useTranslate();
  if (!isLoading && contracts.length === 0) {
    return (
      <EmptyState
        icon={<FileText className="size-6" />}
        title={t('supplier.contracts.empty.title', 'Нет договоров')}
        description={t('supplier.contracts.empty.description', 'Заключите договор с покупателем, чтобы планировать поставки')}
        action={{ label: t('supplier.addContract', 'Добавить договор'), onClick: onCreate }}
      />
    );
  }
  const actions = (contract: SupplyContractSummary) => (
    <div className="flex shrink-0 gap-1" onClick={stop} onKeyDown={stop}>
      <Button size="sm" variant="ghost" aria-label={t('common.edit', 'Изменить')} title={t('common.edit', 'Изменить')} onClick={() => onEdit(contract)}>
        <Pencil size={14} />
      </Button>
      <Button size="sm" variant="ghost" aria-label={t('common.delete', 'Удалить')} title={t('common.delete', 'Удалить')} onClick={() => onDelete(contract)}>
        <Trash2 size={14} />
      </Button>
    </div>
  );
  if (viewMode === 'grid') {
    if (isLoading) return <Spinner className="m-8" />;
    return (
      <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
        {contracts.map((contract) => (
          <Card
            key={contract.id}
            hoverable
            role="button"
            tabIndex={0}
            data-contract-card
            className="group min-w-0 cursor-pointer"
            onClick={() => onSelect(contract)}
            onKeyDown={(event) => event.key === 'Enter' && onSelect(contract)}
          >
            <div className="flex items-start justify-between gap-2">
              <div className="min-w-0">
                <p className="truncate text-[13px] text-fg-secondary">{contract.counterpartyName}</p>
                <p className="truncate font-semibold text-fg">{contract.name}</p>
              </div>
              <ContractStatusBadge status={contract.status} />
            </div>
            <dl className="mt-3 grid grid-cols-3 gap-2 text-[13px]">
              <div className="min-w-0">
                <dt className="truncate text-fg-tertiary">{t('supplier.payment', 'Оплата')}</dt>
                <dd className="text-fg">{fillPlaceholders(t('supplier.daysShort', '{count} дн.'), { count: contract.paymentTermsDays })}</dd>
              </div>
              <div className="min-w-0">
                <dt className="truncate text-fg-tertiary">{t('supplier.items', 'Позиции')}</dt>
                <dd className="text-fg">{contract.itemsCount}</dd>
              </div>
              <div className="min-w-0">
                <dt className="truncate text-fg-tertiary">{t('supplier.debt', 'Долг')}</dt>
                <dd className="truncate">
                  <DebtFigure debt={contract.debt} />
                </dd>
              </div>
            </dl>
            <div className="mt-2 flex justify-end opacity-100 transition-opacity md:opacity-0 md:group-hover:opacity-100 md:group-focus-within:opacity-100">{actions(contract)}</div>
          </Card>
        ))}
      </div>
    );
  }
  const columns: TableColumn<SupplyContractSummary>[] = [
    {
      key: 'client',
      header: t('supplier.client', 'Покупатель'),
      render: (contract) => (
        <span className="flex min-w-0 items-center gap-2">
          <User size={14} className="shrink-0 text-fg-tertiary" />
          <span className="truncate">{contract.counterpartyName}</span>
        </span>
      ),
    },
    {
      key: 'contract',
      header: t('supplier.contract', 'Договор'),
      render: (contract) => (
        <span className="block min-w-0">
          <span className="block truncate font-medium text-fg">{contract.name}</span>
          <span className="block text-[12px] text-fg-secondary">{fillPlaceholders(t('supplier.paymentTermsLine', '{count} дн. оплаты'), { count: contract.paymentTermsDays })}</span>
        </span>
      ),
    },
    { key: 'status', header: t('common.status', 'Статус'), render: (contract) => <ContractStatusBadge status={contract.status} /> },
    { key: 'items', header: t('supplier.items', 'Позиции'), align: 'right', render: (contract) => contract.itemsCount },
    { key: 'debt', header: t('supplier.debtFull', 'Задолженность'), align: 'right', render: (contract) => <DebtFigure debt={contract.debt} /> },
    { key: 'actions', header: '', align: 'right', width: '96px', render: actions },
  ];
  return (
    <DataTable
      columns={columns}
      rows={contracts}
      rowKey={(contract) => contract.id}
      isLoading={isLoading}
      onRowClick={onSelect}
      virtual={contracts.length > VIRTUAL_FROM}
    />
  );
}
