import { Check } from 'lucide-react';
import { BusinessTypePicker } from '@/app/business/BusinessTypePicker';
import { Button, Input, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useBusinessProfile } from '../../hooks/sections/useBusinessProfile';
import { CURRENCY_OPTIONS, currencyLabel, TIMEZONE_OPTIONS } from '../../rules/profileOptions';
import { SettingsCard } from '../SettingsCard';

export function BusinessProfileSection() {
  const t = useTranslate();
  const profile = useBusinessProfile();
  const { form, change } = profile;
  return (
    <SettingsCard id="business" title={t('settings.business.title', 'Business')} description={t('settings.business.subtitle', 'Name, type, currency and time zone')}>
      <Input id="business-name" label={t('settings.business.name', 'Business name')} value={form.name} onChange={(e) => change({ name: e.target.value })} />
      <div className="flex flex-col gap-2">
        <p id="settings-business-type" className="text-[13px] font-medium text-fg">
          {t('settings.business.type', 'Business type')}
        </p>
        <BusinessTypePicker value={profile.currentType} onChange={profile.changeType} labelledBy="settings-business-type" />
        <p className="text-[12px] text-fg-tertiary">{t('settings.business.changeType.hint', 'Changing the type will reload the app')}</p>
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        <Select
          id="business-currency"
          label={t('settings.business.currency', 'Currency')}
          value={form.currency}
          options={CURRENCY_OPTIONS.map((option) => ({ value: option.code, label: currencyLabel(option, t) }))}
          onChange={(e) => change({ currency: e.target.value })}
        />
        <Select
          id="business-timezone"
          label={t('settings.business.timezone', 'Time zone')}
          value={form.timezone}
          options={TIMEZONE_OPTIONS.map((option) => ({ value: option.zone, label: t(option.labelKey, option.zone) }))}
          onChange={(e) => change({ timezone: e.target.value })}
        />
      </div>
      <Input id="business-address" label={t('settings.business.address', 'Address')} placeholder={t('settings.business.address.placeholder', 'City, street, building')} value={form.address} onChange={(e) => change({ address: e.target.value })} />
      <div className="flex flex-wrap items-center gap-3">
        <Button onClick={profile.save} disabled={!profile.canSave} loading={profile.saving}>
          {profile.saved ? (
            <>
              <Check className="size-4" aria-hidden />
              {t('settings.business.savedShort', 'Saved')}
            </>
          ) : (
            t('settings.business.saveChanges', 'Save changes')
          )}
        </Button>
      </div>
      {profile.error && (
        <p role="alert" className="break-words text-[13px] text-error" data-testid="business-error">
          {profile.error}
        </p>
      )}
    </SettingsCard>
  );
}
