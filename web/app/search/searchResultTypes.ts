import { CalendarClock, Contact, Package, Truck, Users, type LucideIcon } from 'lucide-react';
import type { SearchResultType } from '@/app/featureContract';

export type { SearchResult, SearchResultType } from '@/app/featureContract';

export interface SearchResultTypeInfo {
  singularKey: string;
  pluralKey: string;
  icon: LucideIcon;
  // Icon colour and its tinted background.
  colour: string;
}

export const SEARCH_RESULT_TYPES: Readonly<Record<SearchResultType, SearchResultTypeInfo>> = {
  product: { singularKey: 'commandPalette.type.product', pluralKey: 'commandPalette.type.products', icon: Package, colour: '#3b82f6' },
  counterparty: {
    singularKey: 'commandPalette.type.counterparty',
    pluralKey: 'commandPalette.type.counterparties',
    icon: Users,
    colour: '#8b5cf6',
  },
  order: { singularKey: 'commandPalette.type.order', pluralKey: 'commandPalette.type.orders', icon: Truck, colour: '#f97316' },
  client: { singularKey: 'commandPalette.type.client', pluralKey: 'commandPalette.type.clients', icon: Contact, colour: '#22c55e' },
  batch: { singularKey: 'commandPalette.type.batch', pluralKey: 'commandPalette.type.batches', icon: CalendarClock, colour: '#f59e0b' },
};
