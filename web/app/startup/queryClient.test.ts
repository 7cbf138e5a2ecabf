import { afterEach, describe, expect, it } from 'vitest';
import { MutationObserver, onlineManager } from '@tanstack/react-query';
import { queryClient } from './queryClient';

afterEach(() => onlineManager.setOnline(true));

// A local read or write that paused until the network came back would spin with the shop offline.
describe('the query cache with the network away', () => {
  it.each([
    ['a query', () => queryClient.fetchQuery({ queryKey: ['products', 'offline'], queryFn: async () => 'read' })],
    ['a mutation', () => new MutationObserver(queryClient, { mutationFn: async () => 'saved' }).mutate()],
  ])('runs %s at once', async (_name, run) => {
    onlineManager.setOnline(false);
    const outcome = await Promise.race([run(), new Promise((resolve) => setTimeout(() => resolve('paused'), 2000))]);
    expect(outcome).not.toBe('paused');
  });
});
