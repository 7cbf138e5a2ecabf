import type { PackagingUnit } from '@/app/business/packagingUnits';
import { DEFAULT_PACKAGING_UNITS } from '@/app/business/packagingUnits';
import { localizePackagingUnit } from '@/app/businessSettings/businessSettings';
import { Input, NumberValueField, Select } from '@/app/ui';
import { formatQuantity, useTranslate } from '@/i18n';
import { usePackagingUnits } from '../../hooks/useProductFormReads';
import { hasAnyPackagingField, type ProductFormState } from '../../rules/productFormState';

type Packaging = Pick<ProductFormState, 'packageName' | 'packageShortName' | 'packageSize'>;

export interface PackagingBoxProps {
  businessId: string;
  packagingEnabled: boolean;
  value: Packaging;
  unitShortName: string;
  error?: string;
  onChange(value: Packaging): void;
}

const CUSTOM = 'custom';
const emptyToNull = (text: string) => (text === '' ? null : text);

export function PackagingBox({ businessId, packagingEnabled, value, unitShortName, error, onChange }: PackagingBoxProps) {
  const t = useTranslate();
  const available: PackagingUnit[] = usePackagingUnits(businessId, packagingEnabled);
  const ticked = hasAnyPackagingField(value);
  const fill = (unit: PackagingUnit) => {
    const localized = localizePackagingUnit(unit);
    onChange({ packageName: localized.name, packageShortName: localized.shortName, packageSize: unit.defaultSize });
  };
  const toggle = (on: boolean) => {
    if (on) fill(available[0] ?? DEFAULT_PACKAGING_UNITS[0]);
    else onChange({ packageName: null, packageShortName: null, packageSize: null });
  };
  // Stored names are compared, so a built-in unit shown in another language reads as "custom".
  const chosen = available.find((u) => u.name === value.packageName && u.shortName === value.packageShortName)?.id ?? CUSTOM;
  const choose = (id: string) => {
    const unit = available.find((u) => u.id === id);
    if (unit) fill(unit);
    else onChange({ ...value, packageName: null, packageShortName: null });
  };
  return (
    <div className="flex flex-col gap-3 rounded-lg border border-line bg-subtle p-3">
      <label className="flex items-start gap-2">
        <input type="checkbox" className="mt-0.5 size-4" checked={ticked} onChange={(e) => toggle(e.target.checked)} />
        <span>
          <span className="block text-[13px] font-medium text-fg">{t('productForm.packaging', 'Packaging')}</span>
          <span className="block text-[12px] text-fg-secondary">
            {t('productForm.packaging.hint', 'Enter packages while keeping stock and prices in the base unit.')}
          </span>
        </span>
      </label>
      {ticked && (
        <>
          <Select
            label={t('productForm.packaging.unitType', 'Packaging unit')}
            value={chosen}
            onChange={(e) => choose(e.target.value)}
            options={[
              ...available.map((u) => {
                const localized = localizePackagingUnit(u);
                return { value: u.id, label: `${localized.name} (${localized.shortName})` };
              }),
              { value: CUSTOM, label: t('productForm.packaging.custom', 'Custom unit') },
            ]}
          />
          <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
            <Input
              label={t('productForm.packaging.name', 'Package name')}
              value={value.packageName ?? ''}
              onChange={(e) => onChange({ ...value, packageName: emptyToNull(e.target.value) })}
            />
            <Input
              label={t('productForm.packaging.shortName', 'Short name')}
              value={value.packageShortName ?? ''}
              onChange={(e) => onChange({ ...value, packageShortName: emptyToNull(e.target.value) })}
            />
            <NumberValueField
              label={t('productForm.packaging.size', 'Base units per package')}
              inputMode="numeric"
              nullWhenEmpty
              value={value.packageSize ?? null}
              onValue={(packageSize) => onChange({ ...value, packageSize })}
            />
          </div>
          {value.packageSize !== null && value.packageSize !== undefined && value.packageSize > 1 && (
            <p className="text-[13px] text-fg-secondary" data-testid="packaging-line">
              1 {value.packageShortName} = {formatQuantity(value.packageSize)} {unitShortName}
            </p>
          )}
          {error && (
            <p role="alert" className="text-[13px] text-error-text">
              {error}
            </p>
          )}
        </>
      )}
    </div>
  );
}
