import { Info } from 'lucide-react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { StepHeader } from './StepHeader';
import type { IntroWizard } from '../hooks/useIntroWizard';

export function WarehouseStep({ wizard }: { wizard: IntroWizard }) {
  const t = useTranslate();
  const ready = wizard.warehouseName.trim() !== '';
  return (
    <div className="flex flex-col gap-5">
      <StepHeader step={2} title={t('intro.warehouse.title', 'Your first warehouse')} subtitle={t('intro.warehouse.subtitle', 'Where do you keep your goods?')} onBack={() => wizard.goToStep(1)} />
      <p className="flex items-start gap-2 rounded-lg bg-info-subtle p-3 text-[13px] text-info-text">
        <Info size={16} className="mt-0.5 shrink-0" aria-hidden />
        {t('intro.warehouse.help', 'You can add more warehouses later')}
      </p>
      <Input
        id="intro-warehouse-name"
        label={t('intro.warehouse.name.label', 'Warehouse name')}
        placeholder={t('intro.warehouse.name.placeholder', 'For example, Main warehouse')}
        autoFocus
        value={wizard.warehouseName}
        onChange={(e) => wizard.setWarehouseName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter' && ready) void wizard.finish(true);
        }}
      />
      <Input
        id="intro-warehouse-address"
        label={t('intro.warehouse.address.label', 'Address')}
        placeholder={t('intro.warehouse.address.placeholder', 'Optional')}
        value={wizard.warehouseAddress}
        onChange={(e) => wizard.setWarehouseAddress(e.target.value)}
      />
      <div className="flex gap-2">
        <Button variant="secondary" size="lg" className="flex-1" disabled={wizard.saving} onClick={() => void wizard.finish(false)}>
          {t('intro.action.skip', 'Skip')}
        </Button>
        <Button size="lg" className="flex-1" disabled={!ready} loading={wizard.saving} onClick={() => void wizard.finish(true)}>
          {t('intro.action.done', 'Done')}
        </Button>
      </div>
    </div>
  );
}
