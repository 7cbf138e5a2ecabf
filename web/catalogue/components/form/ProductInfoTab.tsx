import { Button, Input, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { BarcodeSvg } from '../barcodes/BarcodeSvg';
import { generateEan13 } from '../../rules/barcodeFormat';
import type { Category } from '../../repositories/categoryRepository';
import { productImageUrl } from '../../rules/productFigures';
import { ProductThumbnail } from '../ProductThumbnail';
import { localizeUnit, type Unit } from '../../rules/unitLabels';
import { PackagingBox } from './PackagingBox';
import { emptyToNull, type ProductTabProps } from './ProductFormFields';
import { hasAnyPackagingField } from '../../rules/productFormState';

export interface ProductInfoTabProps extends ProductTabProps {
  categories: readonly Category[];
  units: readonly Unit[];
  packagingEnabled: boolean;
  onSubmit(): void;
}

export function ProductInfoTab({ form, update, errors, categories, units, packagingEnabled, onSubmit }: ProductInfoTabProps) {
  const t = useTranslate();
  const image = productImageUrl({ photoUrl: form.photoUrl ?? null, images: form.images ?? [] });
  const unit = units.find((u) => u.id === form.unitId);
  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-center gap-3 rounded-lg bg-subtle p-3">
        <ProductThumbnail url={image} size={56} />
        <div>
          <p className="text-[13px] font-medium text-fg">{image ? t('productForm.photo', 'Product photo') : t('productForm.noPhoto', 'No photo')}</p>
          <p className="text-[12px] text-fg-secondary">{t('productForm.mediaHint', 'Add photos on the Media tab')}</p>
        </div>
      </div>
      <Input
        label={t('productForm.name.label', 'Name *')}
        placeholder={t('productForm.name.placeholder', 'Example: Milk 1L')}
        value={form.name}
        autoFocus
        error={errors.name}
        onChange={(e) => update({ name: e.target.value })}
        onKeyDown={(e) => {
          if (e.key === 'Enter') onSubmit();
        }}
      />
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-2">
        <Select
          label={t('productForm.category', 'Category')}
          value={form.categoryId ?? ''}
          onChange={(e) => update({ categoryId: e.target.value || null })}
          options={[{ value: '', label: t('productForm.noCategory', 'No category') }, ...categories.map((c) => ({ value: c.id, label: c.name }))]}
        />
        <Select
          label={t('productForm.unit', 'Unit')}
          value={form.unitId}
          onChange={(e) => update({ unitId: e.target.value })}
          options={units.map((u) => {
            const names = localizeUnit(u);
            return { value: u.id, label: `${names.name} (${names.shortName})` };
          })}
        />
      </div>
      {(packagingEnabled || hasAnyPackagingField(form)) && (
        <PackagingBox
          businessId={form.businessId}
          packagingEnabled={packagingEnabled}
          value={form}
          unitShortName={unit ? localizeUnit(unit).shortName : form.unitId}
          error={errors.packaging}
          onChange={update}
        />
      )}
      <Input label={t('productForm.sku', 'Article / SKU')} placeholder="SKU-001" value={form.sku} onChange={(e) => update({ sku: e.target.value })} />
      <div className="flex items-end gap-2">
        <Input
          containerClassName="flex-1"
          label={t('productForm.barcode', 'Barcode')}
          placeholder={t('productForm.barcode.placeholder', 'Scan or enter manually')}
          value={form.barcode ?? ''}
          error={errors.barcode}
          onChange={(e) => update({ barcode: emptyToNull(e.target.value) })}
        />
        <Button
          variant="secondary"
          size="sm"
          className={errors.barcode ? 'mb-6 h-9' : 'h-9'}
          title={t('productForm.barcode.generate', 'Generate EAN-13')}
          onClick={() => update({ barcode: generateEan13() })}
        >
          {t('productForm.barcode.auto', 'Auto')}
        </Button>
      </div>
      <Input
        label={t('productForm.description', 'Description')}
        placeholder={t('productForm.optional', 'Optional')}
        value={form.description ?? ''}
        onChange={(e) => update({ description: emptyToNull(e.target.value) })}
      />
      {form.barcode && (
        <div className="rounded-lg border border-line bg-base p-3">
          <p className="mb-1 text-[12px] text-fg-secondary">{t('productForm.barcode', 'Barcode')}</p>
          <BarcodeSvg value={form.barcode} className="max-w-[280px]" />
        </div>
      )}
    </div>
  );
}
