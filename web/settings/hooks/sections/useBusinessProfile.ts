import { useState } from 'react';
import { getApiErrorMessage } from '@/account/api/errors';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { getBusinessTypeConfig, isBusinessType, type BusinessType } from '@/app/business/businessTypes';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { applyTypePresets, enableModulesNow, saveBusinessLocally, sendBusinessProfile } from '../../repositories/businessProfile';
import { businessFromForm, missingDefaultModules, moduleCatalogLabels, profileFormOf, type BusinessProfileForm } from '../../rules/businessProfile';
import { pageReload } from '../pageReload';

export const SAVED_MARK_MS = 2000;

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export function useBusinessProfile() {
  const t = useTranslate();
  const confirm = useConfirm();
  const business = useBusinessStore((s) => s.business);
  // Taken from the stored business when the section is first shown.
  const [form, setForm] = useState<BusinessProfileForm>(() => profileFormOf(business));
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState(false);
  const currentType: BusinessType = isBusinessType(business?.type) ? business.type : 'wholesale';

  // False when nothing was saved locally (no business, no name, or the local write failed: shown in the line).
  const save = async (type: string): Promise<boolean> => {
    const stored = useBusinessStore.getState().business;
    if (!stored || form.name.trim() === '') return false;
    setError(null);
    setSaving(true);
    try {
      const next = businessFromForm(stored, form, type, new Date());
      try {
        await saveBusinessLocally(next);
      } catch (failure) {
        setError(messageOf(failure));
        return false;
      }
      setSaved(true);
      setTimeout(() => setSaved(false), SAVED_MARK_MS);
      if (useAuthStore.getState().isAuthenticated()) {
        try {
          await sendBusinessProfile(next);
        } catch (failure) {
          setError(`⚠️ ${getApiErrorMessage(failure, t('settings.business.syncFailed', 'Server sync failed'))}`);
        }
      }
      return true;
    } finally {
      setSaving(false);
    }
  };

  // The modules and presets are saved before the reload, so the new profile starts with them.
  const changeType = async (type: BusinessType) => {
    const stored = useBusinessStore.getState().business;
    if (!stored || type === currentType) return;
    const label = t(`btype.${type}`, getBusinessTypeConfig(type).label);
    const agreed = await confirm({
      title: t('settings.business.changeType.title', 'Change business type?'),
      message: `${t('settings.business.changeType.message', 'The menu and the recommended modules change with the type.')} «${label}»`,
      confirmLabel: t('settings.business.changeType.confirm', 'Change & reload'),
      variant: 'primary',
    });
    if (!agreed || form.name.trim() === '') return;
    if (!(await save(type))) return;
    setSaving(true);
    try {
      const missing = missingDefaultModules(type, useModulesStore.getState().enabledByBusiness[stored.id] ?? []);
      if (missing.length > 0) {
        const enable = await confirm({
          title: t('settings.business.changeType.modulesTitle', 'Recommended modules'),
          message: `${t('settings.business.changeType.modulesMessage', 'This type works best with these modules')}: ${moduleCatalogLabels(missing)}`,
          confirmLabel: t('settings.business.changeType.modulesConfirm', 'Activate'),
          variant: 'primary',
        });
        if (enable) await enableModulesNow(stored.id, missing);
      }
      await applyTypePresets(stored.id, type);
      pageReload.reload();
    } catch (failure) {
      setError(messageOf(failure));
      setSaving(false);
    }
  };

  return {
    hasBusiness: business !== null,
    form,
    change: (changes: Partial<BusinessProfileForm>) => setForm((current) => ({ ...current, ...changes })),
    currentType,
    error,
    saving,
    saved,
    canSave: form.name.trim() !== '' && !saving,
    save: () => void save(currentType),
    changeType: (type: BusinessType) => void changeType(type),
  };
}
