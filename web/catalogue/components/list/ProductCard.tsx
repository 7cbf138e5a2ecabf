import { Badge, classNames } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { type Product } from '../../types';
import { isLowOnStock, productImageUrl } from '../../rules/productFigures';
import type { Unit } from '../../rules/unitLabels';
import { priceText, stockText } from '../../rules/productDisplay';
import { ProductQualityHints } from './ProductQualityHints';
import { ProductRowActions, type ProductRowActionsProps } from './ProductRowActions';
import { ProductThumbnail } from '../ProductThumbnail';

export interface ProductCardProps extends Omit<ProductRowActionsProps, 'product'> {
  product: Product;
  units: readonly Unit[];
  selected: boolean;
  onToggle(id: string): void;
  onOpen(product: Product): void;
}

export function ProductCard({ product, units, selected, onToggle, onOpen, ...actions }: ProductCardProps) {
  const t = useTranslate();
  const { price, markup } = priceText(product);
  const low = isLowOnStock(product);
  return (
    <article
      data-testid="product-card"
      className={classNames(
        'flex cursor-pointer flex-col gap-2 rounded-xl border bg-base p-3 transition-shadow hover:shadow-[var(--shadow-md)]',
        selected ? 'border-primary ring-1 ring-primary' : 'border-line',
        !product.isActive && 'opacity-60',
      )}
      onClick={() => onOpen(product)}
    >
      <div className="flex items-start gap-3">
        <input
          type="checkbox"
          className="mt-1 size-4"
          aria-label={product.name}
          checked={selected}
          onClick={(e) => e.stopPropagation()}
          onChange={() => onToggle(product.id)}
        />
        <ProductThumbnail url={productImageUrl(product)} size={56} alt={product.name} />
        <div className="min-w-0 flex-1">
          <p className="truncate text-[14px] font-medium text-fg">{product.name}</p>
          <p className="truncate text-[12px] text-fg-secondary">{product.sku || '—'}</p>
          {product.variantCount > 0 && (
            <Badge variant="info" className="mt-1">
              {product.variantCount} {t('products.variantsShort', 'var.')}
            </Badge>
          )}
        </div>
      </div>
      <div className="flex items-baseline justify-between gap-2">
        <span className="text-[15px] font-semibold text-fg">{price}</span>
        {markup && <span className="text-[12px] text-success-text">{markup}</span>}
      </div>
      <div className="flex flex-wrap items-center gap-2">
        <button
          type="button"
          disabled={!actions.onStock}
          title={t('products.stock.change', 'Change stock')}
          onClick={(e) => {
            e.stopPropagation();
            actions.onStock?.(product);
          }}
          className={classNames('rounded-full px-2 py-0.5 text-[12px]', low ? 'bg-warning-subtle text-warning-text' : 'bg-subtle text-fg')}
        >
          {stockText(product, units)}
          {low && ' ⚠'}
        </button>
        <Badge variant={product.isActive ? 'success' : 'neutral'}>
          {product.isActive ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived')}
        </Badge>
      </div>
      <ProductQualityHints product={product} chips />
      <div className="border-t border-line-subtle pt-1">
        <ProductRowActions product={product} {...actions} />
      </div>
    </article>
  );
}
