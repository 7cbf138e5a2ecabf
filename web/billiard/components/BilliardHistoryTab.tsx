// Finished games, newest first, with their count and total.
import { sumMoney } from '@/app/money';
import { EmptyState, Spinner } from '@/app/ui';
import { fillPlaceholders, formatMoney, useTranslate } from '@/i18n';
import { formatDurationMinutes } from '../rules/durations';
import type { BilliardSession } from '../types';

const PAYMENT_KEYS: Readonly<Record<string, [string, string]>> = {
  cash: ['payment.cash', 'Cash'],
  card: ['payment.card', 'Card'],
  account: ['payment.account', 'On account'],
};

const startText = (iso: string) =>
  new Date(iso).toLocaleString('ru-RU', { day: '2-digit', month: '2-digit', hour: '2-digit', minute: '2-digit' });

export function BilliardHistoryTab({ sessions, loading }: { sessions: readonly BilliardSession[]; loading: boolean }) {
  const t = useTranslate();
  if (loading) return <Spinner className="m-8" />;
  if (sessions.length === 0) return <EmptyState icon={<span className="text-[32px]">📋</span>} title={t('billiard.session.history.empty', 'No sessions in this period')} />;
  const total = sumMoney(sessions.map((session) => session.amount ?? 0));
  const payment = (method: string | null) => {
    if (!method) return '—';
    const key = PAYMENT_KEYS[method];
    return key ? t(key[0], key[1]) : method;
  };
  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap gap-x-6 gap-y-1 text-[14px] text-fg">
        <span>{fillPlaceholders(t('billiard.session.history.sessions', 'Sessions: {count}'), { count: sessions.length })}</span>
        <span className="font-semibold">{fillPlaceholders(t('billiard.session.history.total', 'Total: {total}'), { total: formatMoney(total) })}</span>
      </div>
      <div className="overflow-x-auto rounded-lg border border-line">
        <table className="w-full min-w-[560px] text-[13px]" data-testid="billiard-history">
          <thead className="bg-subtle text-left text-fg-secondary">
            <tr>
              <th className="px-3 py-2 font-medium">{t('billiard.session.history.col.date', 'Date')}</th>
              <th className="px-3 py-2 font-medium">{t('billiard.session.history.col.table', 'Table')}</th>
              <th className="px-3 py-2 font-medium">{t('billiard.session.history.col.duration', 'Duration')}</th>
              <th className="px-3 py-2 text-right font-medium">{t('billiard.session.history.col.amount', 'Amount')}</th>
              <th className="px-3 py-2 font-medium">{t('billiard.session.history.col.payment', 'Payment')}</th>
              <th className="px-3 py-2 font-medium">{t('billiard.session.history.col.note', 'Note')}</th>
            </tr>
          </thead>
          <tbody>
            {sessions.map((session) => (
              <tr key={session.id} className="border-t border-line text-fg">
                <td className="whitespace-nowrap px-3 py-2">{startText(session.startedAt)}</td>
                <td className="px-3 py-2 font-mono">{session.tableId.slice(0, 8)}</td>
                <td className="whitespace-nowrap px-3 py-2">{session.durationMinutes === null ? '—' : formatDurationMinutes(session.durationMinutes, t)}</td>
                <td className="whitespace-nowrap px-3 py-2 text-right">{session.amount === null ? '—' : formatMoney(session.amount)}</td>
                <td className="px-3 py-2">{payment(session.paymentMethod)}</td>
                <td className="max-w-[240px] truncate px-3 py-2" data-clamped title={session.note ?? undefined}>
                  {session.note || '—'}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </div>
  );
}
