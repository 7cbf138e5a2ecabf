import { useMutation, useQuery } from '@tanstack/react-query';
import { failureToast, toast, useConfirm } from '@/app/ui';
import { tablesChanged } from '@/app/screenKit';
import { STOCK_DOCUMENT_TABLES } from '../repositories/stockOperationsRepository';
import { useState } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useTranslate } from '@/i18n';
import { closeInventorySession, createInventorySession, listInventoryLines, listInventorySessions, setInventoryCount } from '../repositories/inventoryRepository';
import { listWarehouses } from '../repositories/warehousesRepository';
import { stockKeys } from './stockKeys';

export function useInventoryPage() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const confirm = useConfirm();
  const [shownId, setShownId] = useState<string | null>(null);
  const [dialogOpen, setDialogOpen] = useState(false);

  const sessions = useQuery({ queryKey: stockKeys.inventorySessions(businessId), queryFn: () => listInventorySessions(businessId), enabled: ready });
  const warehouses = useQuery({ queryKey: stockKeys.warehouses(businessId), queryFn: () => listWarehouses(businessId), enabled: ready });
  const lines = useQuery({ queryKey: stockKeys.inventoryLines(shownId ?? ''), queryFn: () => listInventoryLines(shownId!), enabled: shownId !== null });

  const create = useMutation({
    mutationFn: ({ warehouseId, note }: { warehouseId: string; note?: string }) => createInventorySession(businessId, warehouseId, note),
    onSuccess: async (id) => {
      await tablesChanged(['inventory_sessions', 'inventory_lines']);
      setShownId(id);
      setDialogOpen(false);
    },
    onError: (error) => failureToast(t, 'inventory.toast.createError', 'Failed to start the count', error),
  });
  const count = useMutation({
    mutationFn: ({ lineId, qty }: { lineId: string; qty: number }) => setInventoryCount(lineId, qty),
    onSuccess: () => tablesChanged(['inventory_lines']),
    onError: (error) => failureToast(t, 'inventory.toast.countError', 'Failed to save the count', error),
  });
  const close = useMutation({
    mutationFn: (sessionId: string) => closeInventorySession(sessionId),
    onSuccess: async () => {
      await tablesChanged(['inventory_sessions', 'inventory_lines', ...STOCK_DOCUMENT_TABLES]);
      setShownId(null);
      toast.success(t('inventory.toast.closed', 'The count is finished and the stock updated'));
    },
    onError: (error) => failureToast(t, 'inventory.toast.closeError', 'Failed to close the count', error),
  });

  // Closing applies the counted stock and cannot be undone, so it asks first.
  const finish = async (sessionId: string) => {
    const yes = await confirm({
      title: t('inventory.confirmClose.title', 'Finish the count?'),
      message: t('inventory.confirmClose.message', 'The warehouse stock becomes what was counted; the count cannot be changed after that.'),
      confirmLabel: t('inventory.action.finishApply', 'Finish and apply'),
    });
    if (yes) close.mutate(sessionId);
  };

  const sessionList = sessions.data ?? [];
  return {
    sessions: sessionList,
    sessionsLoading: sessions.isLoading,
    sessionsError: sessions.isError,
    warehouses: warehouses.data ?? [],
    shown: sessionList.find((s) => s.id === shownId) ?? null,
    show: setShownId,
    lines: lines.data ?? [],
    linesLoading: lines.isLoading,
    dialogOpen,
    openDialog: () => setDialogOpen(true),
    closeDialog: () => setDialogOpen(false),
    create,
    count,
    close,
    finish,
  };
}
