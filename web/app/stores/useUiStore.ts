import { createPersistedStore } from '@/app/storage/createPersistedStore';
import { isLocale, type Locale } from '@/i18n/locales';
import { setCurrentLocale } from '@/i18n/currentLocale';
import { applyDocumentLanguage } from '@/i18n/documentLanguage';
import { applyTheme, systemThemeName } from '@/app/theme';

export const DEFAULT_DASHBOARD_WIDGETS: readonly string[] = [
  'onboarding',
  'featured',
  'sales',
  'stockValue',
  'products',
  'warehouses',
  'lowStock',
  'debts',
  'expiringProducts',
  'recentSync',
  'todayPos',
  'cargoStatus',
  'newOrders',
  'billiardStatus',
  'quickActions',
  'recentActivity',
  'topProducts',
  'news',
];

export interface UiState {
  theme: string;
  followSystemTheme: boolean;
  sidebarCollapsed: boolean;
  locale: Locale;
  dashboardWidgets: string[];
  // Every widget id this installation has already offered; a widget missing from dashboardWidgets but listed
  // here was hidden by the user and stays hidden, while ids a newer version adds are appended.
  knownDashboardWidgets: string[];
  setTheme: (name: string) => void;
  setFollowSystemTheme: (flag: boolean) => void;
  toggleSidebar: () => void;
  setSidebarCollapsed: (flag: boolean) => void;
  setLocale: (locale: Locale) => void;
  setDashboardWidgetVisible: (id: string, visible: boolean) => void;
  resetDashboardWidgets: () => void;
}

type PersistedUi = Omit<UiState, `set${string}` | 'toggleSidebar' | 'resetDashboardWidgets'>;

// Stored widgets first, then every default id the installation has not offered yet, in default order.
export function mergeDashboardWidgets(
  stored: string[],
  known: string[] | undefined,
): { dashboardWidgets: string[]; knownDashboardWidgets: string[] } {
  const offered = new Set(known ?? stored);
  const added = DEFAULT_DASHBOARD_WIDGETS.filter((id) => !offered.has(id) && !stored.includes(id));
  const knownDashboardWidgets = [...offered, ...DEFAULT_DASHBOARD_WIDGETS.filter((id) => !offered.has(id))];
  return { dashboardWidgets: [...stored, ...added], knownDashboardWidgets };
}

function mergeUi(persisted: unknown, current: UiState): UiState {
  const stored = (persisted ?? {}) as Partial<PersistedUi>;
  const merged = { ...current, ...stored };
  // A stored language that is not one of ours (an old or hand-edited entry) starts in Russian.
  if (!isLocale(merged.locale)) merged.locale = 'ru';
  if (Array.isArray(stored.dashboardWidgets)) {
    const known = Array.isArray(stored.knownDashboardWidgets) ? stored.knownDashboardWidgets : undefined;
    Object.assign(merged, mergeDashboardWidgets(stored.dashboardWidgets, known));
  }
  return merged;
}

export const useUiStore = createPersistedStore<UiState>(
  'velmar-ui',
  (set, get) => ({
    theme: 'clean',
    followSystemTheme: false,
    sidebarCollapsed: false,
    locale: 'ru',
    dashboardWidgets: [...DEFAULT_DASHBOARD_WIDGETS],
    knownDashboardWidgets: [...DEFAULT_DASHBOARD_WIDGETS],
    setTheme: (name) => {
      applyTheme(name);
      set({ theme: name, followSystemTheme: false });
    },
    setFollowSystemTheme: (flag) => {
      if (flag) applyTheme(systemThemeName());
      set({ followSystemTheme: flag });
    },
    toggleSidebar: () => set({ sidebarCollapsed: !get().sidebarCollapsed }),
    setSidebarCollapsed: (flag) => set({ sidebarCollapsed: flag }),
    setLocale: (locale) => set({ locale }),
    setDashboardWidgetVisible: (id, visible) => {
      const list = get().dashboardWidgets ?? [...DEFAULT_DASHBOARD_WIDGETS];
      const known = get().knownDashboardWidgets;
      if (visible) {
        if (list.includes(id)) return;
        set({
          dashboardWidgets: [...list, id],
          knownDashboardWidgets: known.includes(id) ? known : [...known, id],
        });
      } else {
        set({ dashboardWidgets: list.filter((w) => w !== id) });
      }
    },
    resetDashboardWidgets: () => set({ dashboardWidgets: [...DEFAULT_DASHBOARD_WIDGETS] }),
  }),
  {
    merge: mergeUi,
  },
);

// The translation runtime and the page's lang and direction follow the stored language, whichever way it is set.
const followLanguage = (locale: Locale) => {
  setCurrentLocale(locale);
  if (typeof document !== 'undefined') applyDocumentLanguage(locale);
};
followLanguage(useUiStore.getState().locale);
useUiStore.subscribe((state) => followLanguage(state.locale));
