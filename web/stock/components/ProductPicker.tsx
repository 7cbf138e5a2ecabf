import { X } from 'lucide-react';
import { useEffect, useMemo, useRef, useState } from 'react';
import { classNames } from '@/app/ui';
import { formatQuantity, useTranslate } from '@/i18n';
import type { FormProduct } from '../rules/stockOperationForm';
import type { StockOperationType } from '../types';

export interface ProductPickerProps {
  value: string;
  onChange: (product: FormProduct | null) => void;
  products: readonly FormProduct[];
  stockMap: ReadonlyMap<string, number>;
  unitMap: ReadonlyMap<string, string>;
  warehouseSelected: boolean;
  operationType: StockOperationType;
  disabled?: boolean;
  inputId?: string;
}

const SHOWN = 30;

export function ProductPicker({ value, onChange, products, stockMap, unitMap, warehouseSelected, operationType, disabled, inputId }: ProductPickerProps) {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState('');
  const [highlight, setHighlight] = useState(-1);
  const rootRef = useRef<HTMLDivElement>(null);
  const inputRef = useRef<HTMLInputElement>(null);
  const chosen = products.find((p) => p.id === value);

  const matches = useMemo(() => {
    const needle = search.trim().toLowerCase();
    const found = needle
      ? products.filter((p) => p.name.toLowerCase().includes(needle) || p.sku.toLowerCase().includes(needle) || (p.barcode ?? '').includes(needle))
      : products;
    return found.slice(0, SHOWN);
  }, [products, search]);

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (!rootRef.current?.contains(event.target as Node)) {
        setOpen(false);
        setSearch('');
      }
    };
    document.addEventListener('pointerdown', onPointer);
    return () => document.removeEventListener('pointerdown', onPointer);
  }, [open]);

  const choose = (product: FormProduct) => {
    onChange(product);
    setOpen(false);
    setSearch('');
  };

  const qtyOf = (id: string) => stockMap.get(id) ?? 0;
  const unitOf = (product: FormProduct) => unitMap.get(product.unitId) ?? '';

  return (
    <div ref={rootRef} className="relative min-w-0 flex-1">
      <input
        ref={inputRef}
        id={inputId}
        disabled={disabled}
        value={open ? search : (chosen?.name ?? '')}
        placeholder={t('stock.form.productSearch', 'Search product by name, SKU or barcode')}
        aria-label={t('stock.table.product', 'Product')}
        aria-expanded={open}
        role="combobox"
        autoComplete="off"
        className="h-9 w-full rounded-md border border-line bg-base px-3 pr-8 text-[14px] text-fg outline-none focus:border-[var(--border-focus)] max-[767px]:text-[16px]"
        onFocus={() => {
          setOpen(true);
          setSearch('');
          setHighlight(-1);
        }}
        onChange={(event) => {
          setSearch(event.target.value);
          setOpen(true);
        }}
        onKeyDown={(event) => {
          if (!open) return;
          if (event.key === 'ArrowDown') {
            event.preventDefault();
            setHighlight((h) => Math.min(h + 1, matches.length - 1));
          } else if (event.key === 'ArrowUp') {
            event.preventDefault();
            setHighlight((h) => Math.max(h - 1, 0));
          } else if (event.key === 'Enter') {
            event.preventDefault();
            const product = matches[highlight];
            if (product) choose(product);
          } else if (event.key === 'Escape') {
            event.preventDefault();
            event.stopPropagation();
            setOpen(false);
            setSearch('');
            inputRef.current?.blur();
          }
        }}
      />
      {chosen && !open && !disabled && (
        <button
          type="button"
          aria-label={t('action.clear', 'Clear')}
          className="absolute right-2 top-2 rounded p-0.5 text-fg-tertiary hover:text-fg"
          onClick={() => {
            onChange(null);
            inputRef.current?.focus();
          }}
        >
          <X size={14} />
        </button>
      )}
      {open && (
        <ul role="listbox" className="absolute z-20 mt-1 max-h-64 w-full overflow-y-auto rounded-md border border-line bg-elevated py-1 shadow-[var(--shadow-md)]">
          {matches.length === 0 && <li className="px-3 py-2 text-[13px] text-fg-secondary">{t('stock.form.notFound', 'Nothing found')}</li>}
          {matches.map((product, index) => {
            const low = product.minStock > 0 && qtyOf(product.id) <= product.minStock;
            return (
              <li
                key={product.id}
                role="option"
                aria-selected={index === highlight}
                className={classNames('flex cursor-pointer items-center justify-between gap-2 px-3 py-1.5 text-[13px]', index === highlight ? 'bg-primary-subtle' : 'hover:bg-subtle')}
                onPointerDown={(event) => {
                  event.preventDefault();
                  choose(product);
                }}
              >
                <span className="min-w-0 truncate">
                  <span className="text-fg">{product.name}</span>
                  {product.sku && <span className="ml-2 text-fg-tertiary">{product.sku}</span>}
                </span>
                {warehouseSelected && (
                  <span className={classNames('shrink-0 tabular-nums', low ? 'text-warning-text' : 'text-fg-secondary')}>
                    {formatQuantity(qtyOf(product.id))} {unitOf(product)}
                  </span>
                )}
              </li>
            );
          })}
        </ul>
      )}
      {chosen && warehouseSelected && (
        <p className={classNames('mt-1 text-[12px]', operationType === 'out' && qtyOf(chosen.id) <= 0 ? 'text-error-text' : 'text-fg-tertiary')}>
          {t('stock.form.currentStock', 'In stock')}: {formatQuantity(qtyOf(chosen.id))} {unitOf(chosen)}
        </p>
      )}
    </div>
  );
}
