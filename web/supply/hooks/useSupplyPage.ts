// The supply screen's state: tabs, the selected contract, the form, the delivery being received; its queries
// and writes with their toasts.
import { useMutation, useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { listCounterparties } from '@/stock';
import { failureToast, toast } from '@/app/ui';
import { addDaysIsoDate, toLocalIsoDate, useTranslate } from '@/i18n';
import { createSupplyContract, deleteSupplyContract, listSupplyContracts, updateSupplyContract } from '../repositories/contracts';
import { getSupplyDebtSummary } from '../repositories/debt';
import { replaceSupplyContractItems } from '../repositories/items';
import { addSupplyPayment, deleteSupplyPayment } from '../repositories/payments';
import { createSupplySchedule, deleteSupplySchedule, listSupplySchedules, setSupplyScheduleStatus } from '../repositories/schedules';
import type { NewSupplyContract, NewSupplyPayment, NewSupplySchedule, SupplyContractItemInput, SupplyContractPatch, SupplyContractSummary, SupplyScheduleStatus } from '../types';
import { supplyKeys } from './supplyKeys';

export type SupplyTab = 'contracts' | 'schedule' | 'debt';

const NO_CONTRACTS: SupplyContractSummary[] = [];

export function useSupplyPage() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const [tab, setTab] = useState<SupplyTab>('contracts');
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [isContractFormOpen, setContractFormOpen] = useState(false);
  const [editingContract, setEditingContract] = useState<SupplyContractSummary | null>(null);
  const [receivingScheduleId, setReceivingScheduleId] = useState<string | null>(null);
  // Recomputed on every render, so the window follows the local day.
  const today = toLocalIsoDate();
  const windowFrom = addDaysIsoDate(-7);
  const windowTo = addDaysIsoDate(30);

  const contracts = useQuery({ queryKey: supplyKeys.contracts(businessId), queryFn: () => listSupplyContracts(businessId), enabled: ready });
  const schedules = useQuery({
    queryKey: supplyKeys.schedulesWindow(businessId, windowFrom, windowTo),
    queryFn: () => listSupplySchedules(businessId, { fromDate: windowFrom, toDate: windowTo }),
    enabled: ready && tab === 'schedule',
  });
  const debt = useQuery({ queryKey: supplyKeys.debt(businessId), queryFn: () => getSupplyDebtSummary(businessId), enabled: ready && tab === 'debt' });
  // Contracts are made with the business's clients.
  const clients = useQuery({ queryKey: ['counterparties', businessId, 'client'], queryFn: () => listCounterparties(businessId, 'client'), enabled: ready });
  const contractList = contracts.data ?? NO_CONTRACTS;
  // The drawer shows the contract as the latest list has it, so its figures follow every write.
  const selectedContract = contractList.find((contract) => contract.id === selectedId) ?? null;

  const failed = (error: unknown) => failureToast(t, 'common.errorWithMessage', 'Ошибка: {error}', error);
  function write<Input>(run: (input: Input) => Promise<unknown>, tables: readonly string[], successKey: string, successText: string, after?: () => void) {
    return {
      mutationFn: run,
      onSuccess: async () => {
        await tablesChanged(tables);
        after?.();
        toast.success(t(successKey, successText));
      },
      onError: failed,
    };
  }
  const closeForm = () => {
    setContractFormOpen(false);
    setEditingContract(null);
  };

  const create = useMutation(write((input: NewSupplyContract) => createSupplyContract(input), ['supply_contracts'], 'supplier.toast.contractCreated', 'Договор создан', closeForm));
  const update = useMutation(
    write(({ id, patch }: { id: string; patch: SupplyContractPatch }) => updateSupplyContract(id, patch), ['supply_contracts'], 'supplier.toast.contractUpdated', 'Договор обновлён', closeForm),
  );
  const remove = useMutation(
    write((id: string) => deleteSupplyContract(id), ['supply_contracts', 'supply_contract_items', 'supply_schedules', 'supply_payments'], 'supplier.toast.contractDeleted', 'Договор удалён', () =>
      setSelectedId(null),
    ),
  );
  const createSchedule = useMutation(write((input: NewSupplySchedule) => createSupplySchedule(input), ['supply_schedules'], 'supplier.toast.scheduleCreated', 'Поставка запланирована'));
  const scheduleStatus = useMutation(
    write(({ id, status }: { id: string; status: SupplyScheduleStatus }) => setSupplyScheduleStatus(id, status), ['supply_schedules'], 'supplier.toast.scheduleStatusUpdated', 'Статус поставки обновлён'),
  );
  const deleteSchedule = useMutation(write((id: string) => deleteSupplySchedule(id), ['supply_schedules'], 'supplier.toast.scheduleDeleted', 'Поставка удалена'));
  const createPayment = useMutation(write((input: NewSupplyPayment) => addSupplyPayment(input), ['supply_payments'], 'supplier.toast.paymentCreated', 'Оплата добавлена'));
  const deletePayment = useMutation(write((id: string) => deleteSupplyPayment(id), ['supply_payments'], 'supplier.toast.paymentDeleted', 'Оплата удалена'));
  const upsertItems = useMutation(
    write(
      ({ contractId, items }: { contractId: string; items: SupplyContractItemInput[] }) => replaceSupplyContractItems(contractId, items, { keepArchived: true }),
      ['supply_contract_items'],
      'supplier.toast.itemsUpdated',
      'Товары договора обновлены',
    ),
  );

  return {
    businessId,
    ready,
    tab,
    setTab,
    today,
    contracts: contractList,
    clients: clients.data ?? [],
    contractsLoading: contracts.isPending,
    contractsError: contracts.isError,
    schedules: schedules.data ?? [],
    schedulesLoading: schedules.isPending,
    schedulesError: schedules.isError,
    debtRows: debt.data ?? [],
    debtLoading: debt.isPending,
    debtError: debt.isError,
    selectedContract,
    selectContract: (id: string | null) => setSelectedId(id),
    isContractFormOpen,
    editingContract,
    openCreate: () => {
      setEditingContract(null);
      setContractFormOpen(true);
    },
    openEdit: (contract: SupplyContractSummary) => {
      setEditingContract(contract);
      setContractFormOpen(true);
    },
    closeForm,
    receivingScheduleId,
    setReceivingScheduleId,
    isSaving: create.isPending || update.isPending,
    isUpsertingItems: upsertItems.isPending,
    handleCreate: (input: NewSupplyContract) => create.mutate(input),
    handleUpdate: (id: string, patch: SupplyContractPatch) => update.mutate({ id, patch }),
    handleDelete: (id: string) => remove.mutate(id),
    handleCreateSchedule: (input: NewSupplySchedule) => createSchedule.mutate(input),
    handleScheduleStatus: (id: string, status: SupplyScheduleStatus) => scheduleStatus.mutate({ id, status }),
    handleDeleteSchedule: (id: string) => deleteSchedule.mutate(id),
    handleCreatePayment: (input: NewSupplyPayment) => createPayment.mutate(input),
    handleDeletePayment: (id: string) => deletePayment.mutate(id),
    handleUpsertItems: (contractId: string, items: SupplyContractItemInput[]) => upsertItems.mutate({ contractId, items }),
  };
}

export type SupplyPage = ReturnType<typeof useSupplyPage>;
