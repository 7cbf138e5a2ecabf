import { X } from 'lucide-react';
import { Button, useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Category } from '../../repositories/categoryRepository';

export interface BulkActionBarProps {
  count: number;
  categories: readonly Category[];
  busy: boolean;
  onSetCategory(categoryId: string | null): void;
  onRestore(): void;
  onExport(): void;
  onDelete(): void;
  onClear(): void;
}

const NO_CATEGORY = '__none__';

export function BulkActionBar({ count, categories, busy, onSetCategory, onRestore, onExport, onDelete, onClear }: BulkActionBarProps) {
  const t = useTranslate();
  const confirm = useConfirm();
  const remove = async () => {
    const agreed = await confirm({
      message: `${t('products.bulk.deleteConfirm', 'Delete selected products?')} (${count})`,
      confirmLabel: t('action.delete', 'Delete'),
      variant: 'danger',
    });
    if (agreed) onDelete();
  };
  return (
    <div
      role="toolbar"
      aria-label={t('products.bulk.selected', 'selected')}
      className="fixed inset-x-2 bottom-20 z-30 mx-auto flex max-w-3xl flex-wrap items-center gap-2 rounded-xl border border-line bg-elevated p-2 shadow-[var(--shadow-lg)] md:bottom-6"
    >
      <span className="px-2 text-[13px] font-medium text-fg">
        {count} {t('products.bulk.selected', 'selected')}
      </span>
      <select
        aria-label={t('products.bulk.categoryPlaceholder', 'Category...')}
        className="h-8 rounded-md border border-line bg-base px-2 text-[13px] text-fg"
        value=""
        onChange={(e) => onSetCategory(e.target.value === NO_CATEGORY ? null : e.target.value)}
      >
        <option value="" disabled>
          {t('products.bulk.categoryPlaceholder', 'Category...')}
        </option>
        <option value={NO_CATEGORY}>{t('products.bulk.noCategory', '— No category')}</option>
        {categories.map((c) => (
          <option key={c.id} value={c.id}>
            {c.name}
          </option>
        ))}
      </select>
      <Button size="sm" variant="secondary" disabled={busy} onClick={onRestore}>
        {t('products.bulk.restore', 'Restore')}
      </Button>
      <Button size="sm" variant="secondary" onClick={onExport}>
        {t('action.export', 'Export')}
      </Button>
      <Button size="sm" variant="danger" disabled={busy} onClick={() => void remove()}>
        {t('action.delete', 'Delete')}
      </Button>
      <button type="button" aria-label={t('action.close', 'Close')} className="ml-auto flex size-8 items-center justify-center rounded-md text-fg-tertiary hover:bg-inset" onClick={onClear}>
        <X className="size-4" />
      </button>
    </div>
  );
}
