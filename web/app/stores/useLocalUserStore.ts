import { createPersistedStore } from '@/app/storage/createPersistedStore';

export const LOCAL_USER_ID = 'owner';
export const LOCAL_USER_NAME = 'Владелец';

// The person working at this installation without an account; the author stamped on stock documents.
export interface LocalUserState {
  userId: string;
  displayName: string;
  setUser: (userId: string, displayName: string) => void;
  resetUser: () => void;
}

export const useLocalUserStore = createPersistedStore<LocalUserState>(
  'velmar-user',
  (set) => ({
    userId: LOCAL_USER_ID,
    displayName: LOCAL_USER_NAME,
    setUser: (userId, displayName) => set({ userId, displayName }),
    resetUser: () => set({ userId: LOCAL_USER_ID, displayName: LOCAL_USER_NAME }),
  }),
);
