import { describe, expect, it, vi } from 'vitest';
import { QueryClient, QueryObserver } from '@tanstack/react-query';
import { FEATURE_INVALIDATION } from '@/app/features';
import { registerTablesChanged, tablesChangedAfterPaint } from '@/app/screenKit';

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

// A query on screen (observed) that counts its reads.
function watched(client: QueryClient, queryKey: string[]) {
  const queryFn = vi.fn(async () => ({ read: queryFn.mock.calls.length }));
  const observer = new QueryObserver(client, { queryKey, queryFn, staleTime: Infinity });
  observer.subscribe(() => undefined);
  return queryFn;
}

describe('tablesChangedAfterPaint', () => {
  it('marks the outdated reads stale at once, refetches those on screen after the frame, and leaves a read given fresh data alone', async () => {
    const client = new QueryClient();
    registerTablesChanged(client, FEATURE_INVALIDATION);
    const products = watched(client, ['pos_products', 'b1', 'w1']);
    const receipt = watched(client, ['pos_receipt_detail', 'r1']);
    const untouched = watched(client, ['counterparties', 'b1']);
    await vi.waitFor(() => expect(products).toHaveBeenCalledTimes(1));
    await vi.waitFor(() => expect(receipt).toHaveBeenCalledTimes(1));
    client.setQueryData(['pos_receipts', 'b1'], []);

    tablesChangedAfterPaint(['pos_receipts', 'pos_receipt_items', 'stock_levels']);
    expect(client.getQueryState(['pos_products', 'b1', 'w1'])?.isInvalidated).toBe(true);
    expect(client.getQueryState(['pos_receipts', 'b1'])?.isInvalidated).toBe(true);
    client.setQueryData(['pos_receipt_detail', 'r1'], { read: 'after the write' });
    expect(products).toHaveBeenCalledTimes(1);

    await nextFrame();
    await vi.waitFor(() => expect(products).toHaveBeenCalledTimes(2));
    expect(receipt).toHaveBeenCalledTimes(1);
    expect(untouched).toHaveBeenCalledTimes(1);
    expect(client.getQueryData(['pos_receipt_detail', 'r1'])).toEqual({ read: 'after the write' });
    // Not on screen: stale, read when next shown.
    expect(client.getQueryState(['pos_receipts', 'b1'])?.isInvalidated).toBe(true);
  });
});
