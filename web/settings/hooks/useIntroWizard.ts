import { useCallback, useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import type { BusinessType } from '@/app/business/businessTypes';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { toast } from '@/app/ui/toast';
import { useTranslate } from '@/i18n';
import { writeIntroSetup } from '../repositories/finishIntroSetup';
import { defaultModulesOf, followDefaultWarehouseName, INITIAL_BUSINESS_TYPE, toggleModule } from '../rules/introRules';

export type IntroStep = 0 | 1 | 2;

export function useIntroWizard() {
  const t = useTranslate();
  const navigate = useNavigate();
  const [mode, setMode] = useState<'offline' | null>(null);
  const [step, setStep] = useState<IntroStep>(0);
  const [saving, setSaving] = useState(false);
  const [businessName, setBusinessName] = useState('');
  const [businessType, setBusinessType] = useState<BusinessType>(INITIAL_BUSINESS_TYPE);
  const [modules, setModules] = useState<ModuleId[]>(() => defaultModulesOf(INITIAL_BUSINESS_TYPE));
  const defaultWarehouseName = t('intro.warehouse.defaultName', 'Main warehouse');
  const [warehouseName, setWarehouseName] = useState(defaultWarehouseName);
  const [warehouseAddress, setWarehouseAddress] = useState('');

  useEffect(() => {
    setWarehouseName((current) => followDefaultWarehouseName(current, defaultWarehouseName));
  }, [defaultWarehouseName, warehouseName]);

  const chooseType = useCallback((type: BusinessType) => {
    setBusinessType(type);
    setModules(defaultModulesOf(type));
  }, []);

  const finish = useCallback(
    async (withWarehouse: boolean) => {
      if (businessName.trim() === '' || saving) return;
      setSaving(true);
      try {
        const business = await writeIntroSetup({
          businessName,
          businessType,
          modules,
          warehouse: withWarehouse ? { name: warehouseName, address: warehouseAddress } : null,
        });
        useModulesStore.getState().setFromDb(business.id, modules);
        useBusinessStore.getState().setBusiness(business);
        navigate('/', { replace: true });
      } catch (error) {
        console.error('Intro setup error:', error);
        toast.error(t('intro.error.setupFailed', 'Could not create the business. Nothing was saved; please try again.'));
        setSaving(false);
      }
    },
    [businessName, businessType, modules, warehouseName, warehouseAddress, saving, navigate, t],
  );

  return {
    mode,
    step,
    saving,
    businessName,
    businessType,
    modules,
    warehouseName,
    warehouseAddress,
    chooseOffline: () => {
      setMode('offline');
      setStep(0);
    },
    backToModeChoice: () => setMode(null),
    goToStep: setStep,
    setBusinessName,
    chooseType,
    toggle: (id: ModuleId) => setModules((current) => toggleModule(current, id)),
    setWarehouseName,
    setWarehouseAddress,
    finish,
  };
}

export type IntroWizard = ReturnType<typeof useIntroWizard>;
