import { useQueryClient } from '@tanstack/react-query';
import { Link, useLocation } from 'react-router';
import { menuIcon } from '@/app/business/menuIcons';
import { preloadScreenAt } from '@/app/features';
import type { MenuItem } from '@/app/business/menuItems';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { classNames } from '@/app/ui/classNames';
import { useTranslate } from '@/i18n';
import { countBadgeText, isPathActive } from './countBadge';

export function SidebarItem({ item, collapsed }: { item: MenuItem; collapsed: boolean }) {
  const t = useTranslate();
  const { pathname } = useLocation();
  const active = isPathActive(item.path, pathname);
  const Icon = menuIcon(item.icon);
  const label = t(`nav.${item.key}`, item.label);
  const badge = item.badge !== undefined && item.badge > 0 ? countBadgeText(item.badge) : null;
  const client = useQueryClient();
  const { businessId, ready } = useBusinessReady();
  const preload = () => preloadScreenAt(item.path, ready ? { client, businessId } : undefined);
  return (
    <Link
      to={item.path}
      title={collapsed ? label : undefined}
      aria-label={collapsed ? label : undefined}
      aria-current={active ? 'page' : undefined}
      data-testid={`nav-${item.key}`}
      onPointerEnter={preload}
      onFocus={preload}
      onClick={preload}
      className={classNames(
        'group relative flex h-9 items-center gap-3 rounded-[var(--sidebar-item-radius)] text-[14px] font-medium transition-colors duration-[var(--duration-fast)]',
        'focus-visible:outline-2 focus-visible:outline-offset-[-2px] focus-visible:outline-[var(--border-focus)]',
        collapsed ? 'justify-center px-0' : 'px-3',
        active
          ? 'velmar-nav-active bg-[var(--sidebar-item-active-bg)] text-[var(--sidebar-text-active)]'
          : 'text-[var(--sidebar-text)] hover:bg-[var(--sidebar-item-hover-bg)]',
      )}
    >
      <span className="relative flex shrink-0">
        <Icon aria-hidden className={classNames('size-[18px]', active ? 'text-[var(--sidebar-icon-active)]' : 'text-[var(--sidebar-icon)]')} />
        {badge && collapsed && (
          <span
            data-testid={`nav-badge-${item.key}`}
            className="absolute -top-1.5 -right-2 min-w-4 rounded-full bg-error px-1 text-center text-[10px] font-semibold leading-4 text-white"
          >
            {badge}
          </span>
        )}
      </span>
      {!collapsed && <span className="min-w-0 flex-1 truncate">{label}</span>}
      {badge && !collapsed && (
        <span data-testid={`nav-badge-${item.key}`} className="rounded-full bg-error px-1.5 text-[11px] font-semibold leading-5 text-white">
          {badge}
        </span>
      )}
    </Link>
  );
}
