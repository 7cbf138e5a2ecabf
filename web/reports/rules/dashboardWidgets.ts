// Which widgets the dashboard offers and shows.
import type { DashboardCard } from '@/app/featureContract';

// The dashboard's own stat cards, in grid order; feature cards take their places by `order` after them.
export const OWN_STAT_CARDS = ['sales', 'stockValue', 'products', 'warehouses', 'lowStock'] as const;
export type OwnStatCard = (typeof OWN_STAT_CARDS)[number];
export const OWN_CARD_ORDER: Record<OwnStatCard, number> = { sales: 10, stockValue: 20, products: 30, warehouses: 40, lowStock: 50 };

// Sections that are always offered besides the cards.
export const OWN_SECTIONS = ['onboarding', 'featured', 'quickActions', 'recentActivity', 'topProducts', 'news'] as const;

// Offered widget ids in the order of `panelOrder` (the store's default list), ids it lacks at the end.
export function offeredWidgets(panelOrder: readonly string[], cards: readonly DashboardCard[]): string[] {
  const offered = new Set<string>([...OWN_SECTIONS, ...OWN_STAT_CARDS, ...cards.map((card) => card.widget)]);
  return [...panelOrder.filter((id) => offered.has(id)), ...[...offered].filter((id) => !panelOrder.includes(id))];
}

export type GridEntry = { kind: 'own'; id: OwnStatCard; order: number } | { kind: 'feature'; card: DashboardCard; order: number };

// The stat cards to show, own and features', by order.
export function gridEntries(visible: ReadonlySet<string>, cards: readonly DashboardCard[]): GridEntry[] {
  const own: GridEntry[] = OWN_STAT_CARDS.filter((id) => visible.has(id)).map((id) => ({ kind: 'own', id, order: OWN_CARD_ORDER[id] }));
  const features: GridEntry[] = cards.filter((card) => visible.has(card.widget)).map((card) => ({ kind: 'feature', card, order: card.order }));
  return [...own, ...features].sort((a, b) => a.order - b.order);
}
