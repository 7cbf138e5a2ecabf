#!/usr/bin/env node
// node bench/migrations-and-backup.mjs — prints the figures of bench/migrationsAndBackup.ts.
import { loadWebModule } from './support/loadWebModule.mjs';

// The stores persist to local storage; Node has none, so they get one in memory.
const entries = new Map();
globalThis.window ??= globalThis;
globalThis.localStorage ??= {
  getItem: (key) => (entries.has(key) ? entries.get(key) : null),
  setItem: (key, value) => entries.set(key, String(value)),
  removeItem: (key) => entries.delete(key),
  clear: () => entries.clear(),
};

const { module, close } = await loadWebModule('/bench/migrationsAndBackup.ts');
try {
  await module.run();
} finally {
  await close();
}
