import { NavLink, Outlet } from 'react-router';
import { menuIcon } from '@/app/business/menuIcons';
import { NavItemsProvider, useNavItems } from '@/app/business/useNavItems';
import { useTranslate } from '@/i18n/useTranslate';

function Sidebar() {
  const { items } = useNavItems();
  const t = useTranslate();
  return (
    <nav data-testid="sidebar" className="flex w-60 shrink-0 flex-col gap-1 border-r border-[var(--border-default)] bg-[var(--sidebar-bg)] p-3">
      {items.map((item) => {
        const Icon = menuIcon(item.icon);
        return (
          <NavLink
            key={item.key}
            to={item.path}
            end={item.path === '/'}
            data-testid={`nav-${item.key}`}
            className={({ isActive }) =>
              `flex items-center gap-2 rounded-[var(--sidebar-item-radius)] px-3 py-2 ${
                isActive ? 'bg-[var(--sidebar-item-active-bg)] text-[var(--sidebar-text-active)]' : 'text-[var(--sidebar-text)]'
              }`
            }
          >
            <Icon size={18} />
            <span className="flex-1">{t(`nav.${item.key}`, item.label)}</span>
            {item.badge !== undefined && <span data-testid={`nav-badge-${item.key}`}>{item.badge}</span>}
          </NavLink>
        );
      })}
    </nav>
  );
}

// The frame of the business screens: the menu and the content area.
export function AppLayout() {
  return (
    <NavItemsProvider>
      <div data-testid="app-layout" className="flex min-h-screen bg-[var(--bg-page)] text-[var(--text-primary)]">
        <Sidebar />
        <main className="flex-1 overflow-auto">
          <Outlet />
        </main>
      </div>
    </NavItemsProvider>
  );
}
