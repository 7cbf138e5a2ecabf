import { useMutation, useQuery } from '@tanstack/react-query';
import { failureToast } from '@/app/ui';
import { tablesChanged } from '@/app/screenKit';
import { useMemo } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { catalogueKeys, listUnits, localizeUnit } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { createCounterparty, listCounterparties } from '../repositories/counterpartiesRepository';
import type { CounterpartyKind, NewCounterparty } from '../types';
import type { StockOperationType } from '../types';
import { getStockLevels } from '../repositories/warehousesRepository';
import { stockKeys } from './stockKeys';

// What the document form reads besides its props: the chosen warehouse's levels, unit names and the
// counterparties of the kind the type names; and the quick creation of a counterparty.
export function useStockOperationFormData(type: StockOperationType, warehouseId: string, onCounterpartyCreated: (id: string) => void) {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const kind: CounterpartyKind | null = type === 'in' ? 'supplier' : type === 'out' ? 'client' : null;

  const levels = useQuery({
    queryKey: stockKeys.formLevels(businessId, warehouseId),
    queryFn: () => getStockLevels(businessId, warehouseId),
    enabled: ready && warehouseId !== '',
  });
  const units = useQuery({ queryKey: catalogueKeys.units(), queryFn: listUnits, enabled: ready });
  const counterparties = useQuery({
    queryKey: stockKeys.counterparties(businessId, kind ?? 'all'),
    queryFn: () => listCounterparties(businessId, kind ?? undefined),
    enabled: ready && kind !== null,
  });

  const stockMap = useMemo(() => new Map((levels.data ?? []).map((row) => [row.productId, row.qty])), [levels.data]);
  const unitMap = useMemo(() => new Map((units.data ?? []).map((unit) => [unit.id, localizeUnit(unit).shortName])), [units.data]);

  const quickCreate = useMutation({
    mutationFn: (data: NewCounterparty) => createCounterparty(data),
    onSuccess: async (id) => {
      await tablesChanged(['counterparties']);
      onCounterpartyCreated(id);
    },
    onError: (error) => failureToast(t, 'cp.createError', 'Failed to save counterparty', error),
  });

  return {
    businessId,
    counterpartyKind: kind,
    counterparties: counterparties.data ?? [],
    stockMap,
    unitMap,
    levelsLoaded: levels.isSuccess,
    quickCreate,
  };
}
