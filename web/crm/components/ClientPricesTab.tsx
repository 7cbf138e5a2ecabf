import { useState } from 'react';
import type { Product } from '@/catalogue';
import { acceptedTypedNumber } from '@/app/money';
import { Button, NumberField, Select } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { ClientPrice } from '../types';
import { TabForm } from './TabForm';
import { TabRows } from './TabRows';

export interface ClientPricesTabProps {
  prices: ClientPrice[] | undefined;
  products: Product[] | undefined;
  isLoading: boolean;
  isError: boolean;
  unitLabel: (shortName: string | null) => string;
  onSet: (price: { productId: string; price: number }) => void;
  onDelete: (price: ClientPrice) => void;
}

const PRICE_LIMITS = { min: 0, aboveMin: true };

export function ClientPricesTab({ prices, products, isLoading, isError, unitLabel, onSet, onDelete }: ClientPricesTabProps) {
  const t = useTranslate();
  const [productId, setProductId] = useState('');
  const [price, setPrice] = useState('');
  const submit = () => {
    const value = acceptedTypedNumber(price, PRICE_LIMITS);
    if (!productId || value === null) return;
    onSet({ productId, price: value });
    setProductId('');
    setPrice('');
  };
  return (
    <div className="flex flex-col gap-4">
      <TabForm title={t('crm.prices.add', 'Add a price')} onSubmit={submit}>
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-[minmax(0,1fr)_140px]">
          <Select
            aria-label={t('supplier.selectProduct', 'Select a product')}
            value={productId}
            onChange={(event) => setProductId(event.target.value)}
            options={[
              { value: '', label: t('supplier.selectProduct', 'Select a product') },
              ...(products ?? []).map((product) => ({ value: product.id, label: product.sku ? `${product.name} (${product.sku})` : product.name })),
            ]}
          />
          <NumberField {...PRICE_LIMITS} aria-label={t('pos.price', 'Price')} placeholder={t('pos.price', 'Price')} value={price} onText={setPrice} />
        </div>
        <Button type="submit" size="sm" className="self-start" disabled={!productId || price.trim() === ''}>
          {t('common.save', 'Save')}
        </Button>
      </TabForm>
      <TabRows
        rows={prices}
        isLoading={isLoading}
        isError={isError}
        empty={{ title: t('crm.prices.empty.title', 'No individual prices'), description: t('crm.prices.empty.description', 'Give the client special prices on products') }}
        rowKey={(row) => row.id}
        onDelete={onDelete}
        row={(row) => (
          <div className="flex flex-wrap items-baseline justify-between gap-x-3 gap-y-0.5 text-[14px]">
            <span className="min-w-0 break-words text-fg">
              {row.productName || t('stock.table.product', 'Product')}
              {row.sku ? <span className="text-fg-tertiary"> ({row.sku})</span> : null}
            </span>
            <span className="tabular-nums font-semibold text-fg">
              {formatMoney(row.price)} <span className="text-[12px] font-normal text-fg-tertiary">/ {unitLabel(row.unitShortName)}</span>
            </span>
          </div>
        )}
      />
    </div>
  );
}
