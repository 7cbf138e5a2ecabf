import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/account/session/useAuthStore';
import { runMigrations } from '@/db/migrations/runner';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { applyAttributePresets } from './attributePresets';
import { createAttribute, createAttributeGroup, deleteAttributeGroup, fetchAttributeGroups, updateAttributeGroup } from './attributeRepository';
import { randomRowId } from './randomRowId';
import { emptyOutboxTable, outboxOperations } from '../../../tests/unit/signedInOutbox';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));
vi.mock('@/account/sync/push', () => ({ runPush: async () => true }));

const B = 'biz-1';
const outbox = () => outboxOperations();

beforeEach(async () => {
  resetTestDb();
  await runMigrations();
  useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh' });
  await emptyOutboxTable();
});

describe('custom attributes', () => {
  it('row ids are safe integers in [2^40, 2^53)', () => {
    for (let i = 0; i < 500; i += 1) {
      const id = randomRowId();
      expect(Number.isSafeInteger(id)).toBe(true);
      expect(id).toBeGreaterThanOrEqual(2 ** 40);
      expect(id).toBeLessThan(2 ** 53);
    }
  });

  it('pharmacy presets: one group of 8 attributes in order, the required ones marked; twice gives two copies', async () => {
    await applyAttributePresets(B, 'pharmacy');
    const [group] = await fetchAttributeGroups(B);
    expect(group).toMatchObject({ name: 'Фармацевтические характеристики', isRequired: true, isFilterable: true, isSearchable: true, sortOrder: 0 });
    expect(group.attributes.map((a) => a.sortOrder)).toEqual([0, 1, 2, 3, 4, 5, 6, 7]);
    expect(group.attributes.filter((a) => a.required).map((a) => a.name)).toEqual(['form', 'requires_prescription']);
    expect(group.attributes.find((a) => a.name === 'requires_prescription')?.values).toEqual(['Да', 'Нет']);
    expect(group.id).toBeGreaterThanOrEqual(2 ** 40);
    await applyAttributePresets(B, 'pharmacy');
    const groups = await fetchAttributeGroups(B);
    expect(groups).toHaveLength(2);
    expect(groups[1].attributes.map((a) => a.name)).toEqual(groups[0].attributes.map((a) => a.name));
    expect((await outbox()).filter((op) => op.entity === 'custom_attributes')).toHaveLength(16);
  });

  it.each([
    ['retail', 6],
    ['food', 6],
    ['cafe', 6],
    ['auto_parts', 5],
    ['cargo', 5],
  ] as const)('%s receives a group of %d attributes', async (type, count) => {
    await applyAttributePresets(B, type);
    const groups = await fetchAttributeGroups(B);
    expect(groups.map((g) => g.attributes.length)).toEqual([count]);
  });

  it('deleting a group removes its attributes and queues one delete for the group only', async () => {
    const groupId = await createAttributeGroup({ name: 'G', modelId: B });
    await createAttribute({ name: 'a', title: 'A', type: 'text', groupId });
    await createAttribute({ name: 'b', title: 'B', type: 'select', values: ['x'], groupId });
    await emptyOutboxTable();
    await deleteAttributeGroup(groupId);
    const db = await getDb();
    expect(await db.select('SELECT id FROM custom_attributes')).toEqual([]);
    expect((await outbox()).map((op) => [op.entity, op.operation, op.entityId])).toEqual([['custom_attribute_groups', 'delete', String(groupId)]]);
  });

  it('a group update queues only the changed columns; an empty patch writes nothing', async () => {
    const groupId = await createAttributeGroup({ name: 'G', modelId: B });
    await emptyOutboxTable();
    await updateAttributeGroup(groupId, {});
    expect((await outbox())).toEqual([]);
    await updateAttributeGroup(groupId, { name: 'H', isFilterable: true });
    expect((await outbox())[0].payload).toEqual({ id: groupId, name: 'H', is_filterable: 1, updated_at: expect.any(String) });
  });
});
