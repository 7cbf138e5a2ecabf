import { create } from 'zustand';

// In memory: true once the start sequence has opened and migrated the database.
export interface DbReadyState {
  dbReady: boolean;
  setDbReady: (flag: boolean) => void;
}

export const useDbReadyStore = create<DbReadyState>()((set) => ({
  dbReady: false,
  setDbReady: (flag) => set({ dbReady: flag }),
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
