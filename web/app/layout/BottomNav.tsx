import { LogIn, LogOut, MoreHorizontal, X } from 'lucide-react';
import { useState } from 'react';
import { createPortal } from 'react-dom';
import { Link, useLocation, useNavigate } from 'react-router';
import { menuIcon } from '@/app/business/menuIcons';
import type { MenuItem } from '@/app/business/menuItems';
import { useNavItems } from '@/app/layout/useNavItems';
import { useAuthStore } from '@/account/session/useAuthStore';
import { classNames } from '@/app/ui/classNames';
import { useDialogLayer } from '@/app/ui/useDialogLayer';
import { useTranslate } from '@/i18n';
import { countBadgeText, isPathActive } from './countBadge';
import { useCloseOnNavigation } from './useCloseOnNavigation';
import { useSignOut } from '@/app/screenKit/useSignOut';

export const BOTTOM_NAV_KEYS = ['dashboard', 'stock', 'products', 'settings'] as const;

const tabClass = (active: boolean) =>
  classNames(
    'relative flex min-w-0 flex-col items-center justify-center gap-0.5 px-0.5 text-[10px] font-medium transition-colors',
    active ? 'text-primary' : 'text-fg-tertiary hover:text-fg-secondary',
  );

// A long label takes a second line; one still longer ends in an ellipsis and the tab's title holds it whole.
const labelClass = 'line-clamp-2 max-w-full break-words text-center leading-tight';

export function BottomNav() {
  const t = useTranslate();
  const { pathname } = useLocation();
  const { items } = useNavItems();
  const [sheetOpen, setSheetOpen] = useState(false);
  const tabs = BOTTOM_NAV_KEYS.map((key) => items.find((item) => item.key === key)).filter((item): item is MenuItem => item !== undefined);
  const others = items.filter((item) => !(BOTTOM_NAV_KEYS as readonly string[]).includes(item.key));
  const moreActive = sheetOpen || others.some((item) => isPathActive(item.path, pathname));

  useCloseOnNavigation(() => setSheetOpen(false));

  return (
    <>
      <nav
        data-testid="bottom-nav"
        className="velmar-header fixed inset-x-0 bottom-0 z-30 grid h-[calc(4rem+env(safe-area-inset-bottom))] bg-[var(--header-bg)] pb-[env(safe-area-inset-bottom)] [border-top:var(--header-border)] md:hidden"
        style={{ gridTemplateColumns: `repeat(${tabs.length + (others.length > 0 ? 1 : 0)}, minmax(0, 1fr))` }}
      >
        {tabs.map((item) => {
          const Icon = menuIcon(item.icon);
          const active = isPathActive(item.path, pathname);
          const label = t(`nav.${item.key}`, item.label);
          return (
            <Link
              key={item.key}
              to={item.path}
              title={label}
              aria-current={active ? 'page' : undefined}
              data-testid={`tab-${item.key}`}
              className={tabClass(active)}
            >
              <Icon aria-hidden className="size-5 shrink-0" />
              <span className={labelClass}>{label}</span>
            </Link>
          );
        })}
        {others.length > 0 && (
          <button
            type="button"
            data-testid="tab-more"
            title={t('nav.more', 'Ещё')}
            aria-expanded={sheetOpen}
            aria-current={moreActive ? 'true' : undefined}
            onClick={() => setSheetOpen((open) => !open)}
            className={tabClass(moreActive)}
          >
            <MoreHorizontal aria-hidden className="size-5 shrink-0" />
            <span className={labelClass}>{t('nav.more', 'Ещё')}</span>
          </button>
        )}
      </nav>
      {sheetOpen && <MoreSheet items={others} onClose={() => setSheetOpen(false)} />}
    </>
  );
}

function MoreSheet({ items, onClose }: { items: MenuItem[]; onClose: () => void }) {
  const t = useTranslate();
  const navigate = useNavigate();
  const signOut = useSignOut();
  const user = useAuthStore((s) => s.user);
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  useDialogLayer(true, onClose);
  return createPortal(
    <div className="md:hidden">
      <div className="fixed inset-0 z-20 bg-overlay animate-[velmar-fade-in_var(--duration-fast)_ease-out]" onClick={onClose} />
      <div
        role="dialog"
        aria-modal="true"
        aria-label={t('nav.allSections', 'Все разделы')}
        data-testid="more-sheet"
        className="fixed inset-x-0 bottom-[calc(4rem+env(safe-area-inset-bottom))] z-[25] max-h-[70vh] overflow-y-auto rounded-t-[20px] border border-b-0 border-line bg-elevated px-4 pt-3 pb-4 shadow-[var(--shadow-lg)] animate-[velmar-sheet-in_var(--duration-normal)_var(--easing-default)]"
      >
        <div className="mb-3 flex items-center justify-between">
          <h2 className="text-[15px] font-semibold text-fg">{t('nav.allSections', 'Все разделы')}</h2>
          <button type="button" onClick={onClose} aria-label={t('action.close', 'Закрыть')} className="rounded-md p-1.5 text-fg-tertiary hover:bg-inset hover:text-fg">
            <X className="size-4" />
          </button>
        </div>
        {signedIn ? (
          <div className="mb-3 flex items-center gap-3 rounded-xl bg-subtle p-3">
            <span className="flex size-9 shrink-0 items-center justify-center rounded-full bg-primary text-[14px] font-semibold text-on-primary">
              {(user?.name || '?').charAt(0).toUpperCase()}
            </span>
            <span className="min-w-0 flex-1">
              <span className="block truncate text-[14px] font-medium text-fg">{user?.name || '—'}</span>
              {user?.email && <span className="block truncate text-[12px] text-fg-secondary">{user.email}</span>}
            </span>
            <button type="button" onClick={signOut} className="flex items-center gap-1.5 rounded-md px-2 py-1.5 text-[13px] font-medium text-error-text hover:bg-inset">
              <LogOut aria-hidden className="size-4" />
              {t('nav.logoutShort', 'Выйти')}
            </button>
          </div>
        ) : (
          <button
            type="button"
            onClick={() => navigate('/login')}
            className="mb-3 flex w-full items-center justify-center gap-2 rounded-xl bg-primary-subtle px-3 py-2.5 text-[13px] font-medium text-primary-text"
          >
            <LogIn aria-hidden className="size-4" />
            {t('nav.goOnlineFull', 'Войти в аккаунт для синхронизации')}
          </button>
        )}
        <div className="grid grid-cols-4 gap-2">
          {items.map((item) => {
            const Icon = menuIcon(item.icon);
            return (
              <Link key={item.key} to={item.path} className="relative flex flex-col items-center gap-1.5 rounded-xl p-2 text-center hover:bg-subtle">
                <span className="flex size-11 items-center justify-center rounded-xl bg-primary-subtle text-primary">
                  <Icon aria-hidden className="size-5" />
                </span>
                <span className="line-clamp-2 text-[11px] font-medium leading-tight text-fg-secondary">{t(`nav.${item.key}`, item.label)}</span>
                {item.badge !== undefined && item.badge > 0 && (
                  <span className="absolute top-1 right-2 min-w-4 rounded-full bg-error px-1 text-[10px] font-semibold leading-4 text-white">
                    {countBadgeText(item.badge)}
                  </span>
                )}
              </Link>
            );
          })}
        </div>
      </div>
    </div>,
    document.body,
  );
}
