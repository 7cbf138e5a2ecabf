import { ChevronDown, LogOut, Settings, User } from 'lucide-react';
import { useNavigate } from 'react-router';
import { menuIcon } from '@/app/business/menuIcons';
import type { MenuItem } from '@/app/business/menuItems';
import { useAuthStore } from '@/account/session/useAuthStore';
import { classNames } from '@/app/ui/classNames';
import { usePopover } from '@/app/ui/usePopover';
import { useTranslate } from '@/i18n';
import { useCloseOnNavigation } from './useCloseOnNavigation';
import { useSignOut } from '@/app/screenKit/useSignOut';

const entry = 'flex w-full items-center gap-2.5 px-3 py-2 text-left text-[13px] text-fg hover:bg-subtle focus:bg-subtle focus:outline-none';

export function UserMenu({ homeItem }: { homeItem: MenuItem | null }) {
  const t = useTranslate();
  const navigate = useNavigate();
  const signOut = useSignOut();
  const user = useAuthStore((s) => s.user);
  const { open, toggle, close, rootRef } = usePopover();
  useCloseOnNavigation(close);
  const go = (path: string) => {
    close();
    navigate(path);
  };
  const HomeIcon = homeItem ? menuIcon(homeItem.icon) : null;
  return (
    <div ref={rootRef} className="relative">
      <button
        type="button"
        onClick={toggle}
        aria-expanded={open}
        aria-haspopup="menu"
        data-testid="user-menu"
        className="flex h-9 items-center gap-1.5 rounded-md px-2 text-[13px] font-medium text-fg-secondary hover:bg-[var(--btn-ghost-hover-bg)] hover:text-fg"
      >
        <User aria-hidden className="size-4" />
        <span className="hidden max-w-[140px] truncate sm:inline">{user?.name || '—'}</span>
        <ChevronDown aria-hidden className={classNames('size-3.5 transition-transform', open && 'rotate-180')} />
      </button>
      {open && (
        <div role="menu" className="absolute right-0 z-40 mt-2 w-56 overflow-hidden rounded-xl border border-line bg-elevated py-1 shadow-[var(--shadow-lg)]">
          {user && (
            <div className="border-b border-line-subtle px-3 py-2">
              <p className="truncate text-[13px] font-semibold text-fg">{user.name}</p>
              {user.email && <p className="truncate text-[12px] text-fg-secondary">{user.email}</p>}
            </div>
          )}
          {homeItem && HomeIcon && (
            <button type="button" role="menuitem" className={entry} onClick={() => go(homeItem.path)}>
              <HomeIcon aria-hidden className="size-4 text-fg-tertiary" />
              {t(`nav.${homeItem.key}`, homeItem.label)}
            </button>
          )}
          <button type="button" role="menuitem" className={entry} onClick={() => go('/settings')}>
            <Settings aria-hidden className="size-4 text-fg-tertiary" />
            {t('nav.settings', 'Настройки')}
          </button>
          <button
            type="button"
            role="menuitem"
            className={classNames(entry, 'text-error-text')}
            onClick={() => {
              close();
              signOut();
            }}
          >
            <LogOut aria-hidden className="size-4" />
            {t('nav.logoutShort', 'Выйти')}
          </button>
        </div>
      )}
    </div>
  );
}
