import { create, type StateCreator } from 'zustand';
import { persist, type PersistOptions, type PersistStorage } from 'zustand/middleware';
import { localStoragePersistence } from './persistStorage';

type PersistedStoreOptions<S, P> = Omit<PersistOptions<S, P>, 'name' | 'version' | 'storage'> & {
  storage?: PersistStorage<P>;
};

// A store kept in local storage as one entry {state, version 0}, read when the store is created and written
// after every change.
export function createPersistedStore<S, P = S>(
  name: string,
  initializer: StateCreator<S, [['zustand/persist', unknown]], []>,
  { storage, ...options }: PersistedStoreOptions<S, P> = {},
) {
  return create<S>()(
    persist(initializer, { ...options, name, version: 0, storage: storage ?? localStoragePersistence<P>() }),
  );
}
