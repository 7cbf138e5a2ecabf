import { useMutation, useQuery } from '@tanstack/react-query';
import { tablesChanged } from '@/app/screenKit';
import { useMemo, useState } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { toast, failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { createCounterparty, deleteCounterparty, listCounterparties, updateCounterparty } from '../repositories/counterpartiesRepository';
import type { Counterparty, CounterpartyKind, NewCounterparty } from '../types';
import { stockKeys } from './stockKeys';

const NO_COUNTERPARTIES: Counterparty[] = [];

// A counterparty list with its search, kind filter, form and writes; shared by the counterparties, stock
// and client screens.
export function useCounterparties(initialKind: CounterpartyKind | 'all' = 'all') {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const [kind, setKind] = useState<CounterpartyKind | 'all'>(initialKind);
  const [search, setSearch] = useState('');
  const [editing, setEditing] = useState<Counterparty | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [formKind, setFormKind] = useState<CounterpartyKind>('supplier');

  const list = useQuery({
    queryKey: stockKeys.counterparties(businessId, kind),
    queryFn: () => listCounterparties(businessId, kind === 'all' ? undefined : kind),
    enabled: ready,
  });
  const all = list.data ?? NO_COUNTERPARTIES;
  const counterparties = useMemo(() => {
    const needle = search.trim().toLowerCase();
    return needle ? all.filter((c) => c.name.toLowerCase().includes(needle)) : all;
  }, [all, search]);

  const refresh = () => tablesChanged(['counterparties']);
  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };
  const create = useMutation({
    mutationFn: (data: NewCounterparty) => createCounterparty(data),
    onSuccess: async () => {
      await refresh();
      closeForm();
      toast.success(t('cp.created', 'Counterparty added'));
    },
    onError: (error) => failureToast(t, 'cp.createError', 'Failed to save counterparty', error),
  });
  const update = useMutation({
    mutationFn: ({ id, data }: { id: string; data: NewCounterparty }) => updateCounterparty(id, { name: data.name, phone: data.phone, email: data.email, note: data.note }),
    onSuccess: async () => {
      await refresh();
      closeForm();
      toast.success(t('cp.updated', 'Counterparty updated'));
    },
    onError: (error) => failureToast(t, 'cp.createError', 'Failed to save counterparty', error),
  });
  const remove = useMutation({
    mutationFn: (id: string) => deleteCounterparty(id),
    onSuccess: async () => {
      await refresh();
      toast.success(t('cp.deleted', 'Counterparty deleted'));
    },
    onError: (error) => failureToast(t, 'cp.deleteError', 'Failed to delete counterparty', error),
  });

  return {
    businessId,
    kind,
    setKind,
    search,
    setSearch,
    counterparties,
    allCounterparties: all,
    isLoading: list.isLoading,
    isError: list.isError,
    editing,
    formOpen,
    formKind,
    openCreate: (newKind: CounterpartyKind = 'supplier') => {
      setEditing(null);
      setFormKind(newKind);
      setFormOpen(true);
    },
    openEdit: (counterparty: Counterparty) => {
      setEditing(counterparty);
      setFormKind(counterparty.kind);
      setFormOpen(true);
    },
    closeForm,
    create,
    update,
    remove,
    isSaving: create.isPending || update.isPending,
  };
}
