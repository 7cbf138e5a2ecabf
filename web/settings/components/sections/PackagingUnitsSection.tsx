import { X } from 'lucide-react';
import { Button, Input, NumberField, Switch } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { usePackagingUnits } from '../../hooks/sections/usePackagingUnits';
import { SettingsCard } from '../SettingsCard';

export function PackagingUnitsSection() {
  const t = useTranslate();
  const packaging = usePackagingUnits();
  if (!packaging.shown) return null;
  const readOnly = !packaging.canEdit;
  return (
    <SettingsCard id="packaging" title={t('settings.packaging.title', 'Packaging')} description={t('settings.packaging.description', 'Sell and receive goods in boxes, packs and cases')}>
      <Switch
        label={t('settings.packaging.enabled', 'Packaging units')}
        hint={t('settings.packaging.enabledHint', 'Quantities can be entered in packages')}
        checked={packaging.enabled}
        disabled={!packaging.loaded || readOnly || packaging.savingSwitch}
        onChange={(on) => void packaging.toggle(on)}
      />
      {packaging.enabled && (
        <div className="flex flex-col gap-2">
          <p className="text-[13px] font-medium text-fg">{t('settings.packaging.available', 'Available packages')}</p>
          <ul className="flex flex-col gap-2" data-testid="packaging-units">
            {packaging.rows.map((row) => (
              <li key={row.id} className="grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_5rem_auto] items-center gap-2 max-sm:grid-cols-[minmax(0,1fr)_4.5rem_4rem_auto]">
                <Input aria-label={t('settings.packaging.name', 'Name')} value={row.name} disabled={readOnly} onChange={(e) => packaging.edit(row.id, { name: e.target.value })} onBlur={() => packaging.commit(row.id)} />
                <Input aria-label={t('settings.packaging.shortName', 'Short name')} value={row.shortName} disabled={readOnly} onChange={(e) => packaging.edit(row.id, { shortName: e.target.value })} onBlur={() => packaging.commit(row.id)} />
                <NumberField aria-label={t('settings.packaging.units', 'Units')} inputMode="numeric" min={2} value={row.defaultSize} disabled={readOnly} onText={(defaultSize) => packaging.edit(row.id, { defaultSize })} onBlur={() => packaging.commit(row.id)} />
                {readOnly ? (
                  <span className="size-8" />
                ) : (
                  <Button size="sm" variant="ghost" aria-label={`${t('common.delete', 'Delete')} ${row.name}`} onClick={() => packaging.remove(row.id)}>
                    <X className="size-4" />
                  </Button>
                )}
              </li>
            ))}
          </ul>
          {!readOnly && (
            // On a narrow screen the labels do not fit side by side: the fields stack.
            <form
              className="grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_5rem_auto] items-end gap-2 max-sm:grid-cols-1"
              onSubmit={(e) => {
                e.preventDefault();
                packaging.add();
              }}
            >
              <Input id="new-package-name" label={t('settings.packaging.name', 'Name')} placeholder={t('settings.packaging.exampleName', 'Box')} value={packaging.draft.name} onChange={(e) => packaging.changeDraft({ name: e.target.value })} />
              <Input id="new-package-short-name" label={t('settings.packaging.shortName', 'Short name')} placeholder={t('settings.packaging.exampleShortName', 'box')} value={packaging.draft.shortName} onChange={(e) => packaging.changeDraft({ shortName: e.target.value })} />
              <NumberField id="new-package-units" label={t('settings.packaging.units', 'Units')} inputMode="numeric" min={2} value={packaging.draft.units} onText={(units) => packaging.changeDraft({ units })} />
              <Button type="submit" size="md" variant="secondary">
                {t('settings.packaging.add', 'Add')}
              </Button>
            </form>
          )}
        </div>
      )}
      <p className="text-[12px] text-fg-tertiary">{t('settings.packaging.defaultSizeHint', 'The number of units per package is set on each product')}</p>
    </SettingsCard>
  );
}
