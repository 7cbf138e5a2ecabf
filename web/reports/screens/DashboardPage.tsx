import { ArrowDownToLine, ArrowLeftRight, ArrowUpFromLine, Boxes, CircleDot, ClipboardCheck, DollarSign, Package, PackagePlus, PieChart, Settings2, TriangleAlert, Truck, Users, Warehouse, CalendarClock, MessageSquare } from 'lucide-react';
import { Fragment, Suspense, useMemo, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { DEFAULT_DASHBOARD_WIDGETS, useUiStore } from '@/app/stores/useUiStore';
import { Button, classNames } from '@/app/ui';
import { StatCardsSkeleton } from '@/app/ui/Skeleton';
import { fillPlaceholders, formatMoney, formatNumber, formatRelativeTime, lazyWithTexts, useTranslate } from '@/i18n';
import { AdminWarningBanner } from '../components/AdminWarningBanner';
import { FeaturedCarousel } from '../components/FeaturedCarousel';
import { NewsList } from '../components/NewsList';
import { OnboardingChecklist } from '../components/OnboardingChecklist';
import { PeriodSwitch } from '../components/PeriodSwitch';
import { QuickActions, type QuickAction } from '../components/QuickActions';
import { RecentActivity } from '../components/RecentActivity';
import { StatCard } from '../components/StatCard';
import { TopProducts } from '../components/TopProducts';
import { WidgetSettingsPanel } from '../components/WidgetSettingsPanel';
import { availableDashboardCards } from '../hooks/reportExtensions';
import { useDashboardData } from '../hooks/useDashboardData';
import { useEnabledModules } from '../hooks/useEnabledModules';
import { useAdminWarning, useDashboardContent } from '../hooks/useServerContent';
import { DASHBOARD_PERIODS } from '../rules/dashboardRange';
import { gridEntries, offeredWidgets, type OwnStatCard } from '../rules/dashboardWidgets';
import { onboardingSteps } from '../rules/onboardingSteps';
import { statGridClass } from '../rules/statGrid';
import type { DashboardPeriod } from '../types';

// Loaded with its first opening.
const FeedbackDialog = lazyWithTexts(() => import('./FeedbackDialog'));

const QUICK_ACTIONS: readonly (QuickAction & { path: string; module?: 'crm' | 'cargo' | 'expiry_tracking' | 'billiard'; labelKey: string; fallback: string })[] = [
  { id: 'addProduct', path: '/products', icon: PackagePlus, labelKey: 'dashboard.quickActions.addProduct', fallback: 'Add product', label: '' },
  { id: 'stockIn', path: '/stock', icon: ArrowDownToLine, labelKey: 'dashboard.quickActions.stockIn', fallback: 'Stock receipt', label: '' },
  { id: 'stockOut', path: '/stock', icon: ArrowUpFromLine, labelKey: 'dashboard.quickActions.stockOut', fallback: 'Stock issue', label: '' },
  { id: 'transfer', path: '/stock', icon: ArrowLeftRight, labelKey: 'dashboard.quickActions.transfer', fallback: 'Transfer', label: '' },
  { id: 'inventory', path: '/inventory', icon: ClipboardCheck, labelKey: 'dashboard.quickActions.inventory', fallback: 'Inventory count', label: '' },
  { id: 'reports', path: '/reports', icon: PieChart, labelKey: 'dashboard.quickActions.reports', fallback: 'Reports', label: '' },
  { id: 'crm', path: '/crm', module: 'crm', icon: Users, labelKey: 'dashboard.module.crm', fallback: 'CRM', label: '' },
  { id: 'cargo', path: '/cargo', module: 'cargo', icon: Truck, labelKey: 'dashboard.module.cargo', fallback: 'Cargo', label: '' },
  { id: 'expiry', path: '/expiry', module: 'expiry_tracking', icon: CalendarClock, labelKey: 'dashboard.module.expiry', fallback: 'Expiry', label: '' },
  { id: 'billiard', path: '/billiard', module: 'billiard', icon: CircleDot, labelKey: 'dashboard.module.billiard', fallback: 'Billiard', label: '' },
];

export default function DashboardPage() {
  const t = useTranslate();
  const navigate = useNavigate();
  const { businessId, ready } = useBusinessReady();
  const businessName = useBusinessStore((s) => s.business?.name ?? '');
  const widgets = useUiStore((s) => s.dashboardWidgets);
  const setWidgetVisible = useUiStore((s) => s.setDashboardWidgetVisible);
  const resetWidgets = useUiStore((s) => s.resetDashboardWidgets);
  const { modules, moduleOn } = useEnabledModules(businessId);
  const [period, setPeriod] = useState<DashboardPeriod>('month');
  const [customising, setCustomising] = useState(false);
  const [feedbackOpen, setFeedbackOpen] = useState(false);

  const visible = useMemo(() => new Set(widgets), [widgets]);
  const cards = useMemo(() => availableDashboardCards(moduleOn), [moduleOn]);
  const data = useDashboardData(businessId, ready, period);
  const content = useDashboardContent({ news: visible.has('news'), featured: visible.has('featured') });
  const { warning, visible: warningShown } = useAdminWarning();

  const periodLabels = Object.fromEntries(DASHBOARD_PERIODS.map((p) => [p, t(`dashboard.period.${p}`, p)])) as Record<DashboardPeriod, string>;
  const periodLower = periodLabels[period].toLocaleLowerCase();
  const money = (value: number) => formatMoney(value);

  const steps = onboardingSteps({
    productCount: data.stats.productCount,
    warehouseCount: data.stats.warehouseCount,
    signedIn: content.signedIn,
    hasActiveTeammate: content.hasActiveTeammate,
    enabledModuleCount: modules.length,
  });
  const doneSteps = steps.filter((step) => step.done).length;

  const ownCards: Record<OwnStatCard, ReactNode> = {
    sales: (
      <StatCard
        testId="card-sales"
        label={t('dashboard.stats.revenue', 'Revenue')}
        value={money(data.periodStats.revenue)}
        sub={fillPlaceholders(t('dashboard.stats.revenueSub', '{count} operations'), { count: data.periodStats.operationsCount })}
        color="#10b981"
        icon={<DollarSign className="size-4" />}
      />
    ),
    stockValue: <StatCard testId="card-stockValue" label={t('dashboard.stats.stockValue', 'Stock value')} value={money(data.stats.stockValue)} color="#3b82f6" icon={<Boxes className="size-4" />} />,
    products: <StatCard testId="card-products" label={t('dashboard.stats.products', 'Products')} value={formatNumber(data.stats.productCount)} color="#8b5cf6" icon={<Package className="size-4" />} />,
    warehouses: <StatCard testId="card-warehouses" label={t('dashboard.stats.warehouses', 'Warehouses')} value={formatNumber(data.stats.warehouseCount)} color="#06b6d4" icon={<Warehouse className="size-4" />} />,
    lowStock: (
      <StatCard
        testId="card-lowStock"
        label={t('dashboard.stats.lowStock', 'Low stock')}
        value={formatNumber(data.stats.lowStockCount)}
        color="#f59e0b"
        icon={<TriangleAlert className="size-4" />}
        alert={data.stats.lowStockCount > 0}
        onClick={data.stats.lowStockCount > 0 ? () => void navigate('/reports') : undefined}
      />
    ),
  };
  const grid = gridEntries(visible, cards);
  const quickActions = QUICK_ACTIONS.filter((action) => !action.module || moduleOn(action.module)).map((action) => ({ ...action, label: t(action.labelKey, action.fallback) }));
  const showQuick = visible.has('quickActions');
  const showRecent = visible.has('recentActivity');
  const widgetLabel = (id: string) => cards.find((card) => card.widget === id)?.label ?? { key: `dashboard.widgets.${id}`, fallback: id };

  return (
    <div className="h-full overflow-y-auto" data-testid="dashboard-page">
      <div className="mx-auto flex max-w-[1400px] flex-col gap-4 px-4 pt-5 pb-6 md:px-6">
        <header className="min-w-0">
          <h1 className="text-[22px] font-semibold leading-7 text-fg [overflow-wrap:anywhere]">
            {t('dashboard.title', 'Welcome')}
            {businessName && `, ${businessName}`}!
          </h1>
          <p className="mt-1 text-[13px] text-fg-secondary">{t('dashboard.description', 'An overview of your business')}</p>
        </header>

        {warningShown && <AdminWarningBanner warning={warning} />}

        <div className="flex flex-wrap items-center gap-2">
          <PeriodSwitch period={period} labels={periodLabels} onChange={setPeriod} />
          <div className="ml-auto flex flex-wrap gap-2">
            <Button size="sm" variant="outline" leftIcon={<MessageSquare className="size-4" />} onClick={() => setFeedbackOpen(true)}>
              {t('dashboard.feedback.button', 'Give feedback')}
            </Button>
            <Button size="sm" variant={customising ? 'primary' : 'outline'} aria-pressed={customising} leftIcon={<Settings2 className="size-4" />} onClick={() => setCustomising((open) => !open)}>
              {t('dashboard.customize', 'Customize')}
            </Button>
          </div>
        </div>

        {customising && (
          <WidgetSettingsPanel
            title={t('dashboard.customize.title', 'Customize dashboard')}
            description={t('dashboard.customize.description', '')}
            resetLabel={t('dashboard.customize.reset', 'Reset to default')}
            options={offeredWidgets(DEFAULT_DASHBOARD_WIDGETS, cards).map((id) => {
              const label = widgetLabel(id);
              return { id, label: t(label.key, label.fallback), visible: visible.has(id) };
            })}
            onToggle={setWidgetVisible}
            onReset={resetWidgets}
          />
        )}

        {visible.has('onboarding') && doneSteps < steps.length && (
          <OnboardingChecklist
            title={t('dashboard.onboarding.title', 'Getting started')}
            description={t('dashboard.onboarding.description', '')}
            progress={fillPlaceholders(t('dashboard.onboarding.progress', '{completed} of {total} done'), { completed: doneSteps, total: steps.length })}
            percent={Math.round((doneSteps / steps.length) * 100)}
            doneLabel={t('dashboard.onboarding.complete', 'Done')}
            closeLabel={t('common.close', 'Close')}
            steps={steps.map((step) => ({
              id: step.id,
              done: step.done,
              label: t(`dashboard.onboarding.${step.id}`, step.id),
              description: t(`dashboard.onboarding.${step.id}Desc`, ''),
              actionLabel: t(`dashboard.onboarding.${step.id}Action`, step.id),
            }))}
            onOpen={(id) => void navigate(steps.find((step) => step.id === id)?.path ?? '/')}
            onClose={() => setWidgetVisible('onboarding', false)}
          />
        )}

        {visible.has('featured') && content.featured.length > 0 && (
          <FeaturedCarousel title={t('dashboard.featured.title', 'Featured')} previousLabel={t('common.back', 'Back')} nextLabel={t('intro.action.next', 'Next')} items={content.featured} />
        )}

        {grid.length > 0 &&
          (data.statsLoading ? (
            <StatCardsSkeleton count={Math.max(grid.length, 1)} />
          ) : (
            <div className="@container">
              <div data-testid="stat-grid" className={classNames('grid gap-3', statGridClass(grid.length))}>
                {grid.map((entry) =>
                  entry.kind === 'own' ? (
                    <Fragment key={entry.id}>{ownCards[entry.id]}</Fragment>
                  ) : (
                    <Suspense key={`${entry.card.widget}-${entry.order}`} fallback={null}>
                      <entry.card.Card businessId={businessId} ready={ready} />
                    </Suspense>
                  ),
                )}
              </div>
            </div>
          ))}

        {(showQuick || showRecent) && (
          <div className={classNames('grid gap-4', showQuick && showRecent && 'lg:grid-cols-3')}>
            {showQuick && <QuickActions title={t('dashboard.quickActions.title', 'Quick actions')} actions={quickActions} onPick={(id) => void navigate(QUICK_ACTIONS.find((a) => a.id === id)?.path ?? '/')} />}
            {showRecent && (
              <div className={classNames('min-w-0', showQuick && 'lg:col-span-2')}>
                <RecentActivity
                  title={`${t('dashboard.recent.title', 'Recent operations')} — ${periodLower}`}
                  loading={data.recentLoading}
                  emptyTitle={t('dashboard.recent.empty', 'No operations yet')}
                  emptyHint={t('dashboard.recent.emptyHint', '')}
                  operations={data.recentOps}
                  typeLabel={(type) => t(`dashboard.operation.${type}`, type)}
                  whenLabel={(at) => formatRelativeTime(at)}
                  money={money}
                  itemsLabel={t('dashboard.itemsShort', 'items')}
                />
              </div>
            )}
          </div>
        )}

        {visible.has('topProducts') && data.topProducts.some((product) => product.outValue > 0) && (
          <TopProducts title={`${t('dashboard.topProducts.title', 'Top products by sales')} — ${periodLower}`} products={data.topProducts} money={money} />
        )}

        {visible.has('news') && content.news.length > 0 && <NewsList title={t('dashboard.news.title', 'News')} items={content.news} whenLabel={(at) => formatRelativeTime(at)} />}
      </div>
      {feedbackOpen && (
        <Suspense fallback={null}>
          <FeedbackDialog open close={() => setFeedbackOpen(false)} />
        </Suspense>
      )}
    </div>
  );
}
