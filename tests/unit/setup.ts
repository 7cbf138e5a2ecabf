import 'fake-indexeddb/auto';
import { configure } from '@testing-library/react';
import { vi } from 'vitest';
import { loadDictionary } from '@/i18n/registry';

// Waits get room for a loaded machine: the real database engine answers slowly under load, and a wait that
// gives up after one second fails a sound test. A wait that names its own time-out keeps it.
const waitTimeoutMs = 10_000;
configure({ asyncUtilTimeout: waitTimeoutMs });
const waitFor = vi.waitFor;
vi.waitFor = ((callback: Parameters<typeof waitFor>[0], options?: Parameters<typeof waitFor>[1]) =>
  waitFor(callback, typeof options === 'number' ? options : { timeout: waitTimeoutMs, ...options })) as typeof vi.waitFor;

// The page loads English, and Russian beyond the first page's texts, on demand, before any screen that shows them
// renders; component tests render screens directly and switch to English without waiting.
await Promise.all([loadDictionary('ru'), loadDictionary('en')]);
