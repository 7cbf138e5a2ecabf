import { QueryClient } from '@tanstack/react-query';

// The one query cache: entries fresh for 5 minutes, one retry, nothing refetched on window focus.
export const queryClient = new QueryClient({
  defaultOptions: {
    queries: { staleTime: 300_000, retry: 1, refetchOnWindowFocus: false },
  },
});
