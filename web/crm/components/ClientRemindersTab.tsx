import { useState } from 'react';
import { Button, classNames, DateField, Input } from '@/app/ui';
import { formatDate, toLocalIsoDate, useTranslate } from '@/i18n';
import { isReminderOverdue } from '../rules/reminderDue';
import type { ClientReminder } from '../types';
import { TabForm } from './TabForm';
import { TabRows } from './TabRows';

export interface ClientRemindersTabProps {
  reminders: ClientReminder[] | undefined;
  isLoading: boolean;
  isError: boolean;
  today: string;
  onAdd: (reminder: { body: string; dueDate: string }) => void;
  onToggle: (reminder: ClientReminder) => void;
  onDelete: (reminder: ClientReminder) => void;
}

export function ClientRemindersTab({ reminders, isLoading, isError, today, onAdd, onToggle, onDelete }: ClientRemindersTabProps) {
  const t = useTranslate();
  const [body, setBody] = useState('');
  const [dueDate, setDueDate] = useState(toLocalIsoDate);
  const submit = () => {
    if (!body.trim() || !dueDate) return;
    onAdd({ body: body.trim(), dueDate });
    setBody('');
    setDueDate(toLocalIsoDate());
  };
  return (
    <div className="flex flex-col gap-4">
      <TabForm title={t('crm.reminders.new', 'New reminder')} onSubmit={submit}>
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-[minmax(0,1fr)_160px]">
          <Input aria-label={t('crm.reminders.placeholder', 'What to remind about?')} placeholder={t('crm.reminders.placeholder', 'What to remind about?')} value={body} onChange={(event) => setBody(event.target.value)} />
          <DateField aria-label={t('common.date', 'Date')} value={dueDate} onValue={(value) => setDueDate(value)} />
        </div>
        <Button type="submit" size="sm" className="self-start" disabled={!body.trim() || !dueDate}>
          {t('common.add', 'Add')}
        </Button>
      </TabForm>
      <TabRows
        rows={reminders}
        isLoading={isLoading}
        isError={isError}
        empty={{ title: t('crm.reminders.empty', 'No reminders') }}
        rowKey={(reminder) => reminder.id}
        onDelete={onDelete}
        rowClassName={(reminder) => (isReminderOverdue(reminder, today) ? 'border-error/40 bg-error-subtle' : reminder.isDone ? 'opacity-60' : '')}
        row={(reminder) => {
          const overdue = isReminderOverdue(reminder, today);
          return (
            <label className="flex min-w-0 cursor-pointer items-start gap-2">
              <input type="checkbox" className="mt-1 size-4 shrink-0 accent-[var(--color-primary)]" checked={reminder.isDone} onChange={() => onToggle(reminder)} />
              <span className="flex min-w-0 flex-col">
                <span className={classNames('break-words text-[14px] text-fg', reminder.isDone && 'line-through')}>{reminder.body}</span>
                <span className={classNames('text-[12px]', overdue ? 'text-error-text' : 'text-fg-tertiary')} data-testid="crm-reminder-due">
                  {formatDate(reminder.dueDate)}
                  {overdue ? ` · ${t('supplier.overdue', 'Overdue')}` : ''}
                </span>
              </span>
            </label>
          );
        }}
      />
    </div>
  );
}
