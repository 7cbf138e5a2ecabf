import { CARGO_MENU, PHARMACY_MENU, STANDARD_MENU, type MenuItem } from './menuItems';
import type { BusinessType } from './businessType';
import type { ModuleId } from './moduleCatalog';

export type { BusinessType } from './businessType';

// The profile a business type picks; pickers show "btype.<type>" / "btypeDesc.<type>" and fall back to these.
export interface BusinessTypeConfig {
  type: BusinessType;
  label: string;
  description: string;
  icon: string;
  menuItems: readonly MenuItem[];
  defaultModules: readonly ModuleId[];
}

const RETAIL_DESCRIPTION = 'Продажи, касса, остатки, скидки';
const WHOLESALE_DESCRIPTION = 'Оптовые поставки, клиенты-магазины';

const PROFILES: Record<BusinessType, BusinessTypeConfig> = {
  retail: { type: 'retail', label: 'Розничный магазин', description: RETAIL_DESCRIPTION, icon: 'ShoppingBag', menuItems: STANDARD_MENU, defaultModules: ['pos'] },
  wholesale: { type: 'wholesale', label: 'Оптовый склад', description: WHOLESALE_DESCRIPTION, icon: 'Boxes', menuItems: STANDARD_MENU, defaultModules: ['supplier'] },
  pharmacy: { type: 'pharmacy', label: 'Аптека', description: 'Сроки годности, серии, рецепты', icon: 'Pill', menuItems: PHARMACY_MENU, defaultModules: ['pos', 'expiry_tracking'] },
  auto_parts: { type: 'auto_parts', label: 'Автозапчасти', description: RETAIL_DESCRIPTION, icon: 'Car', menuItems: STANDARD_MENU, defaultModules: ['pos'] },
  food: { type: 'food', label: 'Продуктовый магазин', description: RETAIL_DESCRIPTION, icon: 'ShoppingCart', menuItems: STANDARD_MENU, defaultModules: ['pos'] },
  cafe: { type: 'cafe', label: 'Кафе / Ресторан', description: RETAIL_DESCRIPTION, icon: 'UtensilsCrossed', menuItems: STANDARD_MENU, defaultModules: ['pos'] },
  production: { type: 'production', label: 'Производство', description: WHOLESALE_DESCRIPTION, icon: 'Factory', menuItems: STANDARD_MENU, defaultModules: ['supplier'] },
  cargo: { type: 'cargo', label: 'Карго / Логистика', description: 'Заказы на перевозку, водители, маршруты', icon: 'Truck', menuItems: CARGO_MENU, defaultModules: ['cargo'] },
};

const PICKER_ORDER: readonly BusinessType[] = ['wholesale', 'retail', 'pharmacy', 'auto_parts', 'food', 'cafe', 'production', 'cargo'];

export function isBusinessType(value: unknown): value is BusinessType {
  return typeof value === 'string' && Object.prototype.hasOwnProperty.call(PROFILES, value);
}

// An unknown or missing type gives the retail profile.
export function getBusinessTypeConfig(type: string | null | undefined): BusinessTypeConfig {
  return isBusinessType(type) ? PROFILES[type] : PROFILES.retail;
}

export function listBusinessTypeConfigs(): BusinessTypeConfig[] {
  return PICKER_ORDER.map((type) => PROFILES[type]);
}
