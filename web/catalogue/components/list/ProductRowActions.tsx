import { ArchiveRestore, Copy, Package, Pencil, Trash2 } from 'lucide-react';
import { useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Product } from '../../types';

export interface ProductRowActionsProps {
  product: Product;
  onStock?(product: Product): void;
  onDuplicate(id: string): void;
  onRestore(id: string): void;
  onEdit(product: Product): void;
  onDelete(id: string): void;
}

const BUTTON = 'flex size-7 items-center justify-center rounded-md text-fg-tertiary hover:bg-inset hover:text-fg';

export function ProductRowActions({ product, onStock, onDuplicate, onRestore, onEdit, onDelete }: ProductRowActionsProps) {
  const t = useTranslate();
  const confirm = useConfirm();
  const remove = async () => {
    const agreed = await confirm({
      message: `${t('products.confirmDelete', 'Delete product')} «${product.name}»?`,
      confirmLabel: t('action.delete', 'Delete'),
      variant: 'danger',
    });
    if (agreed) onDelete(product.id);
  };
  const title = (text: string) => ({ title: text, 'aria-label': text });
  return (
    <div className="flex items-center justify-end gap-0.5" onClick={(e) => e.stopPropagation()}>
      {onStock && (
        <button type="button" className={BUTTON} {...title(t('products.stock.change', 'Change stock'))} onClick={() => onStock(product)}>
          <Package className="size-4" />
        </button>
      )}
      <button type="button" className={BUTTON} {...title(t('products.actions.duplicate', 'Duplicate'))} onClick={() => onDuplicate(product.id)}>
        <Copy className="size-4" />
      </button>
      {!product.isActive && (
        <button type="button" className={BUTTON} {...title(t('products.actions.restore', 'Restore'))} onClick={() => onRestore(product.id)}>
          <ArchiveRestore className="size-4" />
        </button>
      )}
      <button type="button" className={BUTTON} {...title(t('action.edit', 'Edit'))} onClick={() => onEdit(product)}>
        <Pencil className="size-4" />
      </button>
      <button type="button" className={BUTTON} {...title(t('action.delete', 'Delete'))} onClick={() => void remove()}>
        <Trash2 className="size-4" />
      </button>
    </div>
  );
}
