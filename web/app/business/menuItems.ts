// A menu entry; the menu shows the text of "nav.<key>" and falls back to label.
export interface MenuItem {
  key: string;
  label: string;
  icon: string;
  path: string;
  badge?: number;
}

export const BUSINESS_MENU_ITEMS = {
  dashboard: { key: 'dashboard', label: 'Дашборд', icon: 'LayoutDashboard', path: '/' },
  products: { key: 'products', label: 'Товары', icon: 'Package', path: '/products' },
  preparations: { key: 'products', label: 'Препараты', icon: 'Pill', path: '/products' },
  warehouses: { key: 'warehouses', label: 'Склады', icon: 'Warehouse', path: '/warehouses' },
  stock: { key: 'stock', label: 'Операции', icon: 'ArrowLeftRight', path: '/stock' },
  inventory: { key: 'inventory', label: 'Инвентаризация', icon: 'ClipboardList', path: '/inventory' },
  counterparties: { key: 'counterparties', label: 'Контрагенты', icon: 'Users', path: '/counterparties' },
  reports: { key: 'reports', label: 'Отчёты', icon: 'BarChart2', path: '/reports' },
  settings: { key: 'settings', label: 'Настройки', icon: 'Settings', path: '/settings' },
} as const satisfies Record<string, MenuItem>;

const m = BUSINESS_MENU_ITEMS;

export const STANDARD_MENU: readonly MenuItem[] = [
  m.dashboard, m.products, m.warehouses, m.stock, m.inventory, m.counterparties, m.reports, m.settings,
];
export const PHARMACY_MENU: readonly MenuItem[] = [
  m.dashboard, m.preparations, m.warehouses, m.stock, m.inventory, m.counterparties, m.reports, m.settings,
];
export const CARGO_MENU: readonly MenuItem[] = [
  m.dashboard, m.products, m.warehouses, m.stock, m.inventory, m.reports, m.settings,
];

export const DEFAULT_MENU_ITEMS: readonly MenuItem[] = STANDARD_MENU;

export const ORDERS_MENU_ITEM: MenuItem = { key: 'orders', label: 'Заказы', icon: 'ShoppingBag', path: '/orders' };
