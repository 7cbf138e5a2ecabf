import { useEffect, useMemo, useRef, useState } from 'react';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { Button, ResponsiveDialog, Tabs, UnsavedChangesOverlay } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { CustomAttributesSection } from '../attributes/CustomAttributesSection';
import { usePackagingEnabled } from '../../hooks/useProductFormReads';
import type { Category } from '../../repositories/categoryRepository';
import { validatePackaging } from '../../rules/packaging';
import type { Product, ProductInput, ProductPatch } from '../../types';
import { validateProductFields, type ProductField } from '../../rules/productValidation';
import type { Unit } from '../../rules/unitLabels';
import { ProductInfoTab } from './ProductInfoTab';
import { ProductMediaTab } from './ProductMediaTab';
import { ProductPricingTab } from './ProductPricingTab';
import { emptyProductForm, formFromProduct, isFormDirty, type ProductFormState } from '../../rules/productFormState';
import { ProductVariantsSection } from './ProductVariantsSection';
import { useUnsavedChangesGuard } from '../../hooks/useUnsavedChangesGuard';

export interface ProductFormDialogProps {
  open: boolean;
  onClose(): void;
  // Resolve when the product was written, reject when it was not.
  onSave(input: ProductInput): Promise<unknown>;
  onUpdate(change: { id: string; data: ProductPatch }): Promise<unknown>;
  onVariantsChanged(parentId: string): void;
  editingProduct: Product | null;
  categories: readonly Category[];
  units: readonly Unit[];
  isSaving: boolean;
}

type TabKey = 'info' | 'media' | 'pricing' | 'attrs' | 'variants';

export function ProductFormTabs({ active, onChange, showVariants }: { active: TabKey; onChange(key: TabKey): void; showVariants: boolean }) {
  const t = useTranslate();
  const tabs = [
    { key: 'info', label: t('productForm.tabs.info', 'General') },
    { key: 'media', label: t('productForm.tabs.media', 'Media') },
    { key: 'pricing', label: t('productForm.tabs.pricing', 'Prices') },
    { key: 'attrs', label: t('productForm.tabs.attrs', 'Attributes') },
    ...(showVariants ? [{ key: 'variants', label: t('productForm.tabs.variants', 'Variants') }] : []),
  ];
  return <Tabs tabs={tabs} activeKey={active} onChange={(key) => onChange(key as TabKey)} className="w-full" />;
}

export function ProductFormDialog(props: ProductFormDialogProps) {
  const { open, onClose, onSave, onUpdate, editingProduct, categories, units, isSaving } = props;
  const t = useTranslate();
  const { businessId } = useBusinessReady();
  const [tab, setTab] = useState<TabKey>('info');
  const [form, setForm] = useState<ProductFormState>(() => emptyProductForm(businessId));
  const [baseline, setBaseline] = useState<ProductFormState>(form);
  const [askLeave, setAskLeave] = useState(false);
  const saving = useRef(false);

  useEffect(() => {
    if (!open) return;
    const start = editingProduct ? formFromProduct(editingProduct) : emptyProductForm(businessId);
    setTab('info');
    setForm(start);
    setBaseline(start);
    setAskLeave(false);
  }, [open, editingProduct, businessId]);

  const packagingEnabled = usePackagingEnabled(businessId, open);

  const dirty = open && isFormDirty(form, baseline);
  const guard = useUnsavedChangesGuard(dirty);
  const problems = useMemo(() => validateProductFields(form), [form]);
  const errors = useMemo(() => {
    const byField: Partial<Record<ProductField, string>> = {};
    for (const p of problems) {
      // A blank name only disables saving; the other problems are named at their field.
      if (p.field !== 'name') byField[p.field] ??= t(p.key, p.message);
    }
    return byField;
  }, [problems, t]);
  const blocked = form.name.trim() === '' || validatePackaging(form) !== null || problems.length > 0;

  const update = (patch: Partial<ProductFormState>) => setForm((current) => ({ ...current, ...patch }));

  const save = async () => {
    if (blocked || saving.current || isSaving) return;
    saving.current = true;
    const submitted = form;
    try {
      if (editingProduct) {
        // The owner and the parent of a product never change.
        const data: ProductPatch & Partial<Pick<ProductInput, 'businessId' | 'parentId'>> = { ...submitted };
        delete data.businessId;
        delete data.parentId;
        await onUpdate({ id: editingProduct.id, data });
      } else {
        await onSave({ ...submitted, businessId });
      }
      setBaseline(submitted);
    } catch {
      // The caller showed the failure; the form stays as typed and still counts as unsaved.
    } finally {
      saving.current = false;
    }
  };

  const requestClose = () => {
    if (dirty) setAskLeave(true);
    else onClose();
  };

  return (
    <ResponsiveDialog
      open={open}
      onClose={requestClose}
      size="lg"
      title={editingProduct ? t('productForm.title.edit', 'Edit product') : t('productForm.title.create', 'Add product')}
      footer={
        <>
          <Button variant="ghost" onClick={requestClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button disabled={blocked} loading={isSaving} onClick={() => void save()}>
            {editingProduct ? t('action.save', 'Save') : t('action.add', 'Add')}
          </Button>
        </>
      }
    >
      <div className="relative flex min-h-[420px] flex-col gap-4">
        <ProductFormTabs active={tab} onChange={setTab} showVariants={editingProduct !== null} />
        {tab === 'info' && (
          <ProductInfoTab
            form={form}
            update={update}
            errors={errors}
            categories={categories}
            units={units}
            packagingEnabled={packagingEnabled}
            onSubmit={() => void save()}
          />
        )}
        {tab === 'media' && <ProductMediaTab form={form} update={update} errors={errors} />}
        {tab === 'pricing' && <ProductPricingTab form={form} update={update} errors={errors} />}
        {tab === 'attrs' && (
          <CustomAttributesSection businessId={businessId} values={form.customFields ?? {}} onChange={(customFields) => update({ customFields })} />
        )}
        {tab === 'variants' && editingProduct && (
          <ProductVariantsSection parent={editingProduct} businessId={businessId} onInvalidate={() => props.onVariantsChanged(editingProduct.id)} />
        )}
        {(askLeave || guard.blocked) && (
          <UnsavedChangesOverlay
            onStay={() => {
              setAskLeave(false);
              guard.stay();
            }}
            onLeave={() => {
              setBaseline(form);
              setAskLeave(false);
              if (guard.blocked) guard.leave();
              else onClose();
            }}
          />
        )}
      </div>
    </ResponsiveDialog>
  );
}
