// The one reader and writer of a business's business_settings row: enabled modules and packaging settings.
import { apiClient } from '@/account/api/apiClient';
import { getDb } from '@/db/handle';
import type { DbHandle } from '@/db/types';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useUiStore } from '@/app/stores/useUiStore';
import type { ModuleId } from '@/app/business/moduleCatalog';
import { DEFAULT_PACKAGING_UNITS, localizeBuiltInUnit, type PackagingUnit } from '@/app/business/packagingUnits';

let tableReady: Promise<void> | undefined;

// Runs once per page; every caller waits for the same run, and a failed run is forgotten so the next call retries.
export function ensureBusinessSettingsTable(): Promise<void> {
  tableReady ??= createTable().catch((error: unknown) => {
    tableReady = undefined;
    throw error;
  });
  return tableReady;
}

async function createTable(): Promise<void> {
  const db = await getDb();
  await db.execute(
    `CREATE TABLE IF NOT EXISTS business_settings (
       id TEXT PRIMARY KEY,
       business_id TEXT NOT NULL,
       modules TEXT NOT NULL DEFAULT '[]',
       packaging_enabled INTEGER NOT NULL DEFAULT 0,
       packaging_units TEXT NOT NULL DEFAULT '[]',
       updated_at TEXT NOT NULL
     )`,
  );
  const columns = await db.select<{ name: string }>('PRAGMA table_info(business_settings)');
  const names = new Set(columns.map((c) => c.name));
  if (!names.has('packaging_enabled')) {
    await db.execute('ALTER TABLE business_settings ADD COLUMN packaging_enabled INTEGER NOT NULL DEFAULT 0');
  }
  if (!names.has('packaging_units')) {
    await db.execute("ALTER TABLE business_settings ADD COLUMN packaging_units TEXT NOT NULL DEFAULT '[]'");
  }
}

function parseJson(text: string | null | undefined): unknown {
  if (typeof text !== 'string') return undefined;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

function isSignedIn(): boolean {
  return useAuthStore.getState().isAuthenticated();
}

function isBrowserOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// Writes of one kind run one after another in the order of the calls, so an older list never lands last.
const queues = new Map<string, Promise<unknown>>();

function inCallOrder<T>(queue: string, task: () => Promise<T>): Promise<T> {
  const previous = queues.get(queue) ?? Promise.resolve();
  const run = previous.then(task, task);
  const settled = run.catch(() => undefined);
  queues.set(queue, settled);
  void settled.then(() => {
    if (queues.get(queue) === settled) queues.delete(queue);
  });
  return run;
}

export function localizePackagingUnit(unit: PackagingUnit, locale: string = useUiStore.getState().locale): PackagingUnit {
  return localizeBuiltInUnit(unit, locale);
}

function isPackagingUnit(value: unknown): value is PackagingUnit {
  if (typeof value !== 'object' || value === null) return false;
  const unit = value as Record<string, unknown>;
  return typeof unit.id === 'string' && typeof unit.name === 'string' && typeof unit.shortName === 'string'
    && typeof unit.defaultSize === 'number';
}

export async function getPackagingUnits(businessId: string): Promise<PackagingUnit[]> {
  await ensureBusinessSettingsTable();
  const db = await getDb();
  const rows = await db.select<{ packagingUnits: string }>(
    'SELECT packaging_units as packagingUnits FROM business_settings WHERE id = ?',
    [businessId],
  );
  const stored = parseJson(rows[0]?.packagingUnits ?? '[]');
  const units = Array.isArray(stored) && stored.length > 0 ? stored.filter(isPackagingUnit) : [];
  const list = units.length > 0 ? units : DEFAULT_PACKAGING_UNITS;
  return list.map((unit) => localizePackagingUnit(unit));
}

export async function getPackagingEnabled(businessId: string): Promise<boolean> {
  await ensureBusinessSettingsTable();
  const db = await getDb();
  const rows = await db.select<{ packagingEnabled: number }>(
    'SELECT packaging_enabled as packagingEnabled FROM business_settings WHERE id = ?',
    [businessId],
  );
  return rows.length === 0 || Number(rows[0].packagingEnabled) === 1;
}

async function patchPackagingSettings(enabled: boolean, units: PackagingUnit[]): Promise<void> {
  await inCallOrder('server:packaging', () =>
    apiClient.patch('/businesses/me/packaging-settings', { enabled, units }),
  );
}

export async function savePackagingUnits(businessId: string, units: PackagingUnit[]): Promise<void> {
  await ensureBusinessSettingsTable();
  const db = await getDb();
  await db.execute(
    `INSERT INTO business_settings (id, business_id, modules, packaging_units, updated_at) VALUES (?, ?, '[]', ?, ?)
     ON CONFLICT(id) DO UPDATE SET packaging_units = excluded.packaging_units, updated_at = excluded.updated_at`,
    [businessId, businessId, JSON.stringify(units), new Date().toISOString()],
  );
  if (isSignedIn()) await patchPackagingSettings(await getPackagingEnabled(businessId), units);
}

export async function savePackagingEnabled(businessId: string, enabled: boolean): Promise<void> {
  await ensureBusinessSettingsTable();
  const db = await getDb();
  await db.execute(
    `INSERT INTO business_settings (id, business_id, modules, packaging_enabled, updated_at) VALUES (?, ?, '[]', ?, ?)
     ON CONFLICT(id) DO UPDATE SET packaging_enabled = excluded.packaging_enabled, updated_at = excluded.updated_at`,
    [businessId, businessId, enabled ? 1 : 0, new Date().toISOString()],
  );
  if (isSignedIn()) await patchPackagingSettings(enabled, await getPackagingUnits(businessId));
}

export async function loadEnabledModules(businessId: string): Promise<ModuleId[]> {
  await ensureBusinessSettingsTable();
  const db = await getDb();
  const rows = await db.select<{ modules: string }>('SELECT modules FROM business_settings WHERE id = ?', [businessId]);
  const stored = parseJson(rows[0]?.modules);
  // Ids this version does not know are kept, so saving the list back never drops them.
  return Array.isArray(stored) ? (stored.filter((id) => typeof id === 'string') as ModuleId[]) : [];
}

// Within a caller's transaction `tx`, the table must already exist (ensureBusinessSettingsTable beforehand).
export function saveEnabledModules(businessId: string, modules: readonly ModuleId[], tx?: DbHandle): Promise<void> {
  return inCallOrder(`modules:${businessId}`, async () => {
    if (!tx) await ensureBusinessSettingsTable();
    const db = tx ?? (await getDb());
    await db.execute(
      `INSERT INTO business_settings (id, business_id, modules, updated_at) VALUES (?, ?, ?, ?)
       ON CONFLICT(id) DO UPDATE SET modules = excluded.modules, updated_at = excluded.updated_at`,
      [businessId, businessId, JSON.stringify(modules), new Date().toISOString()],
    );
  });
}

// Tells the server while signed in and online; returns at once and never reports a failure.
export function pushEnabledModules(modules: readonly ModuleId[]): void {
  if (!isSignedIn() || !isBrowserOnline()) return;
  void inCallOrder('server:modules', () => apiClient.patch('/businesses/me/modules', { modules })).catch(
    () => undefined,
  );
}
