import { create } from 'zustand';

// In memory: dbReady once the start sequence has opened and migrated the database; settled once the rest of the
// start-up (repairs, counts, the modules' rows) has run after the first screen's reads.
export interface DbReadyState {
  dbReady: boolean;
  settled: boolean;
  setDbReady: (flag: boolean) => void;
  setSettled: (flag: boolean) => void;
}

export const useDbReadyStore = create<DbReadyState>()((set) => ({
  dbReady: false,
  settled: false,
  setDbReady: (flag) => set({ dbReady: flag }),
  setSettled: (flag) => set({ settled: flag }),
}));

// Resolves once the database is open and migrated; at once when it already is.
export function whenDbReady(): Promise<void> {
  if (useDbReadyStore.getState().dbReady) return Promise.resolve();
  return new Promise((resolve) => {
    const unsubscribe = useDbReadyStore.subscribe((state) => {
      if (!state.dbReady) return;
      unsubscribe();
      resolve();
    });
  });
}
