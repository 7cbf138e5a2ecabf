import { Plus, Trash2 } from 'lucide-react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { NEW_HOURS_ROW, PAGE_WEEKDAYS, type HoursRow } from './pageForm';

const TIME_INPUT =
  'h-9 min-w-0 rounded-[var(--input-radius)] border border-[var(--input-border)] bg-[var(--input-bg)] px-2 text-[14px] text-[var(--input-text)] outline-none focus:border-[var(--input-focus-border)] focus:shadow-[var(--input-focus-ring)] max-md:text-[16px]';

export function HoursEditor({ hours, onChange }: { hours: readonly HoursRow[]; onChange: (hours: HoursRow[]) => void }) {
  const t = useTranslate();
  const change = (index: number, patch: Partial<HoursRow>) => onChange(hours.map((row, i) => (i === index ? { ...row, ...patch } : row)));
  return (
    <fieldset className="flex flex-col gap-2" data-testid="my-page-hours">
      <legend className="mb-2 text-[15px] font-semibold text-fg">{t('myPage.hours')}</legend>
      {hours.map((row, index) => (
        <div
          key={index}
          className="grid grid-cols-[minmax(0,1fr)_minmax(0,1fr)_auto] items-center gap-2 border-b border-line pb-2 last-of-type:border-b-0 sm:grid-cols-[5.5rem_minmax(0,1fr)_minmax(0,1fr)_auto] sm:border-b-0 sm:pb-0"
        >
          <select aria-label={t('myPage.hours.day')} value={row.day} onChange={(e) => change(index, { day: e.target.value })} className={`${TIME_INPUT} col-span-2 sm:col-span-1`}>
            {PAGE_WEEKDAYS.map((day) => (
              <option key={day} value={day}>
                {day}
              </option>
            ))}
          </select>
          <Button variant="ghost" size="sm" aria-label={`${t('action.delete', 'Delete')}: ${row.day}`} onClick={() => onChange(hours.filter((_, i) => i !== index))} className="px-2 sm:order-last">
            <Trash2 aria-hidden className="size-4" />
          </Button>
          <input type="time" aria-label={t('myPage.hours.open')} value={row.open} onChange={(e) => change(index, { open: e.target.value })} className={TIME_INPUT} />
          <input type="time" aria-label={t('myPage.hours.close')} value={row.close} onChange={(e) => change(index, { close: e.target.value })} className={TIME_INPUT} />
        </div>
      ))}
      <Button variant="outline" size="sm" className="self-start" leftIcon={<Plus className="size-4" />} onClick={() => onChange([...hours, { ...NEW_HOURS_ROW }])}>
        {t('myPage.hours.add')}
      </Button>
    </fieldset>
  );
}
