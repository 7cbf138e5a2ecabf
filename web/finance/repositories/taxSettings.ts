// A business's tax regime: the server's while online (when its answer has the right shape), the local row
// otherwise. A save always writes the local row.
import { isOnlineMode, onlineGet, onlinePatch } from '@/account/api/onlineMode';
import { getDb } from '@/db/handle';
import { definedFields, readTaxSettingsAnswer } from '../rules/taxAnswers';
import { DEFAULT_TAX_SETTINGS } from '../rules/taxPresets';
import type { TaxSettings } from '../types';
import type { DbRow } from './rows';
import { toTaxSettings } from './taxRows';

export async function getTaxSettings(businessId: string): Promise<TaxSettings> {
  if (isOnlineMode()) {
    const answer = readTaxSettingsAnswer(await onlineGet('/tax/settings'), businessId);
    if (answer) return answer;
  }
  const [row] = await (await getDb()).select<DbRow>('SELECT * FROM tax_settings WHERE business_id = ?', [businessId]);
  return row ? toTaxSettings(row) : { businessId, ...DEFAULT_TAX_SETTINGS };
}

export interface TaxSettingsSaved {
  // The server was asked and refused; the local row is written all the same.
  refusedByServer: boolean;
}

const COLUMNS = ['regime', 'vat_rate', 'vat_inclusive', 'income_tax_rate', 'simplified_rate', 'tax_base', 'period_type', 'preset_key', 'notes', 'updated_at'];

export async function saveTaxSettings(businessId: string, settings: Partial<TaxSettings>): Promise<TaxSettingsSaved> {
  const given = definedFields(settings);
  const refusedByServer = isOnlineMode() ? !(await onlinePatch('/tax/settings', given)) : false;
  const merged = { ...DEFAULT_TAX_SETTINGS, ...given };
  await (await getDb()).execute(
    `INSERT INTO tax_settings (business_id, ${COLUMNS.join(', ')}) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT(business_id) DO UPDATE SET ${COLUMNS.map((column) => `${column} = excluded.${column}`).join(', ')}`,
    [
      businessId,
      merged.regime,
      merged.vatRate,
      merged.vatInclusive ? 1 : 0,
      merged.incomeTaxRate,
      merged.simplifiedRate,
      merged.taxBase,
      merged.periodType,
      merged.presetKey ?? null,
      merged.notes || null,
      new Date().toISOString(),
    ],
  );
  return { refusedByServer };
}
