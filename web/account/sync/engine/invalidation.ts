import type { QueryClient } from '@tanstack/react-query';

export function invalidateEverything(queryClient: QueryClient): void {
  void queryClient.invalidateQueries();
}
