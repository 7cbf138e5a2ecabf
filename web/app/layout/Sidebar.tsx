import { LogIn, LogOut, PanelLeftClose, PanelLeftOpen } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useNavItems } from '@/app/layout/useNavItems';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useUiStore } from '@/app/stores/useUiStore';
import { classNames } from '@/app/ui/classNames';
import { BELOW_LARGE_QUERY, useMediaQuery } from '@/app/ui/useMediaQuery';
import { useTranslate } from '@/i18n';
import { AppIcon } from './AppIcon';
import { SidebarItem } from './SidebarItem';
import { useSignOut } from '@/app/screenKit/useSignOut';

// Without a width: the sign-out button beside the user's name is narrow, the others take the row.
const footerButton =
  'flex h-9 items-center gap-3 rounded-[var(--sidebar-item-radius)] text-[13px] font-medium text-[var(--sidebar-text)] hover:bg-[var(--sidebar-item-hover-bg)] focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]';

export function Sidebar() {
  const t = useTranslate();
  const navigate = useNavigate();
  const signOut = useSignOut();
  const { items } = useNavItems();
  const storedCollapsed = useUiStore((s) => s.sidebarCollapsed);
  const toggleStored = useUiStore((s) => s.toggleSidebar);
  // A small window shows icons whatever the stored choice; opening the labels there is not stored.
  const small = useMediaQuery(BELOW_LARGE_QUERY);
  const [openInSmall, setOpenInSmall] = useState(false);
  const collapsed = small ? !openInSmall : storedCollapsed;
  const toggleSidebar = small ? () => setOpenInSmall(!openInSmall) : toggleStored;
  const businessName = useBusinessStore((s) => s.business?.name);
  const user = useAuthStore((s) => s.user);
  const signedIn = useAuthStore((s) => s.accessToken !== null);

  return (
    <aside
      data-testid="sidebar"
      data-collapsed={collapsed}
      className={classNames(
        'velmar-sidebar z-20 hidden shrink-0 flex-col bg-[var(--sidebar-bg)] [border-right:var(--sidebar-border)] md:flex',
        'transition-[width] duration-[var(--duration-normal)] ease-[var(--easing-default)]',
        collapsed ? 'w-14' : 'w-56',
      )}
    >
      <div className={classNames('flex h-14 shrink-0 items-center gap-2.5', collapsed ? 'justify-center' : 'px-4')}>
        <AppIcon />
        {!collapsed && (
          // Two lines of the name fit the bar; a longer one ends in an ellipsis and shows whole on hover.
          <span
            title={businessName || undefined}
            data-clamped
            className="line-clamp-2 break-words font-heading text-[15px] font-semibold leading-tight text-[var(--sidebar-logo-text)]"
          >
            {businessName || 'Velmar'}
          </span>
        )}
      </div>
      <nav aria-label={t('nav.allSections', 'Все разделы')} className={classNames('flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto py-2', collapsed ? 'px-2' : 'px-3')}>
        {items.map((item) => (
          <SidebarItem key={item.key} item={item} collapsed={collapsed} />
        ))}
      </nav>
      <div className={classNames('flex shrink-0 flex-col gap-1 py-2 [border-top:var(--sidebar-border)]', collapsed ? 'px-2' : 'px-3')}>
        {signedIn ? (
          <div className={classNames('flex items-center gap-2', collapsed && 'flex-col')}>
            {!collapsed && (
              <div className="min-w-0 flex-1 px-1">
                <p className="truncate text-[13px] font-medium text-[var(--sidebar-text-active)]" data-clamped title={user?.name || undefined}>
                  {user?.name || '—'}
                </p>
                {user?.email && (
                  <p className="truncate text-[12px] text-[var(--sidebar-text)]" data-clamped title={user.email}>
                    {user.email}
                  </p>
                )}
              </div>
            )}
            <button
              type="button"
              onClick={signOut}
              title={t('nav.logout', 'Выйти из аккаунта')}
              aria-label={t('nav.logout', 'Выйти из аккаунта')}
              className={classNames(footerButton, 'w-9 shrink-0 justify-center')}
            >
              <LogOut aria-hidden className="size-4" />
            </button>
          </div>
        ) : (
          <button
            type="button"
            onClick={() => navigate('/login')}
            title={t('nav.goOnlineFull', 'Войти в аккаунт для синхронизации')}
            className={classNames(footerButton, 'w-full', collapsed ? 'justify-center' : 'px-3')}
          >
            <LogIn aria-hidden className="size-4 shrink-0 text-[var(--sidebar-icon)]" />
            {!collapsed && <span className="truncate">{t('nav.goOnline', 'Войти')}</span>}
          </button>
        )}
        <button
          type="button"
          onClick={toggleSidebar}
          data-testid="sidebar-toggle"
          title={collapsed ? t('nav.expand', 'Развернуть') : t('nav.collapse', 'Свернуть')}
          aria-label={collapsed ? t('nav.expand', 'Развернуть') : t('nav.collapse', 'Свернуть')}
          aria-expanded={!collapsed}
          className={classNames(footerButton, 'w-full', collapsed ? 'justify-center' : 'px-3')}
        >
          {collapsed ? (
            <PanelLeftOpen aria-hidden className="size-4 text-[var(--sidebar-icon)]" />
          ) : (
            <>
              <PanelLeftClose aria-hidden className="size-4 shrink-0 text-[var(--sidebar-icon)]" />
              <span className="truncate">{t('nav.collapse', 'Свернуть')}</span>
            </>
          )}
        </button>
      </div>
    </aside>
  );
}
