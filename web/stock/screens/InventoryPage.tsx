import { ArrowLeft, ClipboardList, Search } from 'lucide-react';
import { useMemo, useState } from 'react';
import { PageLayout } from '@/app/screenKit';
import { Badge, Button, Card, EmptyState, Input, ResponsiveDialog, Select, Spinner, useIsWide } from '@/app/ui';
import { formatDateTime, formatNumber, useTranslate } from '@/i18n';
import { InventoryCountRow } from '../components/InventoryCountRow';
import { isActiveWarehouse } from '../hooks/useWarehousesPage';
import { useInventoryPage } from '../hooks/useInventoryPage';

export default function InventoryPage() {
  const t = useTranslate();
  const page = useInventoryPage();
  const wide = useIsWide();
  const [warehouseId, setWarehouseId] = useState('');
  const [note, setNote] = useState('');
  const [search, setSearch] = useState('');
  const shown = page.shown;

  const lines = useMemo(() => {
    const needle = search.trim().toLowerCase();
    return needle ? page.lines.filter((l) => l.productName.toLowerCase().includes(needle) || l.sku.toLowerCase().includes(needle)) : page.lines;
  }, [page.lines, search]);
  const countedCount = page.lines.filter((l) => l.countedQty !== null).length;
  const differing = page.lines.filter((l) => l.difference !== 0).length;

  const start = () => {
    page.create.mutate({ warehouseId, ...(note.trim() ? { note: note.trim() } : {}) });
    setWarehouseId('');
    setNote('');
  };

  return (
    <PageLayout
      title={t('inventory.title', 'Inventory counts')}
      description={t('inventory.description', 'Count the stock of a warehouse and correct it')}
      actions={shown ? [] : [{ label: t('inventory.start', 'Start a count'), onClick: page.openDialog }]}
    >
      {shown ? (
        <div className="flex flex-col gap-3">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <div className="flex items-center gap-2">
              <Button size="sm" variant="ghost" leftIcon={<ArrowLeft size={14} />} onClick={() => page.show(null)}>
                {t('action.back', 'Back')}
              </Button>
              <span className="font-semibold text-fg">{shown.warehouseName}</span>
            </div>
            {shown.status === 'open' ? (
              <Button size="sm" loading={page.close.isPending} disabled={page.close.isPending} onClick={() => void page.finish(shown.id)}>
                {t('inventory.action.finishApply', 'Finish and apply')}
              </Button>
            ) : (
              <Badge variant="success">{t('inventory.status.closed', 'Closed')}</Badge>
            )}
          </div>
          <p className="text-[13px] text-fg-secondary">
            {t('inventory.counted', 'Counted')}: {formatNumber(countedCount)} / {formatNumber(page.lines.length)}
            {differing > 0 && ` · ${t('inventory.differences', 'Differences')}: ${differing}`}
          </p>
          <Input leftAddon={<Search size={14} />} placeholder={t('inventory.search.placeholder', 'Search by name or SKU')} aria-label={t('inventory.search.placeholder', 'Search by name or SKU')} value={search} onChange={(e) => setSearch(e.target.value)} />
          {page.linesLoading ? (
            <div className="flex justify-center py-8">
              <Spinner />
            </div>
          ) : lines.length === 0 ? (
            <EmptyState title={t('inventory.empty.notFound', 'No products found')} />
          ) : (
            <div className="overflow-x-auto rounded-lg border border-line">
              <table className="w-full border-collapse text-[13px]">
                <thead className="bg-[var(--table-header-bg)] text-[11px] uppercase tracking-wide text-fg-secondary">
                  <tr>
                    <th className="px-2 py-2 sm:px-3 text-left">{t('stock.table.product', 'Product')}</th>
                    <th className="px-2 py-2 sm:px-3 text-right">{t('inventory.table.system', 'System')}</th>
                    <th className="px-2 py-2 sm:px-3 text-right">{t('inventory.table.fact', 'Counted')}</th>
                    <th className="px-2 py-2 sm:px-3 text-right">{t('inventory.table.diff', 'Difference')}</th>
                  </tr>
                </thead>
                <tbody>
                  {lines.map((line) => (
                    <InventoryCountRow key={line.id} line={line} open={shown.status === 'open'} onCount={(qty) => page.count.mutate({ lineId: line.id, qty })} />
                  ))}
                </tbody>
              </table>
            </div>
          )}
        </div>
      ) : page.sessionsLoading ? (
        <div className="flex justify-center py-10">
          <Spinner />
        </div>
      ) : page.sessionsError ? (
        <EmptyState title={t('common.loadError', 'Could not load the data')} />
      ) : page.sessions.length === 0 ? (
        <EmptyState
          icon={<ClipboardList className="size-6" />}
          title={t('inventory.empty.title', 'No counts yet')}
          description={t('inventory.empty.description', 'Start a count to compare the stock with what is on the shelves')}
          action={{ label: t('inventory.start', 'Start a count'), onClick: page.openDialog }}
        />
      ) : (
        <div className="flex flex-col gap-2">
          {page.sessions.map((session) => (
            <Card key={session.id} hoverable role="button" tabIndex={0} className="cursor-pointer" onClick={() => page.show(session.id)} onKeyDown={(e) => e.key === 'Enter' && page.show(session.id)}>
              <div className="flex items-center justify-between gap-3">
                <div className="min-w-0">
                  <div className="font-semibold text-fg">{session.warehouseName}</div>
                  <div className="text-[12px] text-fg-tertiary">
                    {formatDateTime(session.createdAt)}
                    {wide && session.note ? ` · ${session.note}` : ''}
                  </div>
                </div>
                <div className="flex shrink-0 items-center gap-2">
                  <Badge variant={session.status === 'open' ? 'warning' : 'success'}>
                    {session.status === 'open' ? t('inventory.status.open', 'Open') : t('inventory.status.closed', 'Closed')}
                  </Badge>
                  <Button size="sm" variant="outline" onClick={(e) => { e.stopPropagation(); page.show(session.id); }}>
                    {session.status === 'open' ? t('inventory.action.continue', 'Continue') : t('inventory.action.view', 'View')}
                  </Button>
                </div>
              </div>
            </Card>
          ))}
        </div>
      )}

      <ResponsiveDialog
        open={page.dialogOpen}
        onClose={page.closeDialog}
        title={t('inventory.new.title', 'New count')}
        footer={
          <>
            <Button variant="ghost" onClick={page.closeDialog}>
              {t('action.cancel', 'Cancel')}
            </Button>
            <Button disabled={!warehouseId} loading={page.create.isPending} onClick={start}>
              {t('inventory.new.start', 'Start')}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-3">
          <Select
            label={t('inventory.new.warehouse', 'Warehouse')}
            value={warehouseId}
            placeholder={t('stock.form.selectWarehouse', 'Select a warehouse')}
            options={page.warehouses.filter(isActiveWarehouse).map((w) => ({ value: w.id, label: w.name }))}
            onChange={(e) => setWarehouseId(e.target.value)}
          />
          <Input label={t('stock.form.note', 'Note')} placeholder={t('inventory.new.note.placeholder', 'For example, year end')} value={note} onChange={(e) => setNote(e.target.value)} />
        </div>
      </ResponsiveDialog>
    </PageLayout>
  );
}
