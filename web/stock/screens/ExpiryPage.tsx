import { PageLayout, usePresearch } from '@/app/screenKit';
import { CheckCircle2, Search } from 'lucide-react';
import { Badge, Button, DataTable, Input, Select, type BadgeVariant, type TableColumn } from '@/app/ui';
import { fillPlaceholders, formatQuantity, useTranslate, type TranslateFn } from '@/i18n';
import { WriteOffDialog } from '../components/WriteOffDialog';
import type { ExpiryBatch } from '../types';
import { useExpiryPage, type AlertFilter } from '../hooks/useExpiryPage';

const LEVEL_BADGE: Record<ExpiryBatch['alertLevel'], { variant: BadgeVariant; className: string }> = {
  expired: { variant: 'error', className: '' },
  critical: { variant: 'error', className: 'bg-orange-500/15 text-orange-600 dark:text-orange-300' },
  warning: { variant: 'warning', className: '' },
  notice: { variant: 'warning', className: 'bg-yellow-400/20 text-yellow-700 dark:text-yellow-200' },
  ok: { variant: 'success', className: '' },
};

function daysText(t: TranslateFn, days: number): string {
  if (days < 0) return fillPlaceholders(t('expiry.batch.expiredDays', 'Expired {days} d ago'), { days: -days });
  if (days === 0) return t('expiry.batch.today', 'Today');
  if (days === 1) return t('expiry.batch.tomorrow', 'Tomorrow');
  return fillPlaceholders(t('expiry.batch.days', '{days} d'), { days });
}

const CHIPS: [AlertFilter, string, string][] = [
  ['all', 'cp.all', 'All'],
  ['expired', 'expiry.batch.filter.expired', 'Expired'],
  ['warning', 'expiry.batch.filter.warning', 'Soon'],
  ['notice', 'expiry.batch.filter.notice', 'Within 30 days'],
  ['ok', 'expiry.batch.filter.ok', 'OK'],
];

export default function ExpiryPage() {
  const t = useTranslate();
  const page = useExpiryPage(usePresearch());
  const { counts } = page;
  const alerting = counts.expired + counts.critical + counts.warning + counts.notice > 0;

  const columns: TableColumn<ExpiryBatch>[] = [
    {
      key: 'product',
      header: 'Товар',
      render: (b) => (
        <div>
          <div className="font-medium text-fg">{b.productName}</div>
          {b.sku && <div className="text-[12px] text-fg-tertiary">{b.sku}</div>}
        </div>
      ),
    },
    { key: 'batch', header: 'Партия', render: (b) => b.batchNumber ?? '—' },
    { key: 'warehouse', header: 'Склад', render: (b) => b.warehouseName },
    {
      key: 'expires',
      header: 'Срок годности',
      render: (b) => (
        <Badge variant={LEVEL_BADGE[b.alertLevel].variant} className={LEVEL_BADGE[b.alertLevel].className}>
          {daysText(t, b.daysUntilExpiry)}
        </Badge>
      ),
    },
    { key: 'qty', header: 'Остаток', align: 'right', render: (b) => <span className="tabular-nums">{formatQuantity(b.qtyRemaining)}</span> },
    {
      key: 'action',
      header: t('expiry.batch.action', 'Action'),
      align: 'right',
      render: (b) => (
        <Button size="sm" variant={b.alertLevel === 'expired' || b.alertLevel === 'critical' ? 'danger' : 'outline'} onClick={() => page.openWriteOff(b)}>
          {t('expiry.writeOff.submit', 'Write off')}
        </Button>
      ),
    },
  ];

  return (
    <PageLayout title={t('expiry.page.title', 'Expiry control')} description={t('expiry.page.description', 'Batches by expiry date')}>
      <div className="flex flex-col gap-4">
        {!page.isLoading && (
          <div className="flex flex-wrap gap-2">
            {!alerting ? (
              <p className="flex items-center gap-2 text-[13px] text-success-text">
                <CheckCircle2 size={16} />
                {t('expiry.alert.ok', 'No batches expire within 30 days')}
              </p>
            ) : (
              <>
                {counts.expired > 0 && (
                  <Button size="sm" variant={page.alert === 'expired' ? 'danger' : 'outline'} onClick={() => page.toggleAlert('expired')}>
                    {fillPlaceholders(t('expiry.alert.expired', 'Expired: {count}'), { count: counts.expired })}
                  </Button>
                )}
                {counts.critical + counts.warning > 0 && (
                  <Button size="sm" variant={page.alert === 'critical' || page.alert === 'warning' ? 'primary' : 'outline'} onClick={page.stepSevenDays}>
                    {fillPlaceholders(t('expiry.alert.sevenDays', 'Within 7 days: {count}'), { count: counts.critical + counts.warning })}
                  </Button>
                )}
                {counts.notice > 0 && (
                  <Button size="sm" variant={page.alert === 'notice' ? 'primary' : 'outline'} onClick={() => page.toggleAlert('notice')}>
                    {fillPlaceholders(t('expiry.alert.thirtyDays', 'Within 30 days: {count}'), { count: counts.notice })}
                  </Button>
                )}
              </>
            )}
          </div>
        )}
        <div className="flex flex-wrap items-end gap-2">
          <Input
            containerClassName="min-w-[200px] flex-1"
            leftAddon={<Search size={14} />}
            placeholder={t('expiry.batch.searchPlaceholder', 'Product, SKU or batch')}
            aria-label={t('expiry.batch.searchPlaceholder', 'Product, SKU or batch')}
            value={page.search}
            onChange={(e) => page.setSearch(e.target.value)}
          />
          <Select
            aria-label={t('expiry.batch.allWarehouses', 'All warehouses')}
            value={page.warehouseId}
            onChange={(e) => page.setWarehouseId(e.target.value)}
            options={[{ value: '', label: t('expiry.batch.allWarehouses', 'All warehouses') }, ...page.warehouses.map((w) => ({ value: w.id, label: w.name }))]}
          />
        </div>
        <div className="flex flex-wrap gap-1">
          {CHIPS.map(([level, key, text]) => (
            <Button key={level} size="sm" variant={page.alert === level ? 'primary' : 'outline'} aria-pressed={page.alert === level} onClick={() => page.setAlert(level)}>
              {t(key, text)}
            </Button>
          ))}
        </div>
        <DataTable
          columns={columns}
          rows={page.shown}
          rowKey={(b) => `${b.productId}:${b.warehouseId}:${b.batchNumber ?? ''}:${b.expiresAt}`}
          isLoading={page.isLoading}
          emptyTitle={page.isError ? t('common.loadError', 'Could not load the data') : 'Партий с указанными сроками годности не найдено'}
          virtual={page.shown.length > 50}
        />
      </div>
      <WriteOffDialog batch={page.writingOff} businessId={page.businessId} isSaving={page.writeOff.isPending} onClose={page.closeWriteOff} onSubmit={(w) => page.writeOff.mutate(w)} />
    </PageLayout>
  );
}
