// Every feature folder the interface is built from. Routing, the command palette and the invalidation of local
// writes and sync take what the features declare from here.
import type { QueryClient } from '@tanstack/react-query';
import type { Feature, FeatureRoute, FeatureScreen, QueryInvalidation, SearchSource } from '@/app/featureContract';
import { provideDerivedColumns } from '@/account/sync';
import { loginFeature } from '@/account/login';
import { myPageFeature } from '@/account/myPage';
import { socialSignInFeature } from '@/account/social';
import { billiardFeature } from '@/billiard';
import { cargoFeature } from '@/cargo';
import { catalogueFeature, provideProductStock } from '@/catalogue';
import { crmFeature } from '@/crm';
import { financeFeature } from '@/finance';
import { posFeature } from '@/pos';
import { provideReportExtensions, reportsFeature } from '@/reports';
import { getProductStockByWarehouses, listProductOperationItems, ProductStockAdjustment, stockFeature } from '@/stock';
import { supplyFeature } from '@/supply';
import { settingsFeature } from '@/settings';

// The products screen shows each product's stock per warehouse and its operation lines, and adjusts its stock.
provideProductStock({
  stockByWarehouses: getProductStockByWarehouses,
  operationLines: listProductOperationItems,
  StockAdjustment: ProductStockAdjustment,
});

export const FEATURES: readonly Feature[] = [
  catalogueFeature,
  stockFeature,
  posFeature,
  crmFeature,
  supplyFeature,
  financeFeature,
  cargoFeature,
  billiardFeature,
  reportsFeature,
  settingsFeature,
  loginFeature,
  socialSignInFeature,
  myPageFeature,
];

// Every path of the interface with its screen and permission, in the features' order.
export const FEATURE_ROUTES: readonly FeatureRoute[] = FEATURES.flatMap((feature) => feature.routes ?? []);

// The dashboard's cards and the reports' tabs come from every feature.
provideReportExtensions({
  dashboardCards: FEATURES.flatMap((feature) => feature.dashboardCards ?? []),
  reportTabs: FEATURES.flatMap((feature) => feature.reportTabs ?? []),
});

// Sync fills them after applying received rows, start-up for rows written by other programs.
provideDerivedColumns(FEATURES.flatMap((feature) => feature.derivedColumns ?? []));

export const FEATURE_SEARCH_SOURCES: readonly SearchSource[] = FEATURES.flatMap((feature) => feature.searchSources ?? [])
  .slice()
  .sort((a, b) => a.order - b.order);

export const FEATURE_INVALIDATION: readonly QueryInvalidation[] = FEATURES.flatMap((feature) => feature.invalidation ?? []);

// The screen a feature declares under this name; none while the screen is not built.
export function featureScreen(name: string): FeatureScreen | undefined {
  for (const feature of FEATURES) {
    const screen = feature.screens?.[name];
    if (screen) return screen;
  }
  return undefined;
}

// Starts loading the screen at a path of the menu, so that its code is on the way before the navigation renders,
// and, given the open business, the reads it opens with.
export function preloadScreenAt(path: string, business?: { client: QueryClient; businessId: string }): void {
  const route = FEATURE_ROUTES.find((candidate) => candidate.path === path);
  const screen = route && featureScreen(route.screen);
  screen?.preload?.().catch(() => {
    // the screen's own render reports it
  });
  if (business) route?.prefetch?.(business.client, business.businessId);
}
