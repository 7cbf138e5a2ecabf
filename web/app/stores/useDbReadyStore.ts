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
