import { Card, NumberField, SectionHeader, Switch, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { PageForm } from './pageForm';
import { ShopOrdersCard } from './ShopOrdersCard';

interface SectionProps {
  form: PageForm;
  set: <K extends keyof PageForm>(field: K, value: PageForm[K]) => void;
}

export function ShopSectionFields({ form, set }: SectionProps) {
  const t = useTranslate();
  return (
    <div className="flex flex-col gap-4" data-testid="my-page-section-shop">
      <Card className="flex flex-col gap-4">
        <SectionHeader title={t('myPage.shop.settings')} />
        <Textarea id="my-page-delivery" label={t('myPage.shop.deliveryInfo')} rows={2} value={form.deliveryInfo} onChange={(e) => set('deliveryInfo', e.target.value)} />
        <NumberField id="my-page-min-order" min={0} label={t('myPage.shop.minOrder')} value={form.minOrder} onText={(text) => set('minOrder', text)} containerClassName="max-w-xs" />
        <Switch label={t('myPage.shop.requireAddress')} checked={form.requireAddress} onChange={(checked) => set('requireAddress', checked)} />
      </Card>
      <ShopOrdersCard />
    </div>
  );
}
