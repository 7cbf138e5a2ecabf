import { useMutation, useQuery } from '@tanstack/react-query';
import { tablesChanged } from '@/app/screenKit';
import { STOCK_DOCUMENT_TABLES } from '../repositories/stockOperationsRepository';
import { useMemo, useState } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { toast, failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { writeOffBatch } from '../repositories/batchWriteOff';
import { listExpiryBatches } from '../repositories/expiryBatches';
import type { BatchWriteOff, ExpiryAlertLevel, ExpiryBatch } from '../types';
import { stockKeys } from './stockKeys';

const NO_BATCHES: ExpiryBatch[] = [];

export type AlertFilter = ExpiryAlertLevel | 'all';

export function useExpiryPage(presearch: string) {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const [search, setSearch] = useState(presearch);
  const [warehouseId, setWarehouseId] = useState('');
  const [alert, setAlert] = useState<AlertFilter>('all');
  const [writingOff, setWritingOff] = useState<ExpiryBatch | null>(null);

  const batches = useQuery({ queryKey: stockKeys.expiryBatches(businessId), queryFn: () => listExpiryBatches(businessId), enabled: ready });
  const all = batches.data ?? NO_BATCHES;
  const counts = useMemo(() => {
    const of = (level: ExpiryAlertLevel) => all.filter((b) => b.alertLevel === level).length;
    return { expired: of('expired'), critical: of('critical'), warning: of('warning'), notice: of('notice') };
  }, [all]);
  const warehouses = useMemo(() => {
    const names = new Map<string, string>();
    for (const b of all) if (!names.has(b.warehouseId)) names.set(b.warehouseId, b.warehouseName);
    return [...names].map(([id, name]) => ({ id, name }));
  }, [all]);
  const shown = useMemo(() => {
    const needle = search.trim().toLowerCase();
    return all.filter(
      (b) =>
        (alert === 'all' || b.alertLevel === alert) &&
        (!warehouseId || b.warehouseId === warehouseId) &&
        (!needle || b.productName.toLowerCase().includes(needle) || b.sku.toLowerCase().includes(needle) || (b.batchNumber ?? '').toLowerCase().includes(needle)),
    );
  }, [all, alert, warehouseId, search]);

  const writeOff = useMutation({
    mutationFn: (batch: BatchWriteOff) => writeOffBatch(batch),
    onSuccess: async () => {
      await tablesChanged(STOCK_DOCUMENT_TABLES);
      toast.success(t('expiry.toast.batchWrittenOff', 'Batch written off'));
      setWritingOff(null);
    },
    onError: (error) => failureToast(t, 'expiry.toast.writeOffError', 'Failed to write off', error),
  });

  return {
    businessId,
    isLoading: batches.isLoading,
    isError: batches.isError,
    counts,
    shown,
    warehouses,
    search,
    setSearch,
    warehouseId,
    setWarehouseId,
    alert,
    setAlert,
    toggleAlert: (level: ExpiryAlertLevel) => setAlert((current) => (current === level ? 'all' : level)),
    // critical -> warning -> all -> critical
    stepSevenDays: () => setAlert((current) => (current === 'critical' ? 'warning' : current === 'warning' ? 'all' : 'critical')),
    writingOff,
    openWriteOff: setWritingOff,
    closeWriteOff: () => setWritingOff(null),
    writeOff,
  };
}
