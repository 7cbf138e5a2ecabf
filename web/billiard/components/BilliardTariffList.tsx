// The settings tab's tariffs: the list in its order, and a new tariff added at once.
import { Button, Card } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { formatDurationMinutes } from '../rules/durations';
import { nextTariffMinutes, sortTariffs } from '../rules/tables';
import type { BilliardTariff, BilliardTariffInput } from '../types';
import { BilliardTariffRow } from './BilliardTariffRow';

const NEW_TARIFF_PRICE = 500;

export interface BilliardTariffListProps {
  businessId: string;
  tariffs: readonly BilliardTariff[];
  onUpsert: (tariff: BilliardTariffInput) => void;
  onDelete: (id: string) => void;
}

export function BilliardTariffList({ businessId, tariffs, onUpsert, onDelete }: BilliardTariffListProps) {
  const t = useTranslate();
  const sorted = sortTariffs(tariffs);
  const add = () => {
    const minutes = nextTariffMinutes(tariffs);
    onUpsert({ businessId, name: formatDurationMinutes(minutes, t), durationMinutes: minutes, price: NEW_TARIFF_PRICE, sortOrder: tariffs.length });
  };
  return (
    <Card className="flex max-w-[720px] flex-col gap-3">
      <div className="flex flex-wrap items-start justify-between gap-3">
        <div className="min-w-0">
          <h2 className="text-[16px] font-semibold text-fg">{t('billiard.page.settings.tariffsTitle', 'Tariffs')}</h2>
          <p className="text-[13px] text-fg-secondary">{t('billiard.page.settings.tariffsDesc', 'The price of play for a set time')}</p>
        </div>
        <Button size="md" onClick={add} data-testid="billiard-tariff-add">
          {t('billiard.tariff.addBtn', 'Add tariff')}
        </Button>
      </div>
      {sorted.length === 0 ? (
        <p className="text-[14px] text-fg-secondary">{t('billiard.tariff.empty', 'No tariffs. Add at least one.')}</p>
      ) : (
        <ul className="rounded-md border border-line">
          {sorted.map((tariff) => (
            <BilliardTariffRow key={`${tariff.id}|${tariff.updatedAt}`} tariff={tariff} onSave={onUpsert} onDelete={onDelete} />
          ))}
        </ul>
      )}
    </Card>
  );
}
