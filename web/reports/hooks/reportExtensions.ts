// The cards and tabs the features declare, handed down by the composition of the features (web/app/features.ts),
// so this folder never imports the features whose cards it shows.
import type { DashboardCard, ReportTab } from '@/app/featureContract';
import type { ModuleId } from '@/app/business/moduleCatalog';

let cards: readonly DashboardCard[] = [];
let tabs: readonly ReportTab[] = [];

export function provideReportExtensions(extensions: { dashboardCards: readonly DashboardCard[]; reportTabs: readonly ReportTab[] }): void {
  cards = [...extensions.dashboardCards].sort((a, b) => a.order - b.order);
  tabs = [...extensions.reportTabs].sort((a, b) => a.order - b.order);
}

// The cards whose module is on, in grid order.
export function availableDashboardCards(moduleOn: (module: ModuleId) => boolean): DashboardCard[] {
  return cards.filter((card) => !card.module || moduleOn(card.module));
}

export function availableReportTabs(moduleOn: (module: ModuleId) => boolean): ReportTab[] {
  return tabs.filter((tab) => !tab.module || moduleOn(tab.module));
}
