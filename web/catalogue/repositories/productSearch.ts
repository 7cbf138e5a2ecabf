import type { SearchFunction } from '@/app/featureContract';
import { getDb } from '@/db/handle';
import { matchAny } from '@/db/likePatterns';
import { formatMoney, translate } from '@/i18n';

interface ProductRow {
  id: string;
  name: string;
  sku: string | null;
  sale_price: number | null;
}

// Active products that are no variants, by name, SKU or barcode.
export const searchProducts: SearchFunction = async (businessId, patterns, limit) => {
  const match = matchAny(['name', 'sku', 'barcode'], patterns);
  const db = await getDb();
  const rows = await db.select<ProductRow>(
    `SELECT id, name, sku, sale_price, is_active FROM products WHERE business_id = ? AND parent_id IS NULL AND is_active = 1 AND ${match.sql} ORDER BY name LIMIT ?`,
    [businessId, ...match.values, limit],
  );
  return rows.map((p) => ({
    id: p.id,
    type: 'product',
    title: p.name,
    subtitle: p.sku ? `SKU: ${p.sku}` : translate('search.noSku', 'Без SKU'),
    meta: formatMoney(p.sale_price ?? 0),
    path: '/products',
    presearch: p.name,
  }));
};
