#!/usr/bin/env node
// node bench/sync_apply.mjs — prints the figures of bench/sync_apply.ts.
import { loadWebModule } from './support/loadWebModule.mjs';

const entries = new Map();
globalThis.window ??= globalThis;
globalThis.localStorage ??= {
  getItem: (key) => (entries.has(key) ? entries.get(key) : null),
  setItem: (key, value) => entries.set(key, String(value)),
  removeItem: (key) => entries.delete(key),
  clear: () => entries.clear(),
};

const { module, close } = await loadWebModule('/bench/sync_apply.ts');
try {
  await module.run();
} finally {
  await close();
}
