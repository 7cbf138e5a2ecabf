// The client list as the screen shows it: the tags to filter by, the filter and search, the tiles.
import type { CrmClient } from '../types';
import { totalDebt } from './debt';

export function allTags(clients: readonly CrmClient[]): string[] {
  return [...new Set(clients.flatMap((client) => client.tags))].sort((a, b) => a.localeCompare(b));
}

// Clients with the tag (when one is chosen) whose name, phone or e-mail holds the trimmed search text.
export function filterClients(clients: readonly CrmClient[], tag: string | null, search: string): CrmClient[] {
  const needle = search.trim().toLowerCase();
  return clients.filter((client) => {
    if (tag !== null && !client.tags.includes(tag)) return false;
    if (!needle) return true;
    return client.name.toLowerCase().includes(needle) || (client.phone ?? '').toLowerCase().includes(needle) || (client.email ?? '').toLowerCase().includes(needle);
  });
}

export interface CrmTiles {
  clients: number;
  totalDebt: number;
  overdue: number;
}

export function crmTiles(shown: readonly CrmClient[]): CrmTiles {
  return {
    clients: shown.length,
    totalDebt: totalDebt(shown.map((client) => client.debt)),
    overdue: shown.reduce((sum, client) => sum + client.overdueReminders, 0),
  };
}
