import { runInWriteScope, type WriteScope } from '@/account/sync/writeScope';
import { getDb } from '@/db/handle';
import type { DbHandle, SqlValue } from '@/db/types';
import { randomRowId } from './randomRowId';
import type {
  AttributeGroupInput,
  AttributeGroupPatch,
  AttributeInput,
  AttributePatch,
  CustomAttribute,
  CustomAttributeGroup,
  CustomAttributeType,
} from '../types';

type Row = Record<string, unknown>;

const flag = (value: boolean | undefined) => (value ? 1 : 0);

function parseJson(text: unknown): unknown {
  if (typeof text !== 'string' || text === '') return null;
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

function toAttribute(row: Row): CustomAttribute {
  const options = parseJson(row.options);
  return {
    id: Number(row.id),
    name: String(row.name),
    title: String(row.title),
    placeholder: String(row.placeholder ?? ''),
    type: String(row.type) as CustomAttributeType,
    values: Array.isArray(options) ? options.map(String) : null,
    required: Number(row.required) === 1,
    searchable: Number(row.searchable) === 1,
    modifiable: row.modifiable === undefined || row.modifiable === null ? true : Number(row.modifiable) === 1,
    parentId: row.parent_id === null || row.parent_id === undefined ? null : Number(row.parent_id),
    parentValue: (row.parent_value as string | null) ?? null,
    parentType: (row.parent_type as string | null) ?? null,
    groupId: row.group_id === null || row.group_id === undefined ? null : Number(row.group_id),
    sortOrder: Number(row.sort_order ?? 0),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
  };
}

function toGroup(row: Row, attributes: CustomAttribute[]): CustomAttributeGroup {
  return {
    id: Number(row.id),
    name: String(row.name),
    modelId: String(row.model_id),
    model: String(row.model),
    isRequired: Number(row.is_required) === 1,
    isFilterable: Number(row.is_filterable) === 1,
    isSearchable: Number(row.is_searchable) === 1,
    isConfigurable: Number(row.is_configurable) === 1,
    uiType: String(row.ui_type ?? 'default'),
    params: parseJson(row.params),
    sortOrder: Number(row.sort_order ?? 0),
    createdAt: String(row.created_at),
    updatedAt: String(row.updated_at),
    attributes,
  };
}

export async function fetchAttributeGroups(modelId: string, model = 'product'): Promise<CustomAttributeGroup[]> {
  const db = await getDb();
  const groups = await db.select('SELECT * FROM custom_attribute_groups WHERE model_id = ? AND model = ? ORDER BY sort_order, id', [
    modelId,
    model,
  ]);
  let attributes: CustomAttribute[] = [];
  try {
    const rows = await db.select(
      'SELECT ca.* FROM custom_attributes ca INNER JOIN custom_attribute_groups cag ON cag.id = ca.group_id WHERE cag.model_id = ? AND cag.model = ? ORDER BY ca.group_id, ca.sort_order, ca.id',
      [modelId, model],
    );
    attributes = rows.map(toAttribute);
  } catch (error) {
    console.warn('[fetchAttributeGroups] custom_attributes query failed:', error);
  }
  return groups.map((group) => toGroup(group, attributes.filter((a) => a.groupId === Number(group.id))));
}

async function insert(db: DbHandle, table: string, row: Record<string, SqlValue>): Promise<void> {
  const columns = Object.keys(row);
  await db.execute(`INSERT INTO ${table} (${columns.join(', ')}) VALUES (${columns.map(() => '?').join(', ')})`, Object.values(row));
}

// One row written with its queued operation, in one transaction.
async function insertQueued(table: string, row: Record<string, SqlValue>): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await insert(tx, table, row);
    held.upsert(table, String(row.id), row);
  });
}

async function deleteQueued(table: string, id: number): Promise<void> {
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`DELETE FROM ${table} WHERE id = ?`, [id]);
    held.delete(table, String(id));
  });
}

function groupRow(input: AttributeGroupInput, now: string): Record<string, SqlValue> {
  return {
    id: randomRowId(),
    name: input.name,
    model_id: input.modelId,
    model: input.model ?? 'product',
    is_required: flag(input.isRequired),
    is_filterable: flag(input.isFilterable),
    is_searchable: flag(input.isSearchable),
    is_configurable: flag(input.isConfigurable),
    ui_type: input.uiType ?? 'default',
    sort_order: input.sortOrder ?? 0,
    created_at: now,
    updated_at: now,
  };
}

function attributeRow(input: AttributeInput, now: string): Record<string, SqlValue> {
  return {
    id: randomRowId(),
    name: input.name,
    title: input.title,
    placeholder: input.placeholder ?? '',
    type: input.type,
    options: input.values && input.values.length > 0 ? JSON.stringify(input.values) : null,
    required: flag(input.required),
    searchable: flag(input.searchable),
    modifiable: input.modifiable === false ? 0 : 1,
    parent_id: input.parentId ?? null,
    parent_value: input.parentValue ?? null,
    parent_type: input.parentType ?? null,
    group_id: input.groupId,
    sort_order: input.sortOrder ?? 0,
    created_at: now,
    updated_at: now,
  };
}

export async function createAttributeGroup(input: AttributeGroupInput): Promise<number> {
  const row = groupRow(input, new Date().toISOString());
  await insertQueued('custom_attribute_groups', row);
  return row.id as number;
}

export async function createAttribute(input: AttributeInput): Promise<number> {
  const row = attributeRow(input, new Date().toISOString());
  await insertQueued('custom_attributes', row);
  return row.id as number;
}

// Writes the given columns and queues only them, the id and the update time.
async function updateColumns(table: string, id: number, changed: Record<string, SqlValue>): Promise<void> {
  const columns = Object.keys(changed);
  if (columns.length === 0) return;
  const now = new Date().toISOString();
  await runInWriteScope(undefined, async ({ tx, held }) => {
    await tx.execute(`UPDATE ${table} SET ${columns.map((c) => `${c} = ?`).join(', ')}, updated_at = ? WHERE id = ?`, [
      ...Object.values(changed),
      now,
      id,
    ]);
    held.upsert(table, String(id), { id, ...changed, updated_at: now });
  });
}

function pick<P extends object>(patch: P, fields: readonly [keyof P, string, (value: never) => SqlValue][]): Record<string, SqlValue> {
  const changed: Record<string, SqlValue> = {};
  for (const [field, column, toValue] of fields) {
    if (field in patch && patch[field] !== undefined) changed[column] = toValue(patch[field] as never);
  }
  return changed;
}

const same = (v: SqlValue) => v;
const asFlag = (v: boolean) => flag(v);

export async function updateAttributeGroup(id: number, patch: AttributeGroupPatch): Promise<void> {
  const changed = pick(patch, [
    ['name', 'name', same],
    ['isRequired', 'is_required', asFlag],
    ['isFilterable', 'is_filterable', asFlag],
    ['isSearchable', 'is_searchable', asFlag],
    ['isConfigurable', 'is_configurable', asFlag],
    ['uiType', 'ui_type', same],
  ]);
  await updateColumns('custom_attribute_groups', id, changed);
}

export async function updateAttribute(id: number, patch: AttributePatch): Promise<void> {
  const changed = pick(patch, [
    ['name', 'name', same],
    ['title', 'title', same],
    ['placeholder', 'placeholder', same],
    ['type', 'type', same],
    ['values', 'options', (v: string[] | null) => (v && v.length > 0 ? JSON.stringify(v) : null)],
    ['required', 'required', asFlag],
    ['searchable', 'searchable', asFlag],
    ['modifiable', 'modifiable', asFlag],
    ['parentId', 'parent_id', same],
    ['parentValue', 'parent_value', same],
    ['sortOrder', 'sort_order', same],
  ]);
  await updateColumns('custom_attributes', id, changed);
}

// The group's attributes go with it through the cascade, here and on every device applying the delete.
export async function deleteAttributeGroup(id: number): Promise<void> {
  await deleteQueued('custom_attribute_groups', id);
}

export async function deleteAttribute(id: number): Promise<void> {
  await deleteQueued('custom_attributes', id);
}

// Within a caller's write scope the rows and their operations join its transaction.
export async function insertAttributeGroupsWithAttributes(
  groups: readonly { group: AttributeGroupInput; attributes: readonly Omit<AttributeInput, 'groupId'>[] }[],
  scope?: WriteScope,
): Promise<void> {
  const now = new Date().toISOString();
  await runInWriteScope(scope, async ({ tx, held }) => {
    for (const { group, attributes } of groups) {
      const row = groupRow(group, now);
      await insert(tx, 'custom_attribute_groups', row);
      held.upsert('custom_attribute_groups', String(row.id), row);
      for (const attribute of attributes) {
        const attrRow = attributeRow({ ...attribute, groupId: row.id as number }, now);
        await insert(tx, 'custom_attributes', attrRow);
        held.upsert('custom_attributes', String(attrRow.id), attrRow);
      }
    }
  });
}
