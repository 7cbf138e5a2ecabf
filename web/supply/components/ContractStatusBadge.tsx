import { Badge, type BadgeVariant } from '@/app/ui';
import { useTranslate } from '@/i18n';

export const SUPPLY_CONTRACT_STATUS_LABELS: Record<string, { key: string; text: string; variant: BadgeVariant }> = {
  active: { key: 'supplier.status.active', text: 'Активный', variant: 'success' },
  paused: { key: 'supplier.status.paused', text: 'Приостановлен', variant: 'warning' },
  ended: { key: 'supplier.status.ended', text: 'Завершён', variant: 'default' },
};

export function ContractStatusBadge({ status }: { status: string }) {
  const t = useTranslate();
  const look = SUPPLY_CONTRACT_STATUS_LABELS[status];
  return <Badge variant={look?.variant ?? 'default'}>{look ? t(look.key, look.text) : t('common.status', 'Статус')}</Badge>;
}
