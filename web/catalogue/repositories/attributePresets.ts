import type { WriteScope } from '@/account/sync/writeScope';
import type { BusinessType } from '@/app/business/businessTypes';
import { insertAttributeGroupsWithAttributes } from './attributeRepository';
import type { AttributeGroupInput, AttributeInput, CustomAttributeType } from '../types';

type PresetAttribute = [name: string, title: string, type: CustomAttributeType, extra?: { placeholder?: string; values?: string[]; required?: boolean; searchable?: boolean }];

interface PresetGroup {
  name: string;
  flags: Pick<AttributeGroupInput, 'isRequired' | 'isFilterable' | 'isSearchable'>;
  attributes: PresetAttribute[];
}

const YES_NO = ['Да', 'Нет'];
const search = { searchable: true };

const GOODS: PresetGroup = {
  name: 'Характеристики товара',
  flags: { isFilterable: true, isSearchable: true },
  attributes: [
    ['brand', 'Бренд', 'text', search],
    ['color', 'Цвет', 'text', { placeholder: 'Красный, синий...', searchable: true }],
    ['size', 'Размер', 'text', { placeholder: 'S, M, L или 42, 44...' }],
    ['material', 'Материал', 'text'],
    ['country', 'Страна производства', 'text'],
    ['weight_g', 'Вес (г)', 'number', { placeholder: '0' }],
  ],
};

const AUTO_PARTS: PresetGroup = {
  name: 'Технические характеристики',
  flags: { isFilterable: true },
  attributes: [
    ['brand', 'Бренд', 'text', search],
    ['oem', 'OEM номер', 'text', search],
    ['compatibility', 'Совместимость с авто', 'textarea'],
    ['condition', 'Состояние', 'select', { values: ['Новая', 'Б/У', 'Восстановленная'], required: true }],
    ['warranty', 'Гарантия', 'text', { placeholder: '12 месяцев' }],
  ],
};

const PHARMACY: PresetGroup = {
  name: 'Фармацевтические характеристики',
  flags: { isRequired: true, isFilterable: true, isSearchable: true },
  attributes: [
    ['inn', 'МНН', 'text', search],
    ['form', 'Форма выпуска', 'select', {
      values: ['Таблетки', 'Капсулы', 'Сироп', 'Мазь', 'Порошок', 'Раствор', 'Гель', 'Суппозитории', 'Ампулы'],
      required: true,
    }],
    ['dosage', 'Дозировка', 'text', { placeholder: '500 мг' }],
    ['manufacturer', 'Производитель', 'text', search],
    ['requires_prescription', 'Рецептурный', 'choice', { values: YES_NO, required: true }],
    ['storage_temp', 'Температура хранения', 'select', { values: ['до +25°C', 'до +15°C', '2–8°C', 'ниже -18°C'] }],
    ['series', 'Серия/партия', 'text'],
    ['expiry', 'Срок годности', 'date'],
  ],
};

const WHOLESALE: PresetGroup = {
  name: 'Оптовые характеристики',
  flags: { isFilterable: true },
  attributes: [
    ['pack_qty', 'Кол-во в упаковке', 'number', { placeholder: '1' }],
    ['min_order', 'Мин. заказ (ед.)', 'number', { placeholder: '1' }],
    ['weight_kg', 'Вес (кг)', 'number'],
    ['dimensions', 'Габариты (ДxШxВ мм)', 'text', { placeholder: '300x200x150' }],
    ['country', 'Страна производства', 'text'],
  ],
};

const PRODUCTION: PresetGroup = {
  name: 'Производственные характеристики',
  flags: {},
  attributes: [
    ['raw_material', 'Сырьё', 'text'],
    ['production_time', 'Время производства (ч)', 'number'],
    ['batch_size', 'Размер партии', 'number'],
    ['yield_pct', 'Выход продукта (%)', 'number'],
  ],
};

const CARGO: PresetGroup = {
  name: 'Характеристики груза',
  flags: { isRequired: true },
  attributes: [
    ['weight_kg', 'Вес (кг)', 'number'],
    ['volume_m3', 'Объём (м³)', 'number'],
    ['fragile', 'Хрупкий груз', 'choice', { values: YES_NO }],
    ['hazmat', 'Опасный груз', 'choice', { values: YES_NO }],
    ['cargo_class', 'Класс груза', 'select', { values: ['1 класс', '2 класс', '3 класс', '4 класс'] }],
  ],
};

// The same Russian texts in every interface language.
export const ATTRIBUTE_PRESETS: Readonly<Record<BusinessType, readonly PresetGroup[]>> = {
  retail: [GOODS],
  food: [GOODS],
  cafe: [GOODS],
  auto_parts: [AUTO_PARTS],
  pharmacy: [PHARMACY],
  wholesale: [WHOLESALE],
  production: [PRODUCTION],
  cargo: [CARGO],
};

// Adds the business type's preset groups; applying them again adds another copy, as nothing checks for
// groups that exist already.
export async function applyAttributePresets(businessId: string, businessType: BusinessType, scope?: WriteScope): Promise<void> {
  const presets = (ATTRIBUTE_PRESETS as Partial<Record<string, readonly PresetGroup[]>>)[businessType] ?? [];
  await insertAttributeGroupsWithAttributes(
    presets.map((preset, i) => ({
      group: { name: preset.name, modelId: businessId, model: 'product', ...preset.flags, isConfigurable: false, uiType: 'default', sortOrder: i },
      attributes: preset.attributes.map(
        ([name, title, type, extra = {}], s): Omit<AttributeInput, 'groupId'> => ({
          name,
          title,
          type,
          placeholder: extra.placeholder ?? '',
          values: extra.values ?? null,
          required: extra.required ?? false,
          searchable: extra.searchable ?? false,
          sortOrder: s,
        }),
      ),
    })),
    scope,
  );
}
