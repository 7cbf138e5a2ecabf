import { beforeEach, describe, expect, it, vi } from 'vitest';
import { applySyncOperations, provideDerivedColumns, type SyncOperation } from '@/account/sync';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { runMigrations } from '@/db/migrations/runner';
import type { DbHandle } from '@/db/types';
import { insertBusiness } from '../../../tests/unit/fixtureRows';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';
import { getDb, resetTestDb, roundTripsOf } from '../../../tests/unit/testDb';
import { catalogueFeature } from '../index';
import { productNameSortKey } from '../rules/productNameSortKey';
import { fillMissingProductNameKeys } from './productNameKeys';
import { createProduct, duplicateProduct, updateProduct } from './productRepository';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
vi.mock('@/account/sync/push', () => ({ runPush: async () => true }));

const B = 'biz-1';
const T = '2026-01-01T00:00:00.000Z';
let db: DbHandle;

// Pieces of product names where the Russian collation and byte order part: case, ё and е, й, Ukrainian and
// Kazakh letters, Latin with accents and ligatures, digits, spaces, punctuation, signs, ignored characters
// (soft hyphen, zero-width space), combining marks, expansions (№, ß, ½, ™), Greek, CJK and emoji.
const PIECES = [
  'молоко', 'Молоко', 'МОЛОКО', 'ёлка', 'елка', 'Ёж', 'еж', 'Йогурт', 'йод', 'иван', 'Чай', 'чай', 'Coca-Cola', 'cola', 'Cola', 'Zz', 'zz',
  'apple', 'Äpfel', 'éclair', 'eclair', 'café', 'Cafe', 'ñandu', 'straße', 'strasse', 'ґудзик', 'Ґ', 'їжак', 'іван', 'қазақ', 'Әже', 'ўзбек',
  ' ', '  ', '-', '–', '—', '_', ',', '.', ';', ':', '!', '?', '"', '«', '»', '(', ')', '[', ']', '/', '\\', '&', '#', '%', '+', '*', '@',
  '№', '№5', 'No', '0', '1', '2', '10', '9', '3,2%', '3.2%', '100 г', '1 кг', '0,5 л', '½', 'x', 'X', '×', '$', '€', '₽', '\u00AD', '\u200B',
  'ß', 'ǎ', 'α', 'Ω', '中', '😀', 'a\u0301', 'е\u0308', 'ı', 'İ', 'œ', 'æ', 'ø', 'Ø', "'", '’', '`', '^', '~', '|', '<', '=', '>', 'ТМ', '™',
  '°', '±', '\t', 'ъ', 'ь', 'ы', 'Ъ',
];

// Every piece alone and 4,000 names of one to four pieces, the same each run.
function fixtureNames(): string[] {
  let seed = 7;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const names = [...PIECES];
  for (let i = 0; i < 4_000; i += 1) {
    const count = 1 + Math.floor(next() * 4);
    names.push(Array.from({ length: count }, () => PIECES[Math.floor(next() * PIECES.length)]).join(''));
  }
  return names;
}

async function insertNamed(names: readonly string[]): Promise<void> {
  await db.execute(
    `INSERT INTO products (id, business_id, name, created_at, updated_at) SELECT 'p' || key, ?, value, ?, ? FROM json_each(?)`,
    [B, T, T, JSON.stringify(names)],
  );
}

const keysOf = async () => db.select<{ id: string; name: string; local_name_key: string | null }>('SELECT id, name, local_name_key FROM products ORDER BY id');

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  db = await getDb();
  await insertBusiness(db, B);
});

describe("products' name keys", () => {
  it("order the names in SQLite as Intl.Collator('ru') does: equal keys for names it counts equal, else its order", async () => {
    const names = fixtureNames();
    await insertNamed(names);
    await fillMissingProductNameKeys(db);
    const sorted = await db.select<{ name: string; local_name_key: string }>('SELECT name, local_name_key FROM products ORDER BY local_name_key, name');
    expect(sorted).toHaveLength(names.length);
    const collator = new Intl.Collator('ru');
    const disagreeing = sorted.slice(1).flatMap((row, i) => {
      const before = sorted[i];
      const expected = before.local_name_key === row.local_name_key ? 0 : -1;
      return Math.sign(collator.compare(before.name, row.name)) === expected ? [] : [[before.name, row.name]];
    });
    expect(disagreeing).toEqual([]);
  });

  // Few rows keep the key indexes; many are keyed without them, which are built again after.
  it.each([
    [1, 12],
    [3, 24],
  ])('are computed for rows without one a batch at a time (the fixture %i times), in at most %i round trips', async (copies, trips) => {
    const names = Array.from({ length: copies }, fixtureNames).flat();
    await insertNamed(names);
    let keyed = 0;
    expect(await roundTripsOf(async () => (keyed = await fillMissingProductNameKeys(db)))).toBeLessThanOrEqual(trips);
    expect(keyed).toBe(names.length);
    const rows = await keysOf();
    expect(rows.filter((row) => row.local_name_key !== productNameSortKey(row.name))).toEqual([]);
    expect(await fillMissingProductNameKeys(db)).toBe(0);
    const indexes = await db.select("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE '%name_key' ORDER BY name");
    expect(indexes).toEqual([{ name: 'idx_products_business_name_key' }, { name: 'idx_products_without_name_key' }]);
    await db.execute("UPDATE products SET name = 'Ёлка' WHERE rowid = 1");
    expect(await db.select('SELECT COUNT(*) AS n FROM products INDEXED BY idx_products_without_name_key WHERE local_name_key IS NULL')).toEqual([{ n: 1 }]);
  });

  it('are dropped when anything but the app changes a name, kept when other columns change', async () => {
    await insertNamed(['Молоко', 'Кефир']);
    await fillMissingProductNameKeys(db);
    await db.execute("UPDATE products SET name = 'Ёлка' WHERE id = 'p0'");
    await db.execute("UPDATE products SET sale_price = 5, name = name WHERE id = 'p1'");
    expect(await keysOf()).toEqual([
      { id: 'p0', name: 'Ёлка', local_name_key: null },
      { id: 'p1', name: 'Кефир', local_name_key: productNameSortKey('Кефир') },
    ]);
    await fillMissingProductNameKeys(db);
    expect((await keysOf())[0].local_name_key).toBe(productNameSortKey('Ёлка'));
  });

  it('are written with every product write and never queued for sync', async () => {
    await emptyOutboxTable();
    useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh' });
    const id = await createProduct({ businessId: B, name: 'Ёж', sku: '', unitId: 'unit_pcs', purchasePrice: 0, salePrice: 1, minStock: 0, isActive: true });
    await updateProduct(id, { name: 'ёлка' });
    const copy = await duplicateProduct(id);
    expect(await keysOf()).toEqual(
      expect.arrayContaining([
        { id, name: 'ёлка', local_name_key: productNameSortKey('ёлка') },
        { id: copy, name: 'ёлка (копия)', local_name_key: productNameSortKey('ёлка (копия)') },
      ]),
    );
    const operations = await outboxOperations();
    expect(operations).toHaveLength(3);
    for (const operation of operations) {
      expect(operation.payload).toHaveProperty('name');
      expect(Object.keys(operation.payload).filter((key) => key.includes('key'))).toEqual([]);
    }
  });

  it("are computed in the transaction that applies received products, whatever key a peer's payload carries", async () => {
    provideDerivedColumns(catalogueFeature.derivedColumns ?? []);
    useBusinessStore.setState({ business: { id: B, name: 'Shop', type: 'retail', currency: 'KZT', timezone: 'UTC', address: null, createdAt: T, updatedAt: T } });
    await insertNamed(['Молоко']);
    await fillMissingProductNameKeys(db);
    const upsert = (entityId: string, payload: Record<string, unknown>, n: number): SyncOperation => ({
      opId: `op${n}`, entity: 'products', entityId, operation: 'upsert', payload: { id: entityId, ...payload }, clientTs: T,
    });
    expect(
      await applySyncOperations([
        upsert('p0', { name: 'Ёлка', updatedAt: 'later' }, 1),
        upsert('p-new', { businessId: B, name: 'Чай', localNameKey: 'forged', createdAt: T, updatedAt: T }, 2),
        upsert('p0', { salePrice: 3 }, 3),
      ]),
    ).toBe(true);
    expect(await keysOf()).toEqual([
      { id: 'p-new', name: 'Чай', local_name_key: productNameSortKey('Чай') },
      { id: 'p0', name: 'Ёлка', local_name_key: productNameSortKey('Ёлка') },
    ]);
  });
});
