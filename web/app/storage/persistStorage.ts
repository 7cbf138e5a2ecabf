import type { PersistStorage, StorageValue } from 'zustand/middleware';

// Local storage as every persisted store uses it. An entry that is not valid JSON (or not a {state, version}
// object) counts as absent, so the store keeps its defaults and still finishes loading; a storage that cannot be
// used at all leaves the store working in memory.
export function localStoragePersistence<S>(): PersistStorage<S> {
  return {
    getItem(name) {
      let text: string | null;
      try {
        text = window.localStorage.getItem(name);
      } catch (error) {
        console.warn(`Local storage is unavailable; "${name}" starts from defaults:`, error);
        return null;
      }
      if (text === null) return null;
      try {
        const parsed: unknown = JSON.parse(text);
        if (isStorageValue(parsed)) return parsed as StorageValue<S>;
      } catch {
        // falls through to the report below
      }
      console.error(`Stored entry "${name}" is unreadable; using defaults`);
      return null;
    },
    setItem(name, value) {
      try {
        window.localStorage.setItem(name, JSON.stringify(value));
      } catch (error) {
        console.warn(`Could not write "${name}" to local storage; the change lives in memory only:`, error);
      }
    },
    removeItem(name) {
      try {
        window.localStorage.removeItem(name);
      } catch (error) {
        console.warn(`Could not remove "${name}" from local storage:`, error);
      }
    },
  };
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isStorageValue(value: unknown): boolean {
  return isPlainObject(value) && isPlainObject(value.state);
}
