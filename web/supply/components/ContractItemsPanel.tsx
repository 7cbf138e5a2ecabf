import { Trash2 } from 'lucide-react';
import { useState } from 'react';
import type { Category, Product } from '@/catalogue';
import { Button, NumberField, NumberValueField } from '@/app/ui';
import { formatMoney, formatQuantity, useTranslate } from '@/i18n';
import { typedNumberOr } from '../rules/typedNumberOr';
import type { SupplyContractItem, SupplyContractItemInput } from '../types';
import { SupplyProductPicker } from './SupplyProductPicker';

type EditedItem = Omit<SupplyContractItem, 'contractId'>;

export interface ContractItemsPanelProps {
  items: SupplyContractItem[];
  isLoading: boolean;
  editing: boolean;
  products: Product[];
  categories: Category[];
  isSaving: boolean;
  onEditing: (editing: boolean) => void;
  onSave: (items: SupplyContractItemInput[]) => void;
}

export function ContractItemsPanel({ items, isLoading, editing, products, categories, isSaving, onEditing, onSave }: ContractItemsPanelProps) {
  const t = useTranslate();
  const [edited, setEdited] = useState<EditedItem[]>([]);
  const [picked, setPicked] = useState<Product | null>(null);
  const [priceText, setPriceText] = useState('');
  const [minText, setMinText] = useState('1');

  const startEditing = () => {
    setEdited(items.map((item) => ({ ...item })));
    onEditing(true);
  };
  const change = (id: string, patch: Partial<EditedItem>) => setEdited((rows) => rows.map((row) => (row.id === id ? { ...row, ...patch } : row)));
  const add = () => {
    if (!picked) return;
    const price = typedNumberOr(priceText, 0);
    setEdited((rows) => [
      ...rows,
      {
        id: crypto.randomUUID(),
        productId: picked.id,
        agreedPrice: price > 0 ? price : picked.purchasePrice,
        minQty: typedNumberOr(minText, 1),
        productName: picked.name,
        sku: picked.sku,
        unitShortName: null,
      },
    ]);
    setPicked(null);
    setPriceText('');
    setMinText('1');
  };

  if (!editing) {
    return (
      <div className="flex flex-col gap-3">
        <div className="flex items-center justify-between gap-2">
          <h3 className="text-[14px] font-semibold text-fg">
            {t('supplier.items', 'Позиции')} ({items.length})
          </h3>
          <Button size="sm" variant="outline" onClick={startEditing} disabled={isLoading}>
            {t('common.edit', 'Изменить')}
          </Button>
        </div>
        {isLoading ? (
          <p className="text-[13px] text-fg-secondary">{t('common.loading', 'Загрузка...')}</p>
        ) : items.length === 0 ? (
          <p className="text-[13px] text-fg-secondary">{t('supplier.items.emptyHint', 'Добавьте товары, которые поставляются по договору')}</p>
        ) : (
          <ul className="flex flex-col lines-between rounded-lg border border-line" data-contract-items>
            {items.map((item) => (
              <li key={item.id} className="flex min-w-0 items-start justify-between gap-3 px-3 py-2">
                <span className="min-w-0">
                  <span className="block truncate text-[14px] font-medium text-fg">{item.productName}</span>
                  <span className="block truncate text-[12px] text-fg-secondary">
                    {t('productForm.sku', 'Артикул')}: {item.sku || '—'} · {t('supplier.min', 'Мин.')}: {formatQuantity(item.minQty)} {item.unitShortName ?? ''}
                  </span>
                </span>
                <span className="shrink-0 text-[14px] text-fg">{formatMoney(item.agreedPrice)}</span>
              </li>
            ))}
          </ul>
        )}
      </div>
    );
  }
  const inList = new Set(edited.map((row) => row.productId));
  return (
    <div className="flex flex-col gap-3">
      {edited.length > 0 && (
        <ul className="flex flex-col lines-between rounded-lg border border-line">
          {edited.map((row) => (
            <li key={row.id} className="flex min-w-0 flex-wrap items-center gap-2 px-3 py-2">
              <span className="min-w-0 flex-1 basis-40">
                <span className="block truncate text-[14px] font-medium text-fg">{row.productName}</span>
                <span className="block truncate text-[12px] text-fg-secondary">{row.sku || '—'}</span>
              </span>
              <NumberValueField
                containerClassName="w-28"
                aria-label={t('pos.price', 'Цена')}
                placeholder={t('pos.price', 'Цена')}
                min={0}
                value={row.agreedPrice}
                onValue={(agreedPrice) => change(row.id, { agreedPrice })}
              />
              <NumberValueField
                containerClassName="w-24"
                aria-label={t('supplier.min', 'Мин.')}
                placeholder={t('supplier.min', 'Мин.')}
                min={0}
                quantity
                value={row.minQty}
                onValue={(minQty) => change(row.id, { minQty })}
              />
              <Button size="sm" variant="ghost" aria-label={t('common.delete', 'Удалить')} onClick={() => setEdited((rows) => rows.filter((other) => other.id !== row.id))}>
                <Trash2 size={14} />
              </Button>
            </li>
          ))}
        </ul>
      )}
      <section className="flex flex-col gap-2 rounded-lg bg-subtle p-3">
        <h3 className="text-[13px] font-semibold text-fg">{t('supplier.addItem', 'Добавить позицию')}</h3>
        <SupplyProductPicker
          products={products.filter((product) => !inList.has(product.id))}
          categories={categories}
          selectedId={picked?.id}
          onSelect={(product) => {
            setPicked(product);
            setPriceText(formatQuantity(product.purchasePrice));
          }}
        />
        {picked && <p className="truncate text-[13px] font-medium text-fg">{picked.name}</p>}
        <div className="flex flex-wrap items-end gap-2">
          <NumberField containerClassName="w-28" aria-label={t('pos.price', 'Цена')} placeholder={t('pos.price', 'Цена')} min={0} value={priceText} onText={setPriceText} />
          <NumberField containerClassName="w-24" aria-label={t('supplier.min', 'Мин.')} placeholder={t('supplier.min', 'Мин.')} min={0} quantity value={minText} onText={setMinText} />
          <Button size="sm" disabled={!picked} onClick={add}>
            {t('common.add', 'Добавить')}
          </Button>
        </div>
      </section>
      <div className="flex justify-end gap-2">
        <Button variant="outline" onClick={() => onEditing(false)}>
          {t('common.cancel', 'Отмена')}
        </Button>
        <Button
          loading={isSaving}
          onClick={() => {
            onSave(edited.map((row) => ({ productId: row.productId, agreedPrice: row.agreedPrice, minQty: row.minQty })));
            onEditing(false);
          }}
        >
          {t('common.save', 'Сохранить')}
        </Button>
      </div>
    </div>
  );
}
