// Tax regimes chosen from country presets; a preset without a period type keeps the current one.
import type { TaxPeriodType, TaxPresetKey, TaxRegime, TaxSettings } from '../types';

export const DEFAULT_TAX_SETTINGS: Omit<TaxSettings, 'businessId'> = {
  regime: 'vat_income',
  vatRate: 0,
  vatInclusive: true,
  incomeTaxRate: 0,
  simplifiedRate: 0,
  taxBase: 'revenue',
  periodType: 'monthly',
  presetKey: null,
  notes: null,
};

export interface TaxPreset {
  key: TaxPresetKey;
  labelKey: string;
  label: string;
  hintKey?: string;
  regime: TaxRegime;
  vatRate: number;
  vatInclusive: boolean;
  incomeTaxRate: number;
  simplifiedRate: number;
  periodType?: TaxPeriodType;
}

const preset = (
  key: TaxPresetKey,
  name: string,
  label: string,
  [regime, vatRate, vatInclusive, incomeTaxRate, simplifiedRate, periodType]: [TaxRegime, number, boolean, number, number, TaxPeriodType?],
  hint = false,
): TaxPreset => ({
  key,
  labelKey: `tax.preset.${name}.label`,
  label,
  hintKey: hint ? `tax.preset.${name}.hint` : undefined,
  regime,
  vatRate,
  vatInclusive,
  incomeTaxRate,
  simplifiedRate,
  periodType,
});

export const TAX_PRESETS: readonly TaxPreset[] = [
  preset('kz_vat', 'kzVat', '🇰🇿 KZ — General regime (VAT 12% + CIT 20%)', ['vat_income', 12, true, 20, 0, 'quarterly']),
  preset('kz_simplified', 'kzSimplified', '🇰🇿 KZ — Simplified 3% of revenue', ['simplified_revenue', 0, true, 0, 3, 'quarterly']),
  preset('ru_vat', 'ruVat', '🇷🇺 RU — General regime (VAT 20% + tax 25%)', ['vat_income', 20, true, 25, 0, 'quarterly']),
  preset('ru_usn6', 'ruUsn6', '🇷🇺 RU — Simplified 6% of income', ['simplified_revenue', 0, true, 0, 6, 'quarterly']),
  preset('ru_usn15', 'ruUsn15', '🇷🇺 RU — Simplified 15% income−expenses', ['simplified_profit', 0, true, 0, 15, 'quarterly']),
  preset('uz_enp', 'uzEnp', '🇺🇿 UZ — Unified tax 4%', ['simplified_revenue', 0, true, 0, 4, 'monthly']),
  preset('us_federal', 'usFederal', '🇺🇸 US — Corp tax 21% (no federal VAT)', ['vat_income', 0, false, 21, 0, 'quarterly'], true),
  preset('eu_standard', 'euStandard', '🇪🇺 Europe — VAT 20% + Corp tax 25%', ['vat_income', 20, true, 25, 0, 'quarterly'], true),
  preset('eu_small', 'euSmall', '🇪🇺 Europe — Small business (VAT exempt)', ['vat_income', 0, true, 25, 0, 'annual'], true),
  preset('cn_general', 'cnGeneral', '🇨🇳 CN — General taxpayer (VAT 13% + CIT 25%)', ['vat_income', 13, true, 25, 0, 'monthly']),
  preset('cn_small', 'cnSmall', '🇨🇳 CN — Small business (VAT 3% + CIT 5%)', ['vat_income', 3, true, 5, 0, 'quarterly']),
  preset('custom', 'custom', '⚙️ Other / configure manually', ['custom', 0, true, 0, 0]),
];

export const findPreset = (key: string | null): TaxPreset | undefined => TAX_PRESETS.find((p) => p.key === key);

// The form after choosing a preset: its rates and regime, its period type when it has one.
export function applyPreset<T extends Omit<TaxSettings, 'businessId'>>(form: T, chosen: TaxPreset): T {
  return {
    ...form,
    regime: chosen.regime,
    vatRate: chosen.vatRate,
    vatInclusive: chosen.vatInclusive,
    incomeTaxRate: chosen.incomeTaxRate,
    simplifiedRate: chosen.simplifiedRate,
    periodType: chosen.periodType ?? form.periodType,
    presetKey: chosen.key,
  };
}
