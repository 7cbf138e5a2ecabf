import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BUSY_SHOWN_AFTER_MS, useLateBusyRun } from './useLateBusyRun';

afterEach(() => vi.useRealTimers());

// A write that ends when the test says so.
function pendingWork() {
  const ends: { resolve: (value: string) => void; reject: (error: Error) => void }[] = [];
  const work = vi.fn((input: string) => new Promise<string>((resolve, reject) => void ends.push({ resolve: (value) => resolve(`${input}:${value}`), reject })));
  return { work, ends };
}

describe('a write whose busy state shows late', () => {
  it('changes nothing while it is quick, and ignores a second start until it ends', async () => {
    vi.useFakeTimers();
    const { work, ends } = pendingWork();
    const onSuccess = vi.fn();
    const { result } = renderHook(() => useLateBusyRun(work, { onSuccess, onError: vi.fn() }));
    act(() => result.current.run('a'));
    act(() => result.current.run('b'));
    act(() => vi.advanceTimersByTime(BUSY_SHOWN_AFTER_MS - 1));
    expect(result.current.busyShown).toBe(false);
    await act(async () => ends[0].resolve('done'));
    expect(work.mock.calls).toEqual([['a']]);
    expect(onSuccess).toHaveBeenCalledWith('a:done');
    act(() => vi.advanceTimersByTime(BUSY_SHOWN_AFTER_MS));
    expect(result.current.busyShown).toBe(false);
    act(() => result.current.run('c'));
    expect(work).toHaveBeenCalledTimes(2);
  });

  it('shows busy once it takes longer, and clears it when it fails', async () => {
    vi.useFakeTimers();
    const { work, ends } = pendingWork();
    const onError = vi.fn();
    const { result } = renderHook(() => useLateBusyRun(work, { onSuccess: vi.fn(), onError }));
    act(() => result.current.run('a'));
    act(() => vi.advanceTimersByTime(BUSY_SHOWN_AFTER_MS));
    expect(result.current.busyShown).toBe(true);
    await act(async () => ends[0].reject(new Error('disk full')));
    expect(onError).toHaveBeenCalledWith(new Error('disk full'));
    expect(result.current.busyShown).toBe(false);
    act(() => result.current.run('b'));
    expect(work).toHaveBeenCalledTimes(2);
  });
});
