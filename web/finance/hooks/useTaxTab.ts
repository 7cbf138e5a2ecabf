// The tax tab: settings and periods (online first), the current period's calculation, adjusting and filing.
import { useMutation, useQuery } from '@tanstack/react-query';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast, toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { calculateTaxPeriod, listTaxPeriods, updateTaxPeriod } from '../repositories/taxPeriods';
import { getTaxSettings, saveTaxSettings } from '../repositories/taxSettings';
import { currentTaxPeriodRange } from '../rules/taxPeriodRange';
import type { TaxPeriodPatch, TaxSettings } from '../types';
import { taxKeys } from './financeKeys';

export function useTaxTab() {
  const { businessId, ready } = useBusinessReady();
  const t = useTranslate();
  const settings = useQuery({ queryKey: taxKeys.settings(businessId), queryFn: () => getTaxSettings(businessId), enabled: ready });
  const periods = useQuery({ queryKey: taxKeys.periods(businessId), queryFn: () => listTaxPeriods(businessId), enabled: ready });
  const failed = (error: unknown) => failureToast(t, 'common.error', 'Error', error);

  const save = useMutation({
    mutationFn: (form: Omit<TaxSettings, 'businessId'>) => saveTaxSettings(businessId, form),
    onSuccess: async ({ refusedByServer }) => {
      await tablesChanged(['tax_settings']);
      if (refusedByServer) toast.warning(t('tax.settings.savedLocally', 'Saved on this device only: the server refused the tax settings'));
      else toast.success(t('tax.settings.saved', 'Tax settings saved'));
    },
    onError: failed,
  });
  const calculate = useMutation({
    mutationFn: (current: TaxSettings) => {
      const range = currentTaxPeriodRange(current.periodType);
      return calculateTaxPeriod(businessId, range.startDate, range.endDate, current);
    },
    onSuccess: async () => {
      await tablesChanged(['tax_periods']);
      toast.success(t('tax.calculated', 'Period calculated'));
    },
    onError: failed,
  });
  // A failed update leaves the list as it was, without a message.
  const update = useMutation({
    mutationFn: ({ id, patch }: { id: string; patch: TaxPeriodPatch }) => updateTaxPeriod(businessId, id, patch),
    onSuccess: () => tablesChanged(['tax_periods']),
  });

  const list = periods.data ?? [];
  return {
    settings: settings.data ?? null,
    settingsLoading: !ready || settings.isLoading,
    settingsError: settings.isError,
    periods: list,
    periodsLoading: !ready || periods.isLoading,
    currentDraft: list.find((period) => period.status === 'draft') ?? null,
    saveSettings: (form: Omit<TaxSettings, 'businessId'>, done: () => void) => save.mutate(form, { onSuccess: done }),
    saving: save.isPending,
    calculateCurrent: () => settings.data && calculate.mutate(settings.data),
    calculating: calculate.isPending,
    updatePeriod: (id: string, patch: TaxPeriodPatch) => update.mutate({ id, patch }),
  };
}
