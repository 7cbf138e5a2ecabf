import { useQuery } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { getPackagingEnabled, getPackagingUnits, savePackagingEnabled, savePackagingUnits } from '@/app/businessSettings/businessSettings';
import type { PackagingUnit } from '@/app/business/packagingUnits';
import { tablesChanged, usePermission } from '@/app/screenKit';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { failureToast } from '@/app/ui';
import { catalogueKeys } from '@/catalogue';
import { useTranslate } from '@/i18n';
import { EMPTY_PACKAGING_DRAFT, packageSizeOf, unitFromDraft, type PackagingDraft } from '../../rules/packagingUnits';

export type EditedUnit = Omit<PackagingUnit, 'defaultSize'> & { defaultSize: string };

const toEdited = (unit: PackagingUnit): EditedUnit => ({ ...unit, defaultSize: String(unit.defaultSize) });

export function usePackagingUnits() {
  const t = useTranslate();
  const businessId = useBusinessStore((s) => s.business?.id ?? '');
  const canEdit = usePermission('settings.manage');
  const enabled = useQuery({ queryKey: catalogueKeys.packagingEnabled(businessId), queryFn: () => getPackagingEnabled(businessId), enabled: businessId !== '' });
  const units = useQuery({ queryKey: catalogueKeys.packagingUnits(businessId), queryFn: () => getPackagingUnits(businessId), enabled: businessId !== '' });
  const [rows, setRows] = useState<EditedUnit[]>([]);
  const [draft, setDraft] = useState<PackagingDraft>(EMPTY_PACKAGING_DRAFT);
  const [savingSwitch, setSavingSwitch] = useState(false);

  // The rows follow every read of the stored list (after a save, a failure, another device).
  useEffect(() => {
    if (units.data) setRows(units.data.map(toEdited));
  }, [units.data]);

  const stored = units.data ?? [];

  // A failed save says so and shows the stored list again.
  const saveList = async (list: PackagingUnit[]) => {
    try {
      await savePackagingUnits(businessId, list);
    } catch (error) {
      failureToast(t, 'settings.packaging.saveError', 'Could not save the packages', error);
    }
    await tablesChanged(['business_settings']);
    await units.refetch();
  };

  // Leaving a field saves the whole list; a size that is not a whole number of at least 2 is refused and the
  // stored value comes back.
  const commit = (id: string) => {
    const edited = rows.find((row) => row.id === id);
    const before = stored.find((unit) => unit.id === id);
    if (!edited || !before) return;
    const size = packageSizeOf(edited.defaultSize);
    const name = edited.name.trim() || before.name;
    const shortName = edited.shortName.trim() || before.shortName;
    const next = { id, name, shortName, defaultSize: size ?? before.defaultSize };
    if (next.name === before.name && next.shortName === before.shortName && next.defaultSize === before.defaultSize) {
      setRows((current) => current.map((row) => (row.id === id ? toEdited(before) : row)));
      return;
    }
    void saveList(stored.map((unit) => (unit.id === id ? next : unit)));
  };

  return {
    shown: businessId !== '',
    canEdit,
    loaded: enabled.data !== undefined && units.data !== undefined,
    enabled: enabled.data ?? false,
    savingSwitch,
    toggle: async (on: boolean) => {
      setSavingSwitch(true);
      try {
        await savePackagingEnabled(businessId, on);
      } catch (error) {
        failureToast(t, 'settings.packaging.saveError', 'Could not save the packages', error);
      }
      await tablesChanged(['business_settings']);
      setSavingSwitch(false);
    },
    rows,
    edit: (id: string, changes: Partial<EditedUnit>) => setRows((current) => current.map((row) => (row.id === id ? { ...row, ...changes } : row))),
    commit,
    remove: (id: string) => void saveList(stored.filter((unit) => unit.id !== id)),
    draft,
    changeDraft: (changes: Partial<PackagingDraft>) => setDraft((current) => ({ ...current, ...changes })),
    add: () => {
      const unit = unitFromDraft(draft, crypto.randomUUID());
      if (!unit) return;
      setDraft(EMPTY_PACKAGING_DRAFT);
      void saveList([...stored, unit]);
    },
  };
}
