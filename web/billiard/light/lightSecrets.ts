// The cloud light driver's secret key of each table, kept in this device's storage only: never in the table's
// row, the sync queue or a log.
import { createPersistedStore } from '@/app/storage/createPersistedStore';

interface LightSecretsState {
  secrets: Record<string, string>;
  setSecret: (tableId: string, secret: string | null) => void;
}

export const useLightSecrets = createPersistedStore<LightSecretsState>('velmar-billiard-light-secrets', (set) => ({
  secrets: {},
  setSecret: (tableId, secret) =>
    set((state) => {
      const secrets = { ...state.secrets };
      if (secret) secrets[tableId] = secret;
      else delete secrets[tableId];
      return { secrets };
    }),
}));

export const lightSecretOf = (tableId: string): string | null => useLightSecrets.getState().secrets[tableId] ?? null;
