// The receive drawer: the active warehouses, the contract's items as lines to receive, and the receipt.
import { useMutation, useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { failureToast, toast } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { listWarehouses } from '@/stock';
import { listSupplyContractItems } from '../repositories/items';
import { receiveSupplyDelivery } from '../repositories/receipt';
import { receiveLinesFrom, receivedLines, type ReceiveLine } from '../rules/receiveLines';
import type { SupplyContractSummary } from '../types';
import { supplyKeys } from './supplyKeys';

// The tables a receipt writes: the document, its lines, the levels and the delivery.
const RECEIPT_TABLES = ['stock_operations', 'stock_operation_items', 'stock_levels', 'supply_schedules'];

export function useSupplyReceive(open: boolean, scheduleId: string | null, contract: SupplyContractSummary | null, businessId: string, onClose: () => void, onDone: () => void) {
  const t = useTranslate();
  const [warehouseId, setWarehouseId] = useState('');
  const [note, setNote] = useState('');
  const [lines, setLines] = useState<ReceiveLine[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const contractId = contract?.id ?? '';

  const warehouses = useQuery({ queryKey: ['warehouses', businessId], queryFn: () => listWarehouses(businessId), enabled: open });
  const items = useQuery({
    queryKey: supplyKeys.receiveItems(contractId),
    queryFn: () => listSupplyContractItems(contractId),
    enabled: open && Boolean(contract),
    staleTime: 0,
    refetchOnMount: 'always',
  });
  // Each opening starts from the contract's current items, every quantity at its minimum.
  const [linesOf, setLinesOf] = useState<unknown>(null);
  if (open && items.data && items.data !== linesOf && !items.isFetching) {
    setLinesOf(items.data);
    setLines(receiveLinesFrom(items.data));
  }

  const reset = () => {
    setWarehouseId('');
    setNote('');
    setLines(null);
    setLinesOf(null);
    setError(null);
  };
  const receive = useMutation({
    mutationFn: () => {
      const chosen = receivedLines(lines ?? []);
      if (!scheduleId || !contract || !warehouseId) throw new Error(t('supplier.receive.error.missingData', 'Не хватает данных'));
      if (chosen.length === 0) throw new Error(t('supplier.receive.error.noItems', 'Нет товаров для приёма'));
      const typed = note.trim();
      return receiveSupplyDelivery({
        businessId,
        scheduleId,
        warehouseId,
        note: typed || fillPlaceholders(t('supplier.receive.defaultNote', 'Поставка по договору: {name}'), { name: contract.name }),
        items: chosen,
      });
    },
    onSuccess: async () => {
      await tablesChanged(RECEIPT_TABLES);
      reset();
      onClose();
      toast.success(t('supplier.receive.success', 'Поставка принята'));
      onDone();
    },
    onError: (failure) => {
      const message = failure instanceof Error && failure.message ? failure.message : t('supplier.receive.errorFallback', 'Не удалось принять поставку');
      setError(message);
      failureToast(t, 'supplier.receive.error', 'Ошибка при приёмке: {error}', message);
    },
  });

  const activeWarehouses = (warehouses.data ?? []).filter((warehouse) => Boolean(warehouse.isActive));
  return {
    warehouses: activeWarehouses,
    warehouseId,
    setWarehouseId,
    note,
    setNote,
    lines: lines ?? [],
    linesLoaded: lines !== null,
    setQty: (productId: string, qty: number) => setLines((current) => (current ?? []).map((line) => (line.productId === productId ? { ...line, qty } : line))),
    error,
    isReceiving: receive.isPending,
    canConfirm: Boolean(warehouseId) && Boolean(contract) && receivedLines(lines ?? []).length > 0 && !receive.isPending,
    confirm: () => receive.mutate(),
    close: () => {
      reset();
      onClose();
    },
  };
}

export type SupplyReceive = ReturnType<typeof useSupplyReceive>;
