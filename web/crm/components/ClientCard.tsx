import { Phone } from 'lucide-react';
import { Badge, Card } from '@/app/ui';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import type { CrmClient } from '../types';
import { TagChips } from './TagChips';

export function ClientCard({ client, onOpen }: { client: CrmClient; onOpen: (id: string) => void }) {
  const t = useTranslate();
  return (
    <Card hoverable className="flex min-w-0 flex-col gap-2" data-testid="crm-client-card">
      <button type="button" className="flex min-w-0 flex-col gap-2 text-left focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]" onClick={() => onOpen(client.id)}>
        <div className="flex min-w-0 items-start justify-between gap-2">
          <span className="min-w-0 break-words text-[15px] font-semibold text-fg">{client.name}</span>
          {client.overdueReminders > 0 && (
            <Badge variant="error" className="shrink-0">
              {client.overdueReminders}
            </Badge>
          )}
        </div>
        {client.tags.length > 0 && <TagChips tags={client.tags} />}
        {client.phone && (
          <span className="flex min-w-0 items-center gap-1.5 text-[13px] text-fg-secondary">
            <Phone size={13} className="shrink-0" />
            <span className="truncate">{client.phone}</span>
          </span>
        )}
        <div className="flex flex-wrap items-baseline justify-between gap-x-3 gap-y-1 text-[13px]">
          <span className="text-fg-secondary">
            {t('crm.purchases', 'Purchases')}: <span className="font-medium tabular-nums text-fg">{formatMoney(client.totalPurchases)}</span>
          </span>
          {client.debt > 0 ? (
            <span className="font-medium tabular-nums text-error-text" data-testid="crm-card-debt">
              {t('supplier.debt', 'Debt')}: {formatMoney(client.debt)}
            </span>
          ) : (
            <span className="text-success-text" data-testid="crm-card-debt">
              {t('crm.noDebt', 'No debt')}
            </span>
          )}
        </div>
        {client.commentCount > 0 && <span className="text-[12px] text-fg-tertiary">{fillPlaceholders(t('crm.comments.count', 'Comments: {count}'), { count: client.commentCount })}</span>}
      </button>
    </Card>
  );
}
