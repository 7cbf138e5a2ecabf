import { useState } from 'react';

// The stored value, or `fallback` when there is none or it cannot be read.
export function readStored<T>(key: string, fallback: T): T {
  try {
    const text = localStorage.getItem(key);
    return text === null ? fallback : (JSON.parse(text) as T);
  } catch {
    return fallback;
  }
}

// A state kept in local storage as JSON; an unreadable entry counts as absent, storage errors are ignored.
export function usePersistentState<T>(key: string, fallback: T): [T, (value: T) => void] {
  const [value, setValue] = useState<T>(() => readStored(key, fallback));
  const set = (next: T) => {
    setValue(next);
    try {
      localStorage.setItem(key, JSON.stringify(next));
    } catch {
      // Full or blocked storage only loses the preference.
    }
  };
  return [value, set];
}
