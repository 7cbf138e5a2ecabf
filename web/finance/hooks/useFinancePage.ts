// The finance screen's state, queries and mutations. Figures refetch whenever the screen is shown, and the
// feature's invalidation declaration makes them stale after any change to the tables they read.
import { useMutation, useQuery } from '@tanstack/react-query';
import { useEffect, useRef, useState } from 'react';
import { tablesChanged, useModuleEnabled } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast, toast } from '@/app/ui';
import { getSupplyDebtSummary, supplyKeys } from '@/supply';
import { addDaysIsoDate, toLocalIsoDate, useTranslate } from '@/i18n';
import { fetchClientDebts, fetchProfitByClient, fetchProfitByProduct, fetchProfitByWarehouse } from '../repositories/breakdowns';
import { fetchMonthlyTrend, fetchPnlSummary } from '../repositories/pnl';
import { createTransaction, deleteTransaction, fetchTransactions } from '../repositories/transactions';
import { debtTotal } from '../rules/debtTotal';
import { DEFAULT_PRESET, periodOf, type FinancePeriodPreset } from '../rules/periods';
import type { FinanceTransactionType, NewFinanceTransaction } from '../types';
import { financeKeys } from './financeKeys';
import { useFinanceExport } from './useFinanceExport';
import { useFinanceViewMode } from './useFinanceViewMode';

export const FINANCE_TABS = ['summary', 'transactions', 'products', 'clients', 'warehouses', 'debts', 'tax'] as const;
export type FinanceTab = (typeof FINANCE_TABS)[number];
export type TransactionTypeFilter = 'all' | FinanceTransactionType;

const TREND_MONTHS = 12;

export function useFinancePage() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const taxEnabled = useModuleEnabled('tax').enabled;
  const [tab, setTab] = useState<FinanceTab>('summary');
  const [preset, setPreset] = useState<FinancePeriodPreset>(DEFAULT_PRESET);
  const [customFrom, setCustomFrom] = useState(() => addDaysIsoDate(-29));
  const [customTo, setCustomTo] = useState(() => toLocalIsoDate());
  const [txType, setTxType] = useState<TransactionTypeFilter>('all');
  const [txFrom, setTxFrom] = useState('');
  const [txTo, setTxTo] = useState('');
  const [viewMode, setViewMode] = useFinanceViewMode();
  const [formOpen, setFormOpen] = useState(false);
  const formTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(formTimer.current), []);
  // The shortcut's way in: the records tab first, the form a moment later.
  const openEntryForm = () => {
    setTab('transactions');
    clearTimeout(formTimer.current);
    formTimer.current = setTimeout(() => setFormOpen(true), 50);
  };

  const period = periodOf(preset, customFrom, customTo);
  const from = period?.from ?? '';
  const to = period?.to ?? '';
  const shown = tab === 'tax' && !taxEnabled ? 'summary' : tab;
  const on = (name: FinanceTab, needsPeriod = true) => ready && shown === name && (!needsPeriod || period !== null);
  // Shown again means read again: a sale at the till is in the revenue when the screen opens.
  const fresh = { staleTime: 0, refetchOnMount: 'always' as const };

  const pnl = useQuery({ queryKey: financeKeys.pnl(businessId, from, to), queryFn: () => fetchPnlSummary(businessId, from, to), enabled: on('summary'), ...fresh });
  const trend = useQuery({ queryKey: financeKeys.trend(businessId), queryFn: () => fetchMonthlyTrend(businessId, TREND_MONTHS), enabled: on('summary', false), ...fresh });
  const products = useQuery({ queryKey: financeKeys.byProduct(businessId, from, to), queryFn: () => fetchProfitByProduct(businessId, from, to), enabled: on('products'), ...fresh });
  const clients = useQuery({ queryKey: financeKeys.byClient(businessId, from, to), queryFn: () => fetchProfitByClient(businessId, from, to), enabled: on('clients'), ...fresh });
  const warehouses = useQuery({
    queryKey: financeKeys.byWarehouse(businessId, from, to),
    queryFn: () => fetchProfitByWarehouse(businessId, from, to),
    enabled: on('warehouses'),
    ...fresh,
  });
  const clientDebts = useQuery({ queryKey: financeKeys.clientDebts(businessId), queryFn: () => fetchClientDebts(businessId), enabled: on('debts', false), ...fresh });
  const supplierDebts = useQuery({ queryKey: supplyKeys.debt(businessId), queryFn: () => getSupplyDebtSummary(businessId), enabled: on('debts', false), ...fresh });
  const type = txType === 'all' ? undefined : txType;
  const transactions = useQuery({
    queryKey: financeKeys.transactions(businessId, type, txFrom || undefined, txTo || undefined),
    queryFn: () => fetchTransactions(businessId, { type, dateFrom: txFrom || undefined, dateTo: txTo || undefined }),
    enabled: on('transactions', false),
    ...fresh,
  });

  const failed = (error: unknown) => failureToast(t, 'common.errorWithMessage', 'Error: {error}', error);
  const create = useMutation({
    mutationFn: (input: Omit<NewFinanceTransaction, 'businessId'>) => createTransaction({ ...input, businessId }),
    onSuccess: async () => {
      toast.success(t('finance.toast.transactionCreated', 'Transaction added'));
      await tablesChanged(['finance_transactions']);
    },
    onError: failed,
  });
  const remove = useMutation({
    mutationFn: (id: string) => deleteTransaction(id),
    onSuccess: async () => {
      toast.success(t('finance.toast.transactionDeleted', 'Transaction deleted'));
      await tablesChanged(['finance_transactions']);
    },
    onError: failed,
  });
  const exporter = useFinanceExport(businessId, period);
  const tabQueries = { summary: [pnl, trend], transactions: [transactions], products: [products], clients: [clients], warehouses: [warehouses], debts: [clientDebts, supplierDebts], tax: [] };

  return {
    businessId,
    ready,
    taxEnabled,
    tab: shown,
    setTab,
    preset,
    setPreset,
    customFrom,
    setCustomFrom,
    customTo,
    setCustomTo,
    period,
    txType,
    setTxType,
    txFrom,
    setTxFrom,
    txTo,
    setTxTo,
    viewMode,
    setViewMode,
    formOpen,
    setFormOpen,
    openEntryForm,
    loadError: tabQueries[shown].some((query) => query.isError),
    pnl: pnl.data ?? null,
    pnlLoading: pnl.isLoading,
    trend: trend.data ?? [],
    trendLoading: trend.isLoading,
    productRows: products.data ?? [],
    productsLoading: products.isLoading,
    clientRows: clients.data ?? [],
    clientsLoading: clients.isLoading,
    warehouseRows: warehouses.data ?? [],
    warehousesLoading: warehouses.isLoading,
    clientDebts: clientDebts.data ?? [],
    clientDebtsLoading: clientDebts.isLoading,
    clientDebtTotal: debtTotal(clientDebts.data ?? []),
    supplierDebts: supplierDebts.data ?? [],
    supplierDebtsLoading: supplierDebts.isLoading,
    supplierDebtTotal: debtTotal(supplierDebts.data ?? []),
    transactions: transactions.data ?? [],
    transactionsLoading: transactions.isLoading,
    handleCreateTransaction: (input: Omit<NewFinanceTransaction, 'businessId'>) => create.mutate(input),
    handleDeleteTransaction: (id: string) => remove.mutate(id),
    creating: create.isPending,
    handleExport: exporter.run,
    exporting: exporter.exporting,
  };
}
