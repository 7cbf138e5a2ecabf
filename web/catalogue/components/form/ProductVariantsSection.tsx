import { Check, Pencil, Plus, Trash2, X } from 'lucide-react';
import { useState } from 'react';
import { Button, Input, NumberValueField, useConfirm } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import { useProductVariants } from '../../hooks/useProductVariants';
import type { Product } from '../../types';

interface VariantForm {
  variantLabel: string;
  sku: string;
  barcode: string;
  purchasePrice: number;
  salePrice: number;
  minStock: number;
}

const EMPTY_VARIANT_FORM: VariantForm = { variantLabel: '', sku: '', barcode: '', purchasePrice: 0, salePrice: 0, minStock: 0 };

export interface ProductVariantsSectionProps {
  parent: Product;
  businessId: string;
  onInvalidate(): void;
}

function VariantFields({ value, onChange, compact }: { value: VariantForm; onChange(v: VariantForm): void; compact?: boolean }) {
  const t = useTranslate();
  const field = (key: 'variantLabel' | 'sku') => ({
    value: value[key],
    onChange: (e: React.ChangeEvent<HTMLInputElement>) => onChange({ ...value, [key]: e.target.value }),
  });
  const numberField = (key: 'purchasePrice' | 'salePrice' | 'minStock') => ({
    min: 0,
    quantity: key === 'minStock',
    value: value[key],
    onValue: (next: number) => onChange({ ...value, [key]: next }),
  });
  return (
    <div className={compact ? 'grid grid-cols-2 gap-2 sm:grid-cols-5' : 'grid grid-cols-1 gap-3 sm:grid-cols-2'}>
      <Input
        label={t('productForm.variants.name', 'Variant name *')}
        placeholder={t('productForm.variants.namePlaceholder', 'Red, XL')}
        autoFocus
        {...field('variantLabel')}
      />
      <Input label={t('productForm.sku', 'Article / SKU')} placeholder="SKU-001-RED-XL" {...field('sku')} />
      <NumberValueField label={t('productForm.purchasePrice', 'Purchase price')} {...numberField('purchasePrice')} />
      <NumberValueField label={t('productForm.salePrice', 'Sale price')} {...numberField('salePrice')} />
      <NumberValueField label={t('products.export.minStock', 'Minimum stock')} {...numberField('minStock')} />
    </div>
  );
}

export function ProductVariantsSection({ parent, businessId, onInvalidate }: ProductVariantsSectionProps) {
  const t = useTranslate();
  const confirm = useConfirm();
  const { variants: list, busy, create, update, remove: removeVariant } = useProductVariants(parent, businessId, onInvalidate);
  const [creating, setCreating] = useState<VariantForm | null>(null);
  const [editing, setEditing] = useState<{ id: string; form: VariantForm; barcode: string | null } | null>(null);
  const saveNew = () =>
    creating &&
    create(
      {
        variantLabel: creating.variantLabel.trim(),
        sku: creating.sku,
        barcode: null,
        purchasePrice: creating.purchasePrice,
        salePrice: creating.salePrice,
        minStock: creating.minStock,
      },
      () => setCreating(null),
    );

  const saveEdit = () =>
    editing &&
    update(
      editing.id,
      {
        variantLabel: editing.form.variantLabel,
        name: `${parent.name} — ${editing.form.variantLabel}`,
        sku: editing.form.sku,
        barcode: editing.barcode,
        purchasePrice: editing.form.purchasePrice,
        salePrice: editing.form.salePrice,
        minStock: editing.form.minStock,
      },
      () => setEditing(null),
    );

  const remove = async (variant: Product) => {
    const agreed = await confirm({
      message: `${t('productForm.variants.deleteConfirm', 'Delete variant')} «${variant.variantLabel || variant.name}»?`,
      confirmLabel: t('action.delete', 'Delete'),
      variant: 'danger',
    });
    if (agreed) await removeVariant(variant.id);
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-start justify-between gap-3">
        <div>
          <h3 className="text-[14px] font-semibold text-fg">{t('productForm.variants.title', 'Product variants')}</h3>
          <p className="text-[13px] text-fg-secondary">
            {t('productForm.variants.description', 'Sizes, colors, and other variations. Each variant has its own SKU, price, and stock.')}
          </p>
        </div>
        {!creating && (
          <Button size="sm" variant="secondary" leftIcon={<Plus className="size-3.5" />} onClick={() => setCreating({ ...EMPTY_VARIANT_FORM })}>
            {t('action.add', 'Add')}
          </Button>
        )}
      </div>
      {creating && (
        <div className="flex flex-col gap-3 rounded-lg border border-line bg-subtle p-3">
          <p className="text-[13px] font-medium text-fg">{t('productForm.variants.new', 'New variant')}</p>
          <VariantFields value={creating} onChange={setCreating} />
          <div className="flex justify-end gap-2">
            <Button variant="ghost" size="sm" onClick={() => setCreating(null)}>
              {t('action.cancel', 'Cancel')}
            </Button>
            <Button size="sm" disabled={creating.variantLabel.trim() === ''} loading={busy} onClick={saveNew}>
              {t('action.save', 'Save')}
            </Button>
          </div>
        </div>
      )}
      {list.length === 0 && !creating && (
        <p className="rounded-lg border border-dashed border-line p-4 text-center text-[13px] text-fg-secondary">
          {t('productForm.variants.empty', 'No variants. Click “Add” to create the first one.')}
        </p>
      )}
      {list.length > 0 && (
        <div className="overflow-x-auto rounded-lg border border-line">
          <table className="w-full text-[13px]">
            <thead className="bg-subtle text-left text-[11px] uppercase tracking-wide text-fg-secondary">
              <tr>
                <th className="px-3 py-2">{t('productForm.tabs.variants', 'Variants')}</th>
                <th className="px-3 py-2">{t('productForm.sku', 'SKU')}</th>
                <th className="px-3 py-2 text-right">{t('productForm.variants.purchaseShort', 'Purchase')}</th>
                <th className="px-3 py-2 text-right">{t('productForm.variants.saleShort', 'Sale')}</th>
                <th className="px-3 py-2 text-right">{t('productForm.variants.stock', 'Stock')}</th>
                <th className="px-3 py-2" />
              </tr>
            </thead>
            <tbody>
              {list.map((variant) =>
                editing?.id === variant.id ? (
                  <tr key={variant.id} className="border-t border-line">
                    <td colSpan={5} className="px-3 py-2">
                      <VariantFields compact value={editing.form} onChange={(form) => setEditing({ ...editing, form })} />
                    </td>
                    <td className="px-3 py-2">
                      <div className="flex gap-1">
                        <Button size="sm" variant="ghost" aria-label={t('action.save', 'Save')} onClick={saveEdit} disabled={editing.form.variantLabel.trim() === ''}>
                          <Check className="size-4" />
                        </Button>
                        <Button size="sm" variant="ghost" aria-label={t('action.cancel', 'Cancel')} onClick={() => setEditing(null)}>
                          <X className="size-4" />
                        </Button>
                      </div>
                    </td>
                  </tr>
                ) : (
                  <tr key={variant.id} className="border-t border-line">
                    <td className="px-3 py-2 text-fg">{variant.variantLabel || variant.name}</td>
                    <td className="px-3 py-2 text-fg-secondary">{variant.sku || '—'}</td>
                    <td className="px-3 py-2 text-right">{formatMoney(variant.purchasePrice)}</td>
                    <td className="px-3 py-2 text-right">{formatMoney(variant.salePrice)}</td>
                    <td className="px-3 py-2 text-right">{variant.totalStock ?? 0}</td>
                    <td className="px-3 py-2">
                      <div className="flex justify-end gap-1">
                        <Button
                          size="sm"
                          variant="ghost"
                          aria-label={t('action.edit', 'Edit')}
                          onClick={() =>
                            setEditing({
                              id: variant.id,
                              barcode: variant.barcode,
                              form: {
                                variantLabel: variant.variantLabel ?? '',
                                sku: variant.sku,
                                barcode: variant.barcode ?? '',
                                purchasePrice: variant.purchasePrice,
                                salePrice: variant.salePrice,
                                minStock: variant.minStock,
                              },
                            })
                          }
                        >
                          <Pencil className="size-4" />
                        </Button>
                        <Button size="sm" variant="ghost" aria-label={t('action.delete', 'Delete')} onClick={() => void remove(variant)}>
                          <Trash2 className="size-4" />
                        </Button>
                      </div>
                    </td>
                  </tr>
                ),
              )}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
