import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getDb, resetTestDb } from '../../../tests/unit/testDb';
import { insertBusiness, insertCounterparty, insertProduct, insertWarehouse } from '../../../tests/unit/fixtureRows';
import { signIn, takeQueued } from '../../../tests/unit/signedInOutbox';
import { runMigrations } from '@/db/migrations/runner';
import { isReminderOverdue } from '../rules/reminderDue';
import { listCrmClients, updateClientTags } from './clients';
import { listDueReminders } from './dueReminders';
import { addClientPayment } from './payments';
import { addClientReminder, listClientReminders, updateClientReminder } from './reminders';

vi.mock('@/db/handle', () => import('../../../tests/unit/testDb'));

const T0 = '2026-01-01T00:00:00.000Z';
let docs = 0;

// One stock document of the given lines ([product, qty, price]).
async function postDocument(businessId: string, type: 'in' | 'out', counterpartyId: string | null, lines: [string, number, number][], at = T0) {
  const db = await getDb();
  const id = `doc-${++docs}`;
  await db.execute('INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, operated_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)', [
    id,
    businessId,
    type,
    businessId === 'b1' ? 'w1' : 'w2',
    counterpartyId,
    at,
    at,
    at,
  ]);
  for (const [index, [productId, qty, price]] of lines.entries()) {
    await db.execute('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)', [`${id}-${index}`, id, productId, qty, price]);
  }
  return id;
}

async function seed() {
  resetTestDb();
  await runMigrations();
  const db = await getDb();
  await insertBusiness(db, 'b1');
  await insertBusiness(db, 'b2');
  await insertWarehouse(db, 'b1', 'Main', 'w1');
  await insertWarehouse(db, 'b2', 'Other', 'w2');
  await insertProduct(db, 'b1', { id: 'tea', name: 'Tea' });
  await insertProduct(db, 'b1', { id: 'gone', name: 'Archived', active: false });
  await insertProduct(db, 'b2', { id: 'b2tea', name: 'Tea' });
  for (const [id, name] of [['anna', 'Anna'], ['boris', 'Boris'], ['chen', 'Chen']]) await insertCounterparty(db, 'b1', { id, name, kind: 'client' });
  await insertCounterparty(db, 'b1', { id: 'supplier', name: 'Acme', kind: 'supplier' });
  await insertCounterparty(db, 'b2', { id: 'other', name: 'Other business client', kind: 'client' });
}

beforeEach(seed);
afterEach(() => {
  vi.useRealTimers();
  delete process.env.TZ;
});

describe('the client list', () => {
  beforeEach(async () => {
    // Anna: 600 + 400 bought (one line of an archived product), 700 + 500 paid on either side of a month.
    await postDocument('b1', 'out', 'anna', [['tea', 2, 300], ['gone', 1, 0]]);
    await postDocument('b1', 'out', 'anna', [['gone', 4, 100]]);
    await addClientPayment({ clientId: 'anna', businessId: 'b1', amount: 700, paidAt: '2026-01-31' });
    await addClientPayment({ clientId: 'anna', businessId: 'b1', amount: 500, paidAt: '2026-02-01' });
    // Boris: decimals that add up exactly; a receipt naming him and a write-off count for nobody.
    await postDocument('b1', 'out', 'boris', [['tea', 1, 0.1], ['tea', 1, 0.2]]);
    await postDocument('b1', 'in', 'boris', [['tea', 10, 50]]);
    await postDocument('b1', 'out', null, [['tea', 3, 300]]);
    await postDocument('b1', 'in', 'supplier', [['tea', 5, 10]]);
    await addClientPayment({ clientId: 'boris', businessId: 'b1', amount: 0.1, paidAt: '2026-01-05' });
    // The other business's documents and payments stay there.
    await postDocument('b2', 'out', 'other', [['b2tea', 1, 999]]);
    await addClientPayment({ clientId: 'other', businessId: 'b2', amount: 5, paidAt: '2026-01-05' });
  });

  it('is the business clients by name with purchases, payments and a debt that may be negative', async () => {
    const clients = await listCrmClients('b1');
    expect(clients.map((c) => [c.name, c.totalPurchases, c.totalPaid, c.debt])).toEqual([
      ['Anna', 1000, 1200, -200],
      ['Boris', 0.3, 0.1, 0.2],
      ['Chen', 0, 0, 0],
    ]);
    expect((await listCrmClients('b2')).map((c) => [c.name, c.totalPurchases, c.totalPaid, c.debt])).toEqual([['Other business client', 999, 5, 994]]);
  });

  it.each([
    ['a JSON list', '["vip","wholesale"]', ['vip', 'wholesale']],
    ['text that is not JSON', 'vip, wholesale', []],
    ['JSON that is not a list', '{"vip":true}', []],
    ['a list with other values', '["vip", 3, null]', ['vip']],
  ])('reads tags stored as %s', async (_name, stored, tags) => {
    await (await getDb()).execute("UPDATE counterparties SET tags = ? WHERE id = 'chen'", [stored]);
    const chen = (await listCrmClients('b1')).find((c) => c.id === 'chen');
    expect(chen?.tags).toEqual(tags);
  });

  it('counts comments and only open reminders due before today', async () => {
    const db = await getDb();
    await db.execute("INSERT INTO client_comments (id, client_id, business_id, body, created_at) VALUES ('c1', 'chen', 'b1', 'Hi', ?), ('c2', 'chen', 'b1', 'Again', ?)", [T0, T0]);
    await addClientReminder({ clientId: 'chen', businessId: 'b1', body: 'Yesterday', dueDate: '2026-03-09' });
    await addClientReminder({ clientId: 'chen', businessId: 'b1', body: 'Today', dueDate: '2026-03-10' });
    const done = await addClientReminder({ clientId: 'chen', businessId: 'b1', body: 'Done', dueDate: '2026-03-01' });
    await updateClientReminder(done, { isDone: true });
    const chen = (await listCrmClients('b1', '2026-03-10')).find((c) => c.id === 'chen');
    expect([chen?.overdueReminders, chen?.commentCount]).toEqual([1, 2]);
  });
});

describe('overdue around local midnight', () => {
  // The local date differs from the UTC date: east of UTC just after local midnight, west just before UTC's.
  it.each([
    ['east of UTC, after local midnight', 'Asia/Almaty', '2026-03-10T20:30:00Z', '2026-03-10', true],
    ['east of UTC, the UTC day', 'Asia/Almaty', '2026-03-10T20:30:00Z', '2026-03-11', false],
    ['west of UTC, after UTC midnight', 'America/Bogota', '2026-03-11T03:00:00Z', '2026-03-10', false],
    ['west of UTC, the day before', 'America/Bogota', '2026-03-11T03:00:00Z', '2026-03-09', true],
  ])('%s: the list, the due reminders and the panel agree', async (_name, zone, instant, dueDate, overdue) => {
    process.env.TZ = zone;
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(instant));
    const id = await addClientReminder({ clientId: 'anna', businessId: 'b1', body: 'Call', dueDate });
    const [anna] = await listCrmClients('b1');
    const [due] = await listDueReminders('b1');
    const [reminder] = await listClientReminders('anna');
    const today = new Intl.DateTimeFormat('en-CA', { timeZone: zone }).format(new Date(instant));
    expect(anna.overdueReminders).toBe(overdue ? 1 : 0);
    expect(due?.overdue ?? false).toBe(overdue);
    expect(isReminderOverdue(reminder, today)).toBe(overdue);
    expect(reminder.id).toBe(id);
  });
});

describe('writes queued for sync', () => {
  beforeEach(signIn);

  it('replacing tags queues the whole counterparty row as stored', async () => {
    await updateClientTags('chen', [' vip ', 'vip', '', 'new']);
    const db = await getDb();
    const [row] = await db.select<Record<string, unknown>>("SELECT * FROM counterparties WHERE id = 'chen'");
    expect(row.tags).toBe('["vip","new"]');
    expect(await takeQueued()).toEqual([{ entity: 'counterparties', entityId: 'chen', operation: 'upsert', payload: row }]);
  });

  it('tags of a supplier or an unknown id change nothing', async () => {
    await updateClientTags('supplier', ['vip']);
    await updateClientTags('nobody', ['vip']);
    const [row] = await (await getDb()).select<{ tags: string }>("SELECT tags FROM counterparties WHERE id = 'supplier'");
    expect(row.tags).toBe('[]');
    expect(await takeQueued()).toEqual([]);
  });

  it('a reminder change writes only the given columns and queues the whole row', async () => {
    const id = await addClientReminder({ clientId: 'anna', businessId: 'b1', body: 'Call', dueDate: '2026-03-10' });
    const [added] = (await takeQueued());
    expect(added.payload).toMatchObject({ id, body: 'Call', due_date: '2026-03-10', is_done: 0 });
    await updateClientReminder(id, { isDone: true, business_id: 'b2' } as never);
    const [row] = await (await getDb()).select<Record<string, unknown>>('SELECT * FROM client_reminders WHERE id = ?', [id]);
    expect(row).toMatchObject({ body: 'Call', due_date: '2026-03-10', is_done: 1, business_id: 'b1' });
    expect(await takeQueued()).toEqual([{ entity: 'client_reminders', entityId: id, operation: 'upsert', payload: row }]);
    await updateClientReminder(id, {});
    expect(await takeQueued()).toEqual([]);
  });

  it.each([
    ['an empty text', { body: '  ' }],
    ['a due date that is no date', { dueDate: '2026-02-30' }],
  ])('a reminder change with %s is refused and writes nothing', async (_name, changes) => {
    const id = await addClientReminder({ clientId: 'anna', businessId: 'b1', body: 'Call', dueDate: '2026-03-10' });
    (await takeQueued());
    await expect(updateClientReminder(id, changes)).rejects.toThrow();
    const [row] = await (await getDb()).select<Record<string, unknown>>('SELECT body, due_date FROM client_reminders WHERE id = ?', [id]);
    expect(row).toEqual({ body: 'Call', due_date: '2026-03-10' });
    expect(await takeQueued()).toEqual([]);
  });
});
