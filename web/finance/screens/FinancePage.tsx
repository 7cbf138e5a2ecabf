import { Download } from 'lucide-react';
import { PageLayout, useShortcuts } from '@/app/screenKit';
import { EmptyState, Tabs, useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { ClientsTab, ProductsTab, WarehousesTab } from '../components/BreakdownTabs';
import { DebtsTab } from '../components/DebtsTab';
import { PeriodBar } from '../components/PeriodBar';
import { SummaryTab } from '../components/SummaryTab';
import { TaxTab } from '../components/TaxTab';
import { TransactionsTab } from '../components/TransactionsTab';
import { ViewModeToggle } from '../components/ViewModeToggle';
import { FINANCE_TABS, useFinancePage, type FinanceTab } from '../hooks/useFinancePage';
import { useTaxTab } from '../hooks/useTaxTab';

const TAB_FALLBACKS: Record<FinanceTab, string> = {
  summary: 'Summary',
  transactions: 'Transactions',
  products: 'By products',
  clients: 'By clients',
  warehouses: 'By warehouses',
  debts: 'Debts',
  tax: 'Tax',
};

// The tax tab owns its queries; it runs them only while shown.
function TaxSection() {
  const tax = useTaxTab();
  return (
    <TaxTab
      settings={tax.settings}
      settingsLoading={tax.settingsLoading}
      settingsError={tax.settingsError}
      periods={tax.periods}
      periodsLoading={tax.periodsLoading}
      currentDraft={tax.currentDraft}
      saving={tax.saving}
      onSaveSettings={tax.saveSettings}
      calculating={tax.calculating}
      onCalculate={tax.calculateCurrent}
      onUpdatePeriod={tax.updatePeriod}
    />
  );
}

export default function FinancePage() {
  const t = useTranslate();
  const page = useFinancePage();
  const confirm = useConfirm();
  useShortcuts([{ key: 'n', label: 'N', description: t('finance.addTransaction', 'Add transaction'), handler: page.openEntryForm }]);

  const tabs = FINANCE_TABS.filter((tab) => tab !== 'tax' || page.taxEnabled).map((tab) => ({ key: tab, label: t(`finance.tabs.${tab}`, TAB_FALLBACKS[tab]) }));
  const withPeriod = page.tab !== 'debts' && page.tab !== 'tax' && page.tab !== 'transactions';
  const askDelete = async (id: string) => {
    const yes = await confirm({ message: t('finance.transaction.deleteConfirm', 'Delete transaction?'), variant: 'danger' });
    if (yes) page.handleDeleteTransaction(id);
  };

  return (
    <PageLayout
      title={t('finance.title', 'Finance')}
      description={t('finance.description', 'Income, expenses and profit of your business')}
      actions={[
        {
          label: page.exporting ? t('finance.exporting', 'Exporting...') : t('finance.exportExcel', 'Export Excel'),
          icon: <Download size={14} />,
          onClick: page.handleExport,
          disabled: page.exporting || page.period === null,
          variant: 'outline',
        },
      ]}
    >
      <div className="flex min-w-0 flex-col gap-4" data-testid="finance-page">
        {withPeriod && (
          <PeriodBar
            preset={page.preset}
            customFrom={page.customFrom}
            customTo={page.customTo}
            onPreset={page.setPreset}
            onCustomFrom={page.setCustomFrom}
            onCustomTo={page.setCustomTo}
          />
        )}
        <div className="flex min-w-0 items-center justify-between gap-2">
          <Tabs tabs={tabs} activeKey={page.tab} onChange={(key) => page.setTab(key as FinanceTab)} className="min-w-0" />
          <ViewModeToggle mode={page.viewMode} onChange={page.setViewMode} />
        </div>
        {page.loadError ? (
          <EmptyState title={t('common.loadError', 'Could not load the data')} />
        ) : (
          <>
            {page.tab === 'summary' && <SummaryTab pnl={page.pnl} pnlLoading={page.pnlLoading} trend={page.trend} trendLoading={page.trendLoading} viewMode={page.viewMode} />}
            {page.tab === 'transactions' && (
              <TransactionsTab
                rows={page.transactions}
                isLoading={page.transactionsLoading}
                viewMode={page.viewMode}
                formOpen={page.formOpen}
                onToggleForm={page.setFormOpen}
                creating={page.creating}
                onCreate={page.handleCreateTransaction}
                onDelete={(row) => void askDelete(row.id)}
                type={page.txType}
                onType={page.setTxType}
                from={page.txFrom}
                to={page.txTo}
                onFrom={page.setTxFrom}
                onTo={page.setTxTo}
              />
            )}
            {page.tab === 'products' && <ProductsTab rows={page.productRows} isLoading={page.productsLoading} viewMode={page.viewMode} />}
            {page.tab === 'clients' && <ClientsTab rows={page.clientRows} isLoading={page.clientsLoading} viewMode={page.viewMode} />}
            {page.tab === 'warehouses' && <WarehousesTab rows={page.warehouseRows} isLoading={page.warehousesLoading} viewMode={page.viewMode} />}
            {page.tab === 'tax' && <TaxSection />}
            {page.tab === 'debts' && (
              <DebtsTab
                clientDebts={page.clientDebts} clientDebtsLoading={page.clientDebtsLoading} clientDebtTotal={page.clientDebtTotal}
                supplierDebts={page.supplierDebts}
                supplierDebtsLoading={page.supplierDebtsLoading}
                supplierDebtTotal={page.supplierDebtTotal}
                viewMode={page.viewMode}
              />
            )}
          </>
        )}
      </div>
    </PageLayout>
  );
}
