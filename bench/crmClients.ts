// The client list (listCrmClients: one statement with its grouped figures) over 2,000 clients and 100,000 stock
// issues of two lines each, with payments, reminders and comments, beside the same statement run by the
// engine directly with a prepared statement; app and reference alternate. WebAssembly SQLite in Node.
import { performance } from 'node:perf_hooks';
import { listCrmClients } from '@/crm/repositories/clients';
import { runMigrations } from '@/db/migrations/runner';
import { alternate, comparisonTable } from './support/figures';
import { benchDatabase, recordStatements, resetBenchDb } from './support/nodeDb';

const T = '2026-01-01T00:00:00.000Z';
const TODAY = '2026-06-01';
const CLIENTS = 2_000;
const DOCUMENTS = 100_000;
const ROUNDS = 7;

async function seed(): Promise<void> {
  const db = await resetBenchDb();
  await runMigrations();
  await db.execute("INSERT INTO businesses (id, name, type, created_at, updated_at) VALUES ('b1', 'Shop', 'retail', ?, ?)", [T, T]);
  await db.execute("INSERT INTO warehouses (id, business_id, name, created_at, updated_at) VALUES ('w1', 'b1', 'Main', ?, ?)", [T, T]);
  await db.execute("INSERT INTO products (id, business_id, name, sku, created_at, updated_at) VALUES ('p1', 'b1', 'Tea', 'T', ?, ?), ('p2', 'b1', 'Cup', 'C', ?, ?)", [T, T, T, T]);
  const database = benchDatabase();
  database.exec('BEGIN');
  const client = database.prepare("INSERT INTO counterparties (id, business_id, kind, name, phone, tags, created_at, updated_at) VALUES (?, 'b1', 'client', ?, ?, ?, ?, ?)");
  for (let i = 0; i < CLIENTS; i++) client.bind([`c${i}`, `Client ${String(i).padStart(4, '0')}`, `+7 700 ${i}`, i % 3 ? '[]' : '["vip"]', T, T] as never).stepReset();
  client.finalize();
  const document = database.prepare("INSERT INTO stock_operations (id, business_id, type, warehouse_id, counterparty_id, created_at, updated_at) VALUES (?, 'b1', ?, 'w1', ?, ?, ?)");
  const line = database.prepare('INSERT INTO stock_operation_items (id, operation_id, product_id, qty, price) VALUES (?, ?, ?, ?, ?)');
  for (let i = 0; i < DOCUMENTS; i++) {
    // Most are issues to a client; every tenth is a receipt, every twentieth an issue without a client.
    const type = i % 10 === 0 ? 'in' : 'out';
    document.bind([`o${i}`, type, i % 20 === 5 ? null : `c${i % CLIENTS}`, T, T] as never).stepReset();
    line.bind([`o${i}-1`, `o${i}`, 'p1', 2, 10.5] as never).stepReset();
    line.bind([`o${i}-2`, `o${i}`, 'p2', 1, 3.25] as never).stepReset();
  }
  document.finalize();
  line.finalize();
  const payment = database.prepare("INSERT INTO client_payments (id, client_id, business_id, amount, paid_at, created_at) VALUES (?, ?, 'b1', ?, '2026-02-01', ?)");
  const reminder = database.prepare("INSERT INTO client_reminders (id, client_id, business_id, body, due_date, is_done, created_at, updated_at) VALUES (?, ?, 'b1', 'Call', ?, ?, ?, ?)");
  const comment = database.prepare("INSERT INTO client_comments (id, client_id, business_id, body, created_at) VALUES (?, ?, 'b1', 'Note', ?)");
  for (let i = 0; i < CLIENTS * 5; i++) {
    payment.bind([`pay${i}`, `c${i % CLIENTS}`, 40, T] as never).stepReset();
    if (i < CLIENTS * 2) reminder.bind([`r${i}`, `c${i % CLIENTS}`, i % 2 ? '2026-05-01' : '2026-07-01', i % 7 === 0 ? 1 : 0, T, T] as never).stepReset();
    if (i < CLIENTS * 3) comment.bind([`m${i}`, `c${i % CLIENTS}`, T] as never).stepReset();
  }
  for (const statement of [payment, reminder, comment]) statement.finalize();
  database.exec('COMMIT');
}

export async function run(): Promise<void> {
  await seed();
  const [statement] = await recordStatements(() => listCrmClients('b1', TODAY));
  const database = benchDatabase();
  const prepared = database.prepare(statement.sql);
  const direct = () => {
    const start = performance.now();
    prepared.bind(statement.values as never);
    const rows: unknown[] = [];
    while (prepared.step()) rows.push(prepared.get({}));
    prepared.reset();
    if (rows.length !== CLIENTS) throw new Error(`the statement read ${rows.length} clients`);
    return [performance.now() - start];
  };
  const app = async () => {
    const start = performance.now();
    const clients = await listCrmClients('b1', TODAY);
    if (clients.length !== CLIENTS) throw new Error(`the list has ${clients.length} clients`);
    return [performance.now() - start];
  };
  const [figures] = await alternate(ROUNDS, app, direct);
  prepared.finalize();
  console.log(`WebAssembly SQLite in Node: ${CLIENTS.toLocaleString('en')} clients, ${DOCUMENTS.toLocaleString('en')} documents of 2 lines; ${ROUNDS} rounds, app and reference alternating.`);
  console.log(comparisonTable({ app: 'listCrmClients', reference: 'engine directly' }, [{ label: 'the client list with its figures, one statement', figures }]));
}
