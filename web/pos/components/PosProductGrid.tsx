import { ScanLine, Search } from 'lucide-react';
import { memo } from 'react';
import { formatPackagedQty, unitShortLabel } from '@/catalogue';
import { Badge, Button, EmptyState, Input, Skeleton, classNames } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { PosProduct } from '../types';

export interface PosProductGridProps {
  products: PosProduct[];
  isLoading: boolean;
  error?: unknown;
  search: string;
  onSearch: (text: string) => void;
  onAdd: (product: PosProduct) => void;
  onScan: () => void;
}

const PLACEHOLDER_TILES = 8;

// Memoised: the till's other state (the cart, the dialogs, a sale in progress) changes far more often than its
// products, and each card drawn again costs the sale's frames.
export const PosProductGrid = memo(function PosProductGrid({ products, isLoading, error, search, onSearch, onAdd, onScan }: PosProductGridProps) {
  const t = useTranslate();
  return (
    <div className="@container flex min-h-0 min-w-0 flex-1 flex-col gap-3">
      <div className="flex shrink-0 items-center gap-2">
        <Input
          containerClassName="flex-1"
          leftAddon={<Search className="size-4" />}
          placeholder={t('pos.productSearch', 'Search by name, SKU or barcode')}
          aria-label={t('pos.productSearch', 'Search by name, SKU or barcode')}
          value={search}
          onChange={(event) => onSearch(event.target.value)}
        />
        <Button variant="secondary" onClick={onScan} title={t('pos.scanBarcode', 'Scan barcode')} aria-label={t('pos.scanBarcode', 'Scan barcode')}>
          <ScanLine className="size-4" />
        </Button>
      </div>
      {isLoading ? (
        <div className="grid grid-cols-2 gap-2 @md:grid-cols-3 @xl:grid-cols-4">
          {Array.from({ length: PLACEHOLDER_TILES }, (_, i) => (
            <Skeleton key={i} className="h-24" />
          ))}
        </div>
      ) : error ? (
        <EmptyState title={t('common.error', 'Error')} description={error instanceof Error ? error.message : String(error)} />
      ) : products.length === 0 ? (
        <EmptyState title={t('pos.products.empty', 'No products found')} />
      ) : (
        <ul className="grid min-h-0 grid-cols-2 content-start gap-2 overflow-y-auto p-0.5 @md:grid-cols-3 @xl:grid-cols-4" aria-label={t('pos.tab.terminal', 'POS')}>
          {products.map((product) => {
            const out = product.stock === 0;
            return (
              <li key={product.id}>
                <button
                  type="button"
                  onClick={() => onAdd(product)}
                  data-product-id={product.id}
                  className={classNames(
                    'flex h-full w-full flex-col gap-1 rounded-lg border border-line bg-base p-3 text-left transition-colors hover:border-primary focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
                    out && 'opacity-60',
                  )}
                >
                  <span className="line-clamp-2 text-[14px] font-medium leading-5 text-fg">{product.name}</span>
                  {product.sku && <span className="text-[12px] text-fg-tertiary">{product.sku}</span>}
                  <span className="mt-auto flex flex-wrap items-center justify-between gap-1 pt-1">
                    <span className="text-[14px] font-semibold text-fg">{formatMoney(product.salePrice)}</span>
                    <Badge variant={product.stock > 0 ? 'success' : 'error'}>
                      {formatPackagedQty(product.stock, product, unitShortLabel(product.unitShortName ?? ''))}
                    </Badge>
                  </span>
                  {out && <span className="text-[12px] text-error-text">{t('pos.outOfStock', 'Out of stock')}</span>}
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </div>
  );
});
