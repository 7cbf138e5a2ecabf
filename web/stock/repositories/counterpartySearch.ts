import type { SearchFunction } from '@/app/featureContract';
import { getDb } from '@/db/handle';
import { matchAny } from '@/db/likePatterns';
import { translate } from '@/i18n';

interface CounterpartyRow {
  id: string;
  name: string;
  kind: string;
  phone: string | null;
}

// Suppliers and buyers by name, phone or e-mail.
export const searchCounterparties: SearchFunction = async (businessId, patterns, limit) => {
  const match = matchAny(['name', 'phone', 'email'], patterns);
  const db = await getDb();
  const rows = await db.select<CounterpartyRow>(
    `SELECT id, name, kind, phone FROM counterparties WHERE business_id = ? AND ${match.sql} ORDER BY name LIMIT ?`,
    [businessId, ...match.values, limit],
  );
  return rows.map((c) => ({
    id: c.id,
    type: 'counterparty',
    title: c.name,
    subtitle: c.kind === 'supplier' ? translate('search.supplier', 'Поставщик') : translate('search.client', 'Покупатель'),
    meta: c.phone ?? '',
    path: '/counterparties',
    presearch: c.name,
  }));
};
