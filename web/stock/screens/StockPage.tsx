import { PageLayout, useShortcuts } from '@/app/screenKit';
import { Filter, LayoutGrid, List, Plus } from 'lucide-react';
import { useState } from 'react';
import { ExportDropdown } from '@/app/export';
import { Button, EmptyState, ResponsiveDialog, useIsWide } from '@/app/ui';
import { formatMoney, formatNumber, useTranslate } from '@/i18n';
import { documentDate, StockDocumentList } from '../components/StockDocumentList';
import { StockDocumentDialog } from '../components/StockDocumentDialog';
import { StockFilters } from '../components/StockFilters';
import { StockOperationFormDialog } from '../components/StockOperationFormDialog';
import { OPERATION_TYPE_LOOK, operationTypeLabel } from '../components/operationTypeLook';
import { activeFilterCount, useStockPage } from '../hooks/useStockPage';
import { STOCK_OPERATION_TYPES, type StockOperationType } from '../types';

const TYPE_BUTTON_VARIANT = { in: 'text-success-text', out: 'text-error-text', transfer: 'text-primary-text', adjustment: 'text-warning-text', inventory: 'text-info-text' } as const;

export default function StockPage() {
  const t = useTranslate();
  const page = useStockPage();
  const wide = useIsWide();
  const [typeSheet, setTypeSheet] = useState(false);
  const [filterSheet, setFilterSheet] = useState(false);

  useShortcuts([
    { key: 'i', label: 'I', description: t('stock.operation.inFull', 'Stock receipt'), handler: () => page.openForm('in') },
    { key: 'o', label: 'O', description: t('stock.operation.outShortcut', 'Write-off'), handler: () => page.openForm('out') },
    { key: 't', label: 'T', description: t('stock.operation.transfer', 'Transfer'), handler: () => page.openForm('transfer') },
    { key: 'a', label: 'A', description: t('stock.operation.adjustmentFull', 'Stock adjustment'), handler: () => page.openForm('adjustment') },
  ]);

  const typeButton = (type: StockOperationType, onDone?: () => void) => {
    const Icon = OPERATION_TYPE_LOOK[type].icon;
    return (
      <Button
        key={type}
        variant="outline"
        size="sm"
        leftIcon={<Icon size={14} className={TYPE_BUTTON_VARIANT[type]} />}
        onClick={() => {
          onDone?.();
          page.openForm(type);
        }}
        data-testid={`stock-new-${type}`}
      >
        {operationTypeLabel(t, type)}
      </Button>
    );
  };

  const exportHeaders = ['stock.table.type', 'stock.table.document', 'stock.table.warehouse', 'stock.table.counterparty', 'stock.table.items', 'stock.table.total', 'stock.table.note', 'stock.table.date'].map((key) => t(key));
  const exportRows = () =>
    page.documents.map((doc) => [
      operationTypeLabel(t, doc.type),
      doc.documentNumber,
      doc.warehouseName ?? '',
      doc.counterpartyName ?? '',
      formatNumber(doc.itemsCount),
      doc.totalAmount > 0 ? formatMoney(doc.totalAmount) : '',
      doc.note ?? '',
      documentDate(doc),
    ]);
  const filterCount = activeFilterCount(page.filters);
  const filters = (stacked: boolean) => (
    <StockFilters filters={page.filters} warehouses={page.warehouses} setFilter={page.setFilter} clearDates={page.clearDates} stacked={stacked} />
  );

  return (
    <PageLayout title={t('stock.title', 'Operations')} description={t('stock.description', 'Stock receipts, issues, transfers and adjustments')}>
      <div className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center justify-between gap-2">
          {wide ? (
            <div className="flex flex-wrap gap-2">{STOCK_OPERATION_TYPES.map((type) => typeButton(type))}</div>
          ) : (
            <div className="flex gap-2">
              <Button size="sm" leftIcon={<Plus size={14} />} onClick={() => setTypeSheet(true)}>
                {t('action.add', 'Add')} {t('stock.title', 'Operations')}
              </Button>
              <Button size="sm" variant="outline" leftIcon={<Filter size={14} />} onClick={() => setFilterSheet(true)}>
                {t('stock.filter.title', 'Filters')}
                {filterCount > 0 && <span className="ml-1 rounded-full bg-primary px-1.5 text-[11px] text-on-primary">{filterCount}</span>}
              </Button>
            </div>
          )}
          <div className="flex items-center gap-2">
            <div role="group" aria-label={t('stock.view.mode', 'View')} className="inline-flex rounded-md border border-line">
              <Button size="sm" variant={page.viewMode === 'list' ? 'secondary' : 'ghost'} aria-pressed={page.viewMode === 'list'} title={t('stock.view.list', 'List')} onClick={() => page.setViewMode('list')}>
                <List size={14} />
              </Button>
              <Button size="sm" variant={page.viewMode === 'grid' ? 'secondary' : 'ghost'} aria-pressed={page.viewMode === 'grid'} title={t('stock.view.grid', 'Cards')} onClick={() => page.setViewMode('grid')}>
                <LayoutGrid size={14} />
              </Button>
            </div>
            <ExportDropdown filename="operations" title={t('stock.export.title', 'Operations')} headers={exportHeaders} rows={exportRows} />
          </div>
        </div>

        {wide && filters(false)}

        {page.isError ? (
          <EmptyState title={t('common.loadError', 'Could not load the data')} />
        ) : (
          <StockDocumentList documents={page.documents} isLoading={page.isLoading} mode={page.viewMode} onOpen={page.openDocument} />
        )}
        {page.canLoadMore && (
          <div className="flex justify-center">
            <Button variant="outline" onClick={() => page.loadMore()}>
              {t('stock.loadMore', 'Load more')}
            </Button>
          </div>
        )}
      </div>

      <ResponsiveDialog open={typeSheet} onClose={() => setTypeSheet(false)} title={t('stock.title', 'Operations')}>
        <div className="flex flex-col gap-2 [&>button]:justify-start">{STOCK_OPERATION_TYPES.map((type) => typeButton(type, () => setTypeSheet(false)))}</div>
      </ResponsiveDialog>
      <ResponsiveDialog
        open={filterSheet}
        onClose={() => setFilterSheet(false)}
        title={t('stock.filter.title', 'Filters')}
        footer={
          <>
            {filterCount > 0 && (
              <Button variant="ghost" onClick={page.resetFilters}>
                {t('stock.filter.reset', 'Reset')}
              </Button>
            )}
            <Button onClick={() => setFilterSheet(false)}>{t('action.close', 'Close')}</Button>
          </>
        }
      >
        {filters(true)}
      </ResponsiveDialog>

      <StockOperationFormDialog
        open={page.formType !== null}
        onClose={page.closeForm}
        onSave={(input) => page.post.mutate(input)}
        operationType={page.formType ?? 'in'}
        warehouses={page.warehouses}
        products={page.products}
        isSaving={page.post.isPending}
      />
      <StockDocumentDialog operationId={page.viewedId} onClose={page.closeDocument} onDelete={(id) => page.remove.mutate(id)} isDeleting={page.remove.isPending} />
    </PageLayout>
  );
}
