import { PageLayout, useShortcuts } from '@/app/screenKit';
import { Archive, ArchiveRestore, MapPin, Pencil, Plus, Warehouse as WarehouseIcon } from 'lucide-react';
import { Badge, Button, Card, classNames, EmptyState, Skeleton } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { StatTile } from '../components/StatTile';
import { StockOperationFormDialog } from '../components/StockOperationFormDialog';
import { WarehouseDetailsDialog } from '../components/WarehouseDetailsDialog';
import { WarehouseFormDialog } from '../components/WarehouseFormDialog';
import { isActiveWarehouse, useWarehousesPage, type WarehouseStatusFilter } from '../hooks/useWarehousesPage';

const STATUS_CHIPS: [WarehouseStatusFilter, string, string][] = [
  ['active', 'warehouses.filter.active', 'Active'],
  ['archived', 'warehouses.filter.archived', 'Archived'],
  ['all', 'warehouses.filter.all', 'All'],
];

export default function WarehousesPage() {
  const t = useTranslate();
  const page = useWarehousesPage();
  useShortcuts([{ key: 'n', label: 'N', description: t('warehouses.add', 'Add warehouse'), handler: page.openCreate }]);
  const request = page.documentRequest;

  return (
    <PageLayout
      title={t('warehouses.title', 'Warehouses')}
      description={t('warehouses.description', 'Where your stock is kept')}
      actions={[{ label: t('warehouses.add', 'Add warehouse'), icon: <Plus size={14} />, onClick: page.openCreate }]}
    >
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-3">
          {page.summaryLoading ? (
            Array.from({ length: 3 }, (_, i) => <Skeleton key={i} className="h-[62px] w-full rounded-lg" />)
          ) : (
            <>
              <StatTile label={t('warehouseSummary.count', 'Warehouses')} value={page.summary.warehousesCount} />
              <StatTile label={t('warehouseSummary.stockValue', 'Stock value')} value={formatMoney(page.summary.stockValue)} />
              <StatTile label={t('warehouseSummary.lowStock', 'Low stock')} value={page.summary.lowStockCount} tone="warning" />
            </>
          )}
        </div>

        {page.isError ? (
          <EmptyState title={t('common.loadError', 'Could not load the data')} />
        ) : page.isLoading ? (
          <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
            {Array.from({ length: 3 }, (_, i) => <Skeleton key={i} className="h-24 w-full rounded-xl" />)}
          </div>
        ) : !page.hasAny ? (
          <EmptyState
            icon={<WarehouseIcon className="size-6" />}
            title={t('warehouses.empty.title', 'No warehouses yet')}
            description={t('warehouses.empty.description', 'Create a warehouse to keep stock in it')}
            action={{ label: t('warehouses.create', 'Create warehouse'), onClick: page.openCreate }}
          />
        ) : (
          <>
            <div className="flex flex-wrap gap-1" role="group">
              {STATUS_CHIPS.map(([status, key, text]) => (
                <Button key={status} size="sm" variant={page.status === status ? 'primary' : 'outline'} aria-pressed={page.status === status} onClick={() => page.setStatus(status)}>
                  {t(key, text)}
                </Button>
              ))}
            </div>
            <div className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
              {page.warehouses.map((warehouse) => {
                const active = isActiveWarehouse(warehouse);
                return (
                  <Card
                    key={warehouse.id}
                    hoverable
                    role="button"
                    tabIndex={0}
                    className={classNames('cursor-pointer', !active && 'opacity-60')}
                    onClick={() => page.select(warehouse.id)}
                    onKeyDown={(event) => event.key === 'Enter' && page.select(warehouse.id)}
                  >
                    <div className="flex items-start justify-between gap-2">
                      <div className="min-w-0">
                        <div className="flex items-center gap-2">
                          <WarehouseIcon size={16} className="shrink-0 text-fg-tertiary" />
                          <span className="truncate font-semibold text-fg">{warehouse.name}</span>
                          {!active && <Badge variant="neutral">{t('products.status.archived', 'Archived')}</Badge>}
                        </div>
                        {warehouse.address && (
                          <p className="mt-1 flex items-center gap-1 truncate text-[13px] text-fg-secondary">
                            <MapPin size={12} className="shrink-0" />
                            {warehouse.address}
                          </p>
                        )}
                      </div>
                      <div className="flex shrink-0 gap-1" onClick={(event) => event.stopPropagation()} onKeyDown={(event) => event.stopPropagation()}>
                        <Button size="sm" variant="ghost" aria-label={t('action.edit', 'Edit')} disabled={!page.can.edit} onClick={() => page.openEdit(warehouse)}>
                          <Pencil size={14} />
                        </Button>
                        <Button
                          size="sm"
                          variant="ghost"
                          aria-label={active ? t('action.archive', 'Archive') : t('action.restore', 'Restore')}
                          title={active ? t('action.archive', 'Archive') : t('action.restore', 'Restore')}
                          disabled={!page.can.archive}
                          onClick={() => page.toggleArchive(warehouse)}
                        >
                          {active ? <Archive size={14} /> : <ArchiveRestore size={14} />}
                        </Button>
                      </div>
                    </div>
                  </Card>
                );
              })}
            </div>
          </>
        )}
      </div>

      <WarehouseFormDialog
        open={page.formOpen}
        editing={page.editing}
        isSaving={page.create.isPending || page.update.isPending}
        onClose={page.closeForm}
        onSave={(fields) => (page.editing ? page.update.mutate({ id: page.editing.id, changes: fields }) : page.create.mutate(fields))}
      />
      <WarehouseDetailsDialog
        warehouse={page.selected}
        stock={page.stock}
        operations={page.operations}
        can={page.can}
        onClose={() => page.select(null)}
        onEdit={(warehouse) => {
          page.select(null);
          page.openEdit(warehouse);
        }}
        onDocument={page.openDocument}
      />
      <StockOperationFormDialog
        open={request !== null}
        onClose={page.closeDocument}
        onSave={(input) => page.post.mutate(input)}
        operationType={request?.type ?? 'in'}
        warehouses={page.allWarehouses}
        products={page.products}
        isSaving={page.post.isPending}
        initialWarehouseId={request?.warehouseId}
        initialTargetWarehouseId={request?.targetWarehouseId}
        initialProductId={request?.productId}
        initialItems={request?.items}
      />
    </PageLayout>
  );
}
