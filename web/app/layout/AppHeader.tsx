import { Search } from 'lucide-react';
import { useLocation, useNavigate } from 'react-router';
import { useNavItems } from '@/app/layout/useNavItems';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useTranslate } from '@/i18n';
import { AppIcon } from './AppIcon';
import { NotificationBell } from './NotificationBell';
import { SyncBadge } from './SyncBadge';
import { UserMenu } from './UserMenu';

export interface AppHeaderProps {
  title?: string;
  onSearchClick: () => void;
  minimal?: boolean;
}

export function AppHeader({ title, onSearchClick, minimal = false }: AppHeaderProps) {
  const t = useTranslate();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const { focusedItem } = useNavItems();
  const businessName = useBusinessStore((s) => s.business?.name);
  const homePath = focusedItem?.path ?? '/';
  const atHome = pathname === homePath;
  return (
    <header
      data-testid="app-header"
      className="velmar-header relative z-10 flex h-14 shrink-0 items-center gap-3 bg-[var(--header-bg)] px-3 shadow-[var(--header-shadow,none)] [border-bottom:var(--header-border)] md:px-5"
    >
      {minimal ? (
        <button
          type="button"
          onClick={() => navigate(homePath)}
          disabled={atHome}
          title={atHome || !focusedItem ? undefined : t(`nav.${focusedItem.key}`, focusedItem.label)}
          className="flex min-w-0 items-center gap-2.5 rounded-md px-1 py-1 text-left enabled:hover:bg-[var(--btn-ghost-hover-bg)] disabled:cursor-default"
        >
          <AppIcon />
          <span className="truncate font-heading text-[15px] font-semibold text-fg">{title || businessName || 'Velmar'}</span>
        </button>
      ) : (
        <>
          {title && <h1 className="hidden truncate text-[17px] font-semibold text-fg md:block">{title}</h1>}
          <button
            type="button"
            onClick={onSearchClick}
            data-testid="header-search"
            className="flex h-9 w-full max-w-md min-w-0 items-center gap-2 rounded-[var(--input-radius)] border border-[var(--input-border)] bg-[var(--input-bg)] px-3 text-left text-[13px] text-[var(--input-placeholder)] transition-colors hover:border-[var(--input-hover-border)]"
          >
            <Search aria-hidden className="size-4 shrink-0" />
            <span className="min-w-0 flex-1 truncate">{t('header.searchPlaceholder', 'Поиск…')}</span>
            <kbd className="hidden rounded border border-line bg-subtle px-1.5 py-0.5 font-mono text-[11px] text-fg-tertiary sm:inline">⌘K</kbd>
          </button>
        </>
      )}
      <div className="ml-auto flex shrink-0 items-center gap-1">
        <SyncBadge />
        {minimal ? <UserMenu homeItem={focusedItem} /> : <NotificationBell />}
      </div>
    </header>
  );
}
