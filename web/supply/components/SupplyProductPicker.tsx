import { useState } from 'react';
import type { Category, Product } from '@/catalogue';
import { classNames, Input, Select } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { customFieldLines, pickableProducts } from '../rules/productPicker';

export interface SupplyProductPickerProps {
  products: Product[];
  categories: Category[];
  selectedId?: string | null;
  onSelect: (product: Product) => void;
}

export function SupplyProductPicker({ products, categories, selectedId, onSelect }: SupplyProductPickerProps) {
  const t = useTranslate();
  const [search, setSearch] = useState('');
  const [categoryId, setCategoryId] = useState('');
  const shown = pickableProducts(products, search, categoryId);
  return (
    <div className="flex flex-col gap-2">
      <div className="grid grid-cols-1 gap-2 sm:grid-cols-2">
        <Input
          type="search"
          aria-label={t('stock.form.productSearch', 'Поиск товара')}
          placeholder={t('stock.form.productSearch', 'Поиск товара')}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
        <Select
          aria-label={t('products.filters.allCategories', 'Все категории')}
          value={categoryId}
          options={[{ value: '', label: t('products.filters.allCategories', 'Все категории') }, ...categories.map((category) => ({ value: category.id, label: category.name }))]}
          onChange={(event) => setCategoryId(event.target.value)}
        />
      </div>
      {shown.length === 0 ? (
        <p className="px-2 py-3 text-center text-[13px] text-fg-secondary">{t('common.empty', 'Пусто')}</p>
      ) : (
        <ul className="max-h-56 overflow-y-auto rounded-lg border border-line" role="listbox" aria-label={t('supplier.selectProduct', 'Выберите товар')}>
          {shown.map((product) => (
            <li key={product.id} role="option" aria-selected={product.id === selectedId}>
              <button
                type="button"
                onClick={() => onSelect(product)}
                className={classNames(
                  'flex w-full min-w-0 items-start justify-between gap-3 border-b border-line px-3 py-2 text-left last:border-b-0 hover:bg-subtle focus-visible:bg-subtle focus-visible:outline-none',
                  product.id === selectedId && 'bg-primary-subtle',
                )}
              >
                <span className="min-w-0">
                  <span className="block truncate text-[14px] font-medium text-fg">{product.name}</span>
                  <span className="block truncate text-[12px] text-fg-secondary">
                    {product.sku || '—'}
                    {product.barcode ? ` · ${product.barcode}` : ''}
                  </span>
                  {customFieldLines(product).map((line) => (
                    <span key={line} className="block truncate text-[12px] text-fg-tertiary">
                      {line}
                    </span>
                  ))}
                </span>
                <span className="shrink-0 text-right">
                  <span className="block text-[13px] text-fg">{formatMoney(product.purchasePrice)}</span>
                  <span className="block text-[11px] text-fg-tertiary">{t('pos.price', 'Цена')}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
