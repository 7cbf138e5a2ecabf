import { Trash2 } from 'lucide-react';
import { Badge, Button, Card, classNames } from '@/app/ui';
import { formatDate, useTranslate } from '@/i18n';
import { isOverdue } from '../rules/scheduleSections';
import type { SupplySchedule } from '../types';

export interface ScheduleEntryProps {
  schedule: SupplySchedule;
  today: string;
  card: boolean;
  onReceive: (id: string) => void;
  onCancel: (id: string) => void;
  onDelete: (schedule: SupplySchedule) => void;
}

// One delivery: a row of the list, or a card of the grid.
export function ScheduleEntry({ schedule, today, card, onReceive, onCancel, onDelete }: ScheduleEntryProps) {
  const t = useTranslate();
  const overdue = isOverdue(schedule, today);
  const body = (
    <>
      <div className="min-w-0 flex-1">
        <p className={classNames('text-[13px] font-semibold', overdue ? 'text-error-text' : 'text-fg')}>
          {formatDate(schedule.plannedDate)}
          {overdue && <span className="ml-2 font-medium">{t('supplier.overdue', 'Просрочено')}</span>}
        </p>
        <p className="truncate text-[14px] text-fg">{schedule.counterpartyName}</p>
        <p className="truncate text-[12px] text-fg-secondary">{schedule.contractName}</p>
      </div>
      <div className="flex shrink-0 flex-wrap items-center justify-end gap-1">
        {schedule.status === 'planned' ? (
          <>
            <Button size="sm" onClick={() => onReceive(schedule.id)}>
              {t('supplier.receive', 'Принять')}
            </Button>
            <Button size="sm" variant="outline" onClick={() => onCancel(schedule.id)}>
              {t('common.cancel', 'Отмена')}
            </Button>
          </>
        ) : schedule.status === 'completed' ? (
          <Badge variant="success">{t('supplier.schedule.status.completed', 'Выполнено')}</Badge>
        ) : (
          <Badge variant="neutral">{t('supplier.schedule.status.cancelled', 'Отменено')}</Badge>
        )}
        <Button size="sm" variant="ghost" aria-label={t('common.delete', 'Удалить')} title={t('common.delete', 'Удалить')} onClick={() => onDelete(schedule)}>
          <Trash2 size={14} />
        </Button>
      </div>
    </>
  );
  if (card) return <Card className="flex min-w-0 flex-col gap-2" data-schedule-entry>{body}</Card>;
  return (
    <li className="flex min-w-0 flex-wrap items-center gap-3 border-b border-line px-3 py-2.5 last:border-b-0" data-schedule-entry>
      {body}
    </li>
  );
}
