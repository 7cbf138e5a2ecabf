import { Plus } from 'lucide-react';
import { PageLayout, useShortcuts } from '@/app/screenKit';
import { classNames, EmptyState, useConfirm } from '@/app/ui';
import { fillPlaceholders, formatDate, useTranslate } from '@/i18n';
import { SupplyContractDetails } from '../components/SupplyContractDetails';
import { SupplyContractFormDialog } from '../components/SupplyContractFormDialog';
import { SupplyContractsTab } from '../components/SupplyContractsTab';
import { SupplyDebtTab } from '../components/SupplyDebtTab';
import { SupplyReceiveDialog } from '../components/SupplyReceiveDialog';
import { SupplyScheduleTab } from '../components/SupplyScheduleTab';
import { ViewModeToggle } from '../components/ViewModeToggle';
import { useContractDetails } from '../hooks/useContractDetails';
import { useDebtView, useScheduleView } from '../hooks/useSupplyFilters';
import { useSupplyPage, type SupplyTab } from '../hooks/useSupplyPage';
import { useSupplyReceive } from '../hooks/useSupplyReceive';
import { useSupplyViewMode } from '../hooks/useSupplyViewMode';
import type { SupplyContractSummary, SupplySchedule } from '../types';

export default function SupplierPage() {
  const t = useTranslate();
  const page = useSupplyPage();
  const confirm = useConfirm();
  const [viewMode, setViewMode] = useSupplyViewMode();
  const schedule = useScheduleView(page.schedules, page.today);
  const debt = useDebtView(page.debtRows);
  const details = useContractDetails(page.selectedContract, page.businessId);
  useShortcuts([{ key: 'n', label: 'N', description: t('supplier.newContract', 'Новый договор'), handler: page.openCreate }]);

  // A delivery of the loaded window is received under its contract as listed; otherwise from the open drawer.
  const receiving = page.receivingScheduleId;
  const windowSchedule = page.schedules.find((entry) => entry.id === receiving);
  const receiveContract = windowSchedule ? (page.contracts.find((contract) => contract.id === windowSchedule.contractId) ?? null) : page.selectedContract;
  const closeReceive = () => page.setReceivingScheduleId(null);
  const receive = useSupplyReceive(receiving !== null, receiving, receiveContract, page.businessId, closeReceive, closeReceive);

  const deleteContract = async (contract: SupplyContractSummary) => {
    const yes = await confirm({
      title: t('supplier.contract.deleteConfirm.title', 'Удалить договор?'),
      message: fillPlaceholders(t('supplier.contract.deleteConfirm.message', 'Договор «{name}» и все связанные данные будут удалены.'), { name: contract.name }),
      confirmLabel: t('common.delete', 'Удалить'),
      variant: 'danger',
    });
    if (yes) page.handleDelete(contract.id);
  };
  const deleteSchedule = async (entry: SupplySchedule) => {
    const yes = await confirm({
      title: t('supplier.schedule.deleteConfirm.title', 'Удалить поставку?'),
      message: fillPlaceholders(t('supplier.schedule.deleteConfirm.message', 'Запланированная поставка от {date} будет удалена.'), { date: formatDate(entry.plannedDate) }),
      confirmLabel: t('common.delete', 'Удалить'),
      variant: 'danger',
    });
    if (yes) page.handleDeleteSchedule(entry.id);
  };

  const activeCount = page.contracts.filter((contract) => contract.status === 'active').length;
  const tabs: { key: SupplyTab; label: string; count: number; alert?: boolean }[] = [
    { key: 'contracts', label: t('supplier.tabs.contracts', 'Договоры'), count: activeCount },
    { key: 'schedule', label: t('supplier.tabs.schedule', 'График'), count: schedule.overdueCount, alert: true },
    { key: 'debt', label: t('supplier.tabs.debt', 'Задолженность'), count: 0 },
  ];
  const failedToLoad = page.contractsError || (page.tab === 'schedule' && page.schedulesError) || (page.tab === 'debt' && page.debtError);

  return (
    <PageLayout
      title={t('supplier.title', 'Поставки')}
      description={t('supplier.description', 'Договоры, графики и дебиторская задолженность')}
      actions={page.tab === 'contracts' ? [{ label: t('supplier.newContract', 'Новый договор'), icon: <Plus size={14} />, onClick: page.openCreate }] : []}
    >
      <div className="flex flex-col gap-4">
        <div className="sticky top-0 z-[2] -mx-1 flex flex-wrap items-center justify-between gap-2 bg-page px-1 py-1">
          <div role="tablist" className="inline-flex max-w-full gap-1 overflow-x-auto rounded-lg bg-inset p-1">
            {tabs.map((tab) => (
              <button
                key={tab.key}
                type="button"
                role="tab"
                aria-selected={page.tab === tab.key}
                onClick={() => page.setTab(tab.key)}
                className={classNames(
                  'flex h-8 shrink-0 items-center gap-1.5 whitespace-nowrap rounded-md px-3 text-[13px] font-medium focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
                  page.tab === tab.key ? 'bg-primary text-on-primary shadow-[var(--shadow-sm)]' : 'text-fg-secondary hover:bg-base hover:text-fg',
                )}
              >
                {tab.label}
                {tab.count > 0 && (
                  <span
                    data-tab-count={tab.key}
                    className={classNames('min-w-5 rounded-full px-1.5 text-[11px] leading-5', tab.alert ? 'bg-error text-on-primary' : page.tab === tab.key ? 'bg-on-primary/20' : 'bg-subtle')}
                  >
                    {tab.count}
                  </span>
                )}
              </button>
            ))}
          </div>
          <ViewModeToggle mode={viewMode} onChange={setViewMode} />
        </div>

        {failedToLoad ? (
          <EmptyState title={t('common.loadError', 'Не удалось загрузить данные')} />
        ) : page.tab === 'contracts' ? (
          <SupplyContractsTab
            contracts={page.contracts}
            isLoading={page.contractsLoading}
            viewMode={viewMode}
            onSelect={(contract) => page.selectContract(contract.id)}
            onEdit={page.openEdit}
            onDelete={(contract) => void deleteContract(contract)}
            onCreate={page.openCreate}
          />
        ) : page.tab === 'schedule' ? (
          <SupplyScheduleTab
            hasAny={page.schedules.length > 0}
            isLoading={page.schedulesLoading}
            sections={schedule.sections}
            filteredCount={schedule.filteredCount}
            shownCount={schedule.shownCount}
            filters={schedule.filters}
            today={page.today}
            viewMode={viewMode}
            onFilters={schedule.changeFilters}
            onShowMore={schedule.showMore}
            onReceive={page.setReceivingScheduleId}
            onCancel={(id) => page.handleScheduleStatus(id, 'cancelled')}
            onDelete={(entry) => void deleteSchedule(entry)}
          />
        ) : (
          <SupplyDebtTab
            hasAny={page.debtRows.length > 0}
            isLoading={page.debtLoading}
            rows={debt.rows}
            total={debt.total}
            filters={debt.filters}
            viewMode={viewMode}
            onFilters={debt.changeFilters}
            onSelect={(contractId) => page.contracts.some((contract) => contract.id === contractId) && page.selectContract(contractId)}
          />
        )}
      </div>

      <SupplyContractFormDialog
        open={page.isContractFormOpen}
        editing={page.editingContract}
        clients={page.clients}
        businessId={page.businessId}
        isSaving={page.isSaving}
        onClose={page.closeForm}
        onCreate={page.handleCreate}
        onUpdate={page.handleUpdate}
      />
      <SupplyContractDetails
        contract={page.selectedContract}
        details={details}
        today={page.today}
        isUpsertingItems={page.isUpsertingItems}
        onClose={() => page.selectContract(null)}
        onEdit={page.openEdit}
        onScheduleStatus={page.handleScheduleStatus}
        onReceive={page.setReceivingScheduleId}
        onAddPayment={page.handleCreatePayment}
        onDeletePayment={page.handleDeletePayment}
        onCreateSchedule={page.handleCreateSchedule}
        onUpsertItems={page.handleUpsertItems}
      />
      <SupplyReceiveDialog open={receiving !== null} contract={receiveContract} receive={receive} />
    </PageLayout>
  );
}
