import { QueryClient } from '@tanstack/react-query';
import { FEATURE_INVALIDATION } from '@/app/features';
import { registerTablesChanged } from '@/app/screenKit';

// The one query cache: entries fresh for 5 minutes, one retry, nothing refetched on window focus. Queries and
// mutations read and write the local database, so they run whatever the network state ("always"); the few that
// ask the server handle its absence themselves.
export const queryClient = new QueryClient({
  defaultOptions: {
    queries: { staleTime: 300_000, retry: 1, refetchOnWindowFocus: false, networkMode: 'always' },
    mutations: { networkMode: 'always' },
  },
});

// Local writes report the tables they changed; the features' rules turn them into stale queries.
registerTablesChanged(queryClient, FEATURE_INVALIDATION);
