import { Skeleton } from '@/app/ui';
import { useAttributeGroups } from '../../hooks/useProductFormReads';
import { withCustomField, type CustomFields, type CustomFieldValue } from '../../rules/customFields';
import type { CustomAttribute } from '../../types';
import { CustomAttributeField } from './CustomAttributeField';

export interface CustomAttributesSectionProps {
  businessId: string;
  values: CustomFields;
  onChange(values: CustomFields): void;
}

// Shown when independent, when its parent attribute is unknown, or when the parent holds the given value.
export function isAttributeVisible(attr: CustomAttribute, all: readonly CustomAttribute[], values: CustomFields): boolean {
  if (attr.parentId === null) return true;
  const parent = all.find((a) => a.id === attr.parentId);
  if (!parent) return true;
  const current = values[parent.name];
  return current !== null && current !== undefined && String(current) === attr.parentValue;
}

export function CustomAttributesSection({ businessId, values, onChange }: CustomAttributesSectionProps) {
  const { groups, isLoading } = useAttributeGroups(businessId);
  if (isLoading) {
    return (
      <div className="flex flex-col gap-3">
        {[0, 1, 2].map((i) => (
          <Skeleton key={i} className="h-9 w-full" />
        ))}
      </div>
    );
  }
  if (groups.length === 0) {
    return (
      <div className="rounded-lg border border-dashed border-line p-6 text-center">
        <p className="text-[14px] font-medium text-fg">Атрибуты не настроены</p>
        <p className="mt-1 text-[13px] text-fg-secondary">Добавьте атрибуты в Настройки → Атрибуты товаров</p>
      </div>
    );
  }
  const all = groups.flatMap((g) => g.attributes);
  const change = (name: string, value: CustomFieldValue) => onChange(withCustomField(values, name, value));
  return (
    <div className="flex flex-col gap-5">
      {groups.map((group) => {
        const visible = group.attributes.filter((a) => isAttributeVisible(a, all, values));
        if (visible.length === 0) return null;
        return (
          <section key={group.id} className="flex flex-col gap-3">
            <h3 className="text-[12px] font-semibold uppercase tracking-wide text-fg-secondary">{group.name}</h3>
            {visible.map((attr) => (
              <CustomAttributeField key={attr.id} attr={attr} value={values[attr.name]} onChange={change} />
            ))}
          </section>
        );
      })}
    </div>
  );
}
