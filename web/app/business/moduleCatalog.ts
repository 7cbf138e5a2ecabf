import type { BusinessType } from './businessType';

export type ModuleId =
  | 'finance'
  | 'crm'
  | 'supplier'
  | 'pos'
  | 'cargo'
  | 'expiry_tracking'
  | 'billiard'
  | 'tax'
  | 'business_page'
  | 'online_shop';

export interface ModuleCatalogEntry {
  id: ModuleId;
  label: string;
  description: string;
  icon: string;
  path: string;
  menuKey: string;
  menuLabel: string;
  // Empty: offered to every business type.
  availableFor: readonly BusinessType[];
}

// "tax" shares the finance screen and its menu entry; "online_shop" shares the page editor and its entry.
export const MODULE_CATALOG: readonly ModuleCatalogEntry[] = [
  { id: 'finance', label: 'Финансы', description: 'Доходы, расходы, маржа, прибыль по товарам/клиентам/складам, долги', icon: 'TrendingUp', path: '/finance', menuKey: 'finance', menuLabel: 'Финансы', availableFor: [] },
  { id: 'crm', label: 'CRM Клиенты', description: 'Карточки клиентов, история заказов, долги, персональные цены, напоминания', icon: 'BookUser', path: '/crm', menuKey: 'crm', menuLabel: 'Клиенты (CRM)', availableFor: [] },
  { id: 'supplier', label: 'Поставки', description: 'Договоры с покупателями, графики поставок, дебиторская задолженность', icon: 'Truck', path: '/supplier', menuKey: 'supplier', menuLabel: 'Поставки', availableFor: [] },
  { id: 'pos', label: 'Касса (POS)', description: 'Продажи через кассу, чеки, смены', icon: 'ShoppingCart', path: '/pos', menuKey: 'pos', menuLabel: 'Касса', availableFor: [] },
  { id: 'cargo', label: 'Карго / Логистика', description: 'Управление грузоперевозками: заказы, водители, транспорт, маршруты, статусы доставки', icon: 'Route', path: '/cargo', menuKey: 'cargo', menuLabel: 'Карго', availableFor: [] },
  { id: 'expiry_tracking', label: 'Контроль сроков', description: 'Отслеживание сроков годности, серийных номеров, партий', icon: 'CalendarClock', path: '/expiry', menuKey: 'expiry', menuLabel: 'Сроки', availableFor: [] },
  { id: 'billiard', label: 'Бильярд', description: 'Управление столами, таймер сессий, тарифы, бронирование, контроль освещения', icon: 'CircleDot', path: '/billiard', menuKey: 'billiard', menuLabel: 'Бильярд', availableFor: [] },
  { id: 'tax', label: 'Налоги', description: 'Автоматический расчёт НДС и налога на прибыль по периодам, гибкие режимы и ставки', icon: 'Receipt', path: '/finance', menuKey: 'finance', menuLabel: 'Финансы', availableFor: [] },
  { id: 'business_page', label: 'Страница бизнеса', description: 'Публичная страница вашего бизнеса в интернете: описание, контакты, время работы, фото', icon: 'Globe', path: '/my-page', menuKey: 'mypage', menuLabel: 'Моя страница', availableFor: [] },
  { id: 'online_shop', label: 'Онлайн-магазин', description: 'Ваша страница становится интернет-магазином: каталог товаров, корзина, приём заказов', icon: 'Store', path: '/my-page', menuKey: 'mypage', menuLabel: 'Моя страница', availableFor: [] },
];
