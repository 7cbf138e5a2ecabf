import { afterEach, describe, expect, it, vi } from 'vitest';
import { useToastStore } from '@/app/ui/toast';
import { loadSqliteEngine } from '@/db/sqliteEngine';
import { createWasmHandle } from '@/db/wasmHandle';
import { DATA_NOT_KEPT_TOAST_MS, warnWhenDataIsNotKept } from './dataNotKeptWarning';

async function memoryHandle(persistent: boolean) {
  const sqlite3 = await loadSqliteEngine();
  return createWasmHandle(sqlite3, new sqlite3.oo1.DB(':memory:', 'c'), persistent);
}

afterEach(() => {
  useToastStore.setState({ toasts: [] });
  vi.useRealTimers();
});

describe('warnWhenDataIsNotKept', () => {
  it.each([
    { persistent: false, toasts: 1 },
    { persistent: true, toasts: 0 },
  ])('a database with persistent=$persistent shows $toasts warning', async ({ persistent, toasts }) => {
    vi.useFakeTimers();
    warnWhenDataIsNotKept(await memoryHandle(persistent));
    const shown = useToastStore.getState().toasts;
    expect(shown).toHaveLength(toasts);
    if (toasts) {
      expect(shown[0]).toMatchObject({ type: 'warning', duration: DATA_NOT_KEPT_TOAST_MS });
      expect(shown[0].message).toMatch(/перезагрузки|reload/);
    }
  });
});
