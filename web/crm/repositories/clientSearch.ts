import type { SearchFunction } from '@/app/featureContract';
import { getDb } from '@/db/handle';
import { matchAny } from '@/db/likePatterns';
import { translate } from '@/i18n';

interface ClientRow {
  id: string;
  name: string;
  phone: string | null;
}

// CRM clients by name or phone; one already found as a counterparty is not listed twice.
export const searchClients: SearchFunction = async (businessId, patterns, limit) => {
  const match = matchAny(['name', 'phone'], patterns);
  const db = await getDb();
  const rows = await db.select<ClientRow>(
    `SELECT id, name, phone, tags FROM counterparties WHERE business_id = ? AND kind = 'client' AND ${match.sql} ORDER BY name LIMIT ?`,
    [businessId, ...match.values, limit],
  );
  return rows.map((c) => ({
    id: c.id,
    type: 'client',
    title: c.name,
    subtitle: translate('search.crmClient', 'Клиент CRM'),
    meta: c.phone ?? '',
    path: '/crm',
    presearch: c.name,
  }));
};
