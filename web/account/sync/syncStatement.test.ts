import { describe, expect, it } from 'vitest';
import { buildSyncStatement, buildSyncUpdate, syncColumns, toSnakeCase, toSqlValue } from './syncStatement';
import { compositeEntityId, splitCompositeId } from './compositeId';
import type { SyncOperation } from './types';

const op = (entity: string, entityId: string, payload: Record<string, unknown>, operation: 'upsert' | 'delete' = 'upsert'): SyncOperation => ({
  opId: 'o1',
  entity,
  entityId,
  operation,
  payload,
  clientTs: '2026-01-01T00:00:00.000Z',
});

describe('buildSyncStatement', () => {
  it.each([
    {
      name: 'a full camel-case product row updates every non-key column; "_" keys are private',
      operation: op('products', 'p1', { id: 'p1', name: 'Tea', isActive: false, customFields: { size: 'L' }, _local: 1 }),
      sql: 'INSERT INTO products (id, name, is_active, custom_fields) VALUES (?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET name=excluded.name, is_active=excluded.is_active, custom_fields=excluded.custom_fields',
      values: ['p1', 'Tea', 0, '{"size":"L"}'],
    },
    {
      name: 'a payload of keys only is inserted or ignored',
      operation: op('products', 'p1', { id: 'p1' }),
      sql: 'INSERT OR IGNORE INTO products (id) VALUES (?)',
      values: ['p1'],
    },
    {
      name: 'a stock level conflicts on its two key columns',
      operation: op('stock_levels', compositeEntityId('p1', 'w1'), {
        productId: 'p1',
        warehouseId: 'w1',
        qty: 5,
        updatedAt: 't',
        _compositeId: 'p1:w1',
      }),
      sql: 'INSERT INTO stock_levels (product_id, warehouse_id, qty, updated_at) VALUES (?, ?, ?, ?) ON CONFLICT(product_id, warehouse_id) DO UPDATE SET qty=excluded.qty, updated_at=excluded.updated_at',
      values: ['p1', 'w1', 5, 't'],
    },
    {
      name: 'an explicit null is written, an absent key is not',
      operation: op('products', 'p1', { id: 'p1', barcode: null, description: undefined }),
      sql: 'INSERT INTO products (id, barcode) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET barcode=excluded.barcode',
      values: ['p1', null],
    },
    {
      name: 'two keys naming one column keep the first value',
      operation: op('products', 'p1', { id: 'p1', businessId: 'b1', business_id: 'b2' }),
      sql: 'INSERT INTO products (id, business_id) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET business_id=excluded.business_id',
      values: ['p1', 'b1'],
    },
    {
      name: 'a payload without its key takes it from the entity id',
      operation: op('products', 'p9', { name: 'Tea' }),
      sql: 'INSERT INTO products (id, name) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET name=excluded.name',
      values: ['p9', 'Tea'],
    },
    {
      name: 'a delete of a plain table goes by id',
      operation: op('warehouses', 'w1', { id: 'w1' }, 'delete'),
      sql: 'DELETE FROM warehouses WHERE id = ?',
      values: ['w1'],
    },
    {
      name: 'a delete of a composite id decodes a ":" inside a part',
      operation: op('stock_levels', compositeEntityId('a:b', 'w%1'), {}, 'delete'),
      sql: 'DELETE FROM stock_levels WHERE product_id = ? AND warehouse_id = ?',
      values: ['a:b', 'w%1'],
    },
    {
      name: 'a client price delete by its unencoded id',
      operation: op('client_prices', 'c1:p1', {}, 'delete'),
      sql: 'DELETE FROM client_prices WHERE client_id = ? AND product_id = ?',
      values: ['c1', 'p1'],
    },
  ])('$name', ({ operation, sql, values }) => {
    expect(buildSyncStatement(operation)).toEqual({ sql, values });
  });

  it('gives no statement for an upsert without columns', () => {
    expect(buildSyncStatement(op('products', 'p1', { _only: 1 }))).toBeNull();
  });

  it.each([
    ['a table outside the synced set', op('schema_version', '1', { version: 99 })],
    ['a table name carrying SQL', op('products; DROP TABLE products', 'p1', { id: 'p1' })],
    ['a column name carrying SQL', op('products', 'p1', { id: 'p1', 'name) VALUES (1); --': 'x' })],
    ['a column name with a capital first letter', op('products', 'p1', { Name: 'x' })],
    ['a column name with a blank', op('products', 'p1', { 'is active': 1 })],
  ])('refuses %s', (_name, operation) => {
    expect(() => buildSyncStatement(operation)).toThrow(/Refused/);
  });
});

describe('buildSyncUpdate', () => {
  it('updates only the carried columns of the keyed row', () => {
    const operation = op('stock_levels', compositeEntityId('p:1', 'w1'), { qty: 3 });
    expect(buildSyncUpdate(operation, syncColumns(operation.payload))).toEqual({
      sql: 'UPDATE stock_levels SET qty = ? WHERE product_id = ? AND warehouse_id = ?',
      values: [3, 'p:1', 'w1'],
    });
  });
});

describe('conversions', () => {
  it.each([
    ['warehouseId', 'warehouse_id'],
    ['warehouse_id', 'warehouse_id'],
    ['customFieldsJSON', 'custom_fields_j_s_o_n'],
  ])('toSnakeCase(%s) = %s', (key, column) => expect(toSnakeCase(key)).toBe(column));

  it.each([
    [true, 1],
    [false, 0],
    [['a'], '["a"]'],
    [{ a: 1 }, '{"a":1}'],
    ['text', 'text'],
    [2.5, 2.5],
    [null, null],
  ])('toSqlValue(%j) = %j', (value, expected) => expect(toSqlValue(value)).toBe(expected));

  it.each([
    [['p1', 'w1'], 'p1:w1'],
    [['a:b', 'c'], 'a%3Ab:c'],
    [['100%', 'ü'], '100%25:%C3%BC'],
  ])('compositeEntityId(%j) round-trips', (parts, id) => {
    expect(compositeEntityId(...parts)).toBe(id);
    expect(compositeEntityId(parts)).toBe(id);
    expect(splitCompositeId(id)).toEqual(parts);
  });
});
