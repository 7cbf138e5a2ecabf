import { QueryClient } from '@tanstack/react-query';
import { FEATURE_INVALIDATION } from '@/app/features';
import { registerTablesChanged } from '@/app/screenKit';

// The one query cache: entries fresh for 5 minutes, one retry, nothing refetched on window focus.
export const queryClient = new QueryClient({
  defaultOptions: {
    queries: { staleTime: 300_000, retry: 1, refetchOnWindowFocus: false },
  },
});

// Local writes report the tables they changed; the features' rules turn them into stale queries.
registerTablesChanged(queryClient, FEATURE_INVALIDATION);
