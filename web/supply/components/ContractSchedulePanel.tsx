import { useState } from 'react';
import { Badge, Button, classNames, DateField, Input } from '@/app/ui';
import { addDaysIsoDate, formatDate, useTranslate } from '@/i18n';
import { isOverdue } from '../rules/scheduleSections';
import type { NewSupplySchedule, SupplySchedule, SupplyScheduleStatus } from '../types';

export interface ContractSchedulePanelProps {
  contractId: string;
  schedules: SupplySchedule[];
  isLoading: boolean;
  today: string;
  onCreate: (input: NewSupplySchedule) => void;
  onReceive: (scheduleId: string) => void;
  onStatus: (id: string, status: SupplyScheduleStatus) => void;
}

export function ContractSchedulePanel({ contractId, schedules, isLoading, today, onCreate, onReceive, onStatus }: ContractSchedulePanelProps) {
  const t = useTranslate();
  const [formOpen, setFormOpen] = useState(false);
  const [date, setDate] = useState(() => addDaysIsoDate(7));
  const [note, setNote] = useState('');
  const add = () => {
    onCreate({ contractId, plannedDate: date, note: note.trim() || null });
    setFormOpen(false);
    setDate(addDaysIsoDate(7));
    setNote('');
  };
  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-[14px] font-semibold text-fg">{t('supplier.schedule.title', 'График поставок')}</h3>
        <Button size="sm" variant="outline" onClick={() => setFormOpen((open) => !open)}>
          {formOpen ? t('common.cancel', 'Отмена') : t('supplier.schedule.plan', '+ Запланировать')}
        </Button>
      </div>
      {formOpen && (
        <div className="flex flex-wrap items-end gap-2 rounded-lg bg-subtle p-3">
          <DateField label={t('supplier.schedule.date', 'Дата поставки')} containerClassName="w-40" value={date} onValue={(value) => setDate(value)} />
          <Input label={t('supplier.note', 'Примечание')} containerClassName="min-w-0 flex-1 basis-40" value={note} onChange={(event) => setNote(event.target.value)} />
          <Button size="sm" disabled={!date} onClick={add}>
            {t('common.add', 'Добавить')}
          </Button>
        </div>
      )}
      {isLoading ? (
        <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Загрузка...')}</p>
      ) : schedules.length === 0 ? (
        <p className="text-[13px] text-fg-secondary">{t('supplier.schedule.empty', 'Поставок не запланировано')}</p>
      ) : (
        <ul className="flex flex-col lines-between rounded-lg border border-line" data-contract-schedules>
          {schedules.map((schedule) => {
            const overdue = isOverdue(schedule, today);
            return (
              <li key={schedule.id} className={classNames('flex min-w-0 flex-wrap items-center gap-2 px-3 py-2', overdue && 'bg-error-subtle')}>
                <span className="min-w-0 flex-1">
                  <span className={classNames('block text-[14px] font-medium', overdue ? 'text-error-text' : 'text-fg')}>{formatDate(schedule.plannedDate)}</span>
                  {schedule.note && <span className="block truncate text-[12px] text-fg-secondary">{schedule.note}</span>}
                </span>
                {schedule.status === 'planned' ? (
                  <span className="flex shrink-0 gap-1">
                    <Button size="sm" onClick={() => onReceive(schedule.id)}>
                      {t('supplier.receive', 'Принять')}
                    </Button>
                    <Button size="sm" variant="ghost" aria-label={t('common.cancel', 'Отмена')} title={t('common.cancel', 'Отмена')} onClick={() => onStatus(schedule.id, 'cancelled')}>
                      ✕
                    </Button>
                  </span>
                ) : schedule.status === 'completed' ? (
                  <Badge variant="success">{t('supplier.schedule.status.completed', 'Выполнено')}</Badge>
                ) : (
                  <Badge variant="neutral">{t('supplier.schedule.status.cancelled', 'Отменено')}</Badge>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
}
