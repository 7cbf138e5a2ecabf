import { useQuery } from '@tanstack/react-query';
import { Bell, ChevronRight } from 'lucide-react';
import { useNavigate } from 'react-router';
import { useNoticesReady } from '@/app/stores/useBusinessReady';
import { usePopover } from '@/app/ui/usePopover';
import { useTranslate } from '@/i18n';
import { countBadgeText } from './countBadge';
import { loadNotifications, type NotificationItem, type Notifications } from './notifications/loadNotifications';
import { useCloseOnNavigation } from './useCloseOnNavigation';

export const NOTIFICATIONS_REFETCH_MS = 60_000;

const GROUPS: { key: keyof Omit<Notifications, 'total'>; titleKey: string; path: string }[] = [
  { key: 'lowStock', titleKey: 'notifications.lowStock', path: '/products' },
  { key: 'expiring', titleKey: 'notifications.expiring', path: '/expiry' },
  { key: 'reminders', titleKey: 'notifications.reminders', path: '/crm' },
];

export function NotificationBell() {
  const t = useTranslate();
  const navigate = useNavigate();
  const { businessId, ready } = useNoticesReady();
  const { open, toggle, close, rootRef } = usePopover();
  useCloseOnNavigation(close);
  const { data } = useQuery({
    queryKey: ['notifications', businessId],
    queryFn: () => loadNotifications(businessId),
    enabled: ready,
    refetchInterval: NOTIFICATIONS_REFETCH_MS,
  });
  const total = data?.total ?? 0;
  const go = (path: string) => {
    close();
    navigate(path);
  };
  const title = t('header.notifications', 'Уведомления');
  return (
    <div ref={rootRef} className="relative">
      <button
        type="button"
        onClick={toggle}
        title={title}
        aria-label={title}
        aria-expanded={open}
        data-testid="notification-bell"
        className="relative flex size-9 items-center justify-center rounded-md text-fg-secondary hover:bg-[var(--btn-ghost-hover-bg)] hover:text-fg"
      >
        <Bell aria-hidden className="size-[18px]" />
        {total > 0 && (
          <span
            data-testid="notification-count"
            className="absolute top-1 right-0.5 min-w-4 rounded-full bg-error px-1 text-center text-[10px] font-semibold leading-4 text-white"
          >
            {countBadgeText(total)}
          </span>
        )}
      </button>
      {open && (
        <div
          role="dialog"
          aria-label={title}
          className="absolute right-0 z-40 mt-2 flex max-h-[70vh] w-[320px] max-w-[calc(100vw-1.5rem)] flex-col overflow-hidden rounded-xl border border-line bg-elevated shadow-[var(--shadow-lg)]"
        >
          <p className="border-b border-line-subtle px-4 py-3 text-[14px] font-semibold text-fg">{title}</p>
          <div className="min-h-0 flex-1 overflow-y-auto py-1">
            {total === 0 || !data ? (
              <p className="px-4 py-8 text-center text-[13px] text-fg-tertiary">{t('notifications.empty', 'Новых уведомлений нет')}</p>
            ) : (
              GROUPS.filter((g) => data[g.key].length > 0).map((group) => (
                <NotificationGroup key={group.key} title={t(group.titleKey)} items={data[group.key]} onOpen={() => go(group.path)} />
              ))
            )}
          </div>
        </div>
      )}
    </div>
  );
}

function NotificationGroup({ title, items, onOpen }: { title: string; items: NotificationItem[]; onOpen: () => void }) {
  return (
    <section className="py-1" data-testid="notification-group">
      <button type="button" onClick={onOpen} className="flex w-full items-center gap-2 px-4 py-1.5 text-left hover:bg-subtle">
        <span className="flex-1 text-[11px] font-semibold uppercase tracking-wide text-fg-tertiary">{title}</span>
        <span className="rounded-full bg-inset px-1.5 text-[11px] font-semibold text-fg-secondary">{items.length}</span>
        <ChevronRight aria-hidden className="size-3.5 text-fg-tertiary" />
      </button>
      {items.map((item) => (
        <button key={item.id} type="button" onClick={onOpen} className="block w-full px-4 py-1.5 text-left hover:bg-subtle">
          <span className="block truncate text-[13px] font-medium text-fg">{item.title}</span>
          <span className="block truncate text-[12px] text-fg-secondary">{item.detail}</span>
        </button>
      ))}
    </section>
  );
}
