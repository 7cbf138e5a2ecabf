import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { COPIED_MARK_MS, useCopyToClipboard } from './useCopyToClipboard';

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function stubClipboard(writeText: (text: string) => Promise<void>) {
  vi.stubGlobal('navigator', { ...navigator, clipboard: { writeText } });
}

describe('copying to the clipboard', () => {
  it('marks a written copy for a moment, and a second copy restarts the moment', async () => {
    vi.useFakeTimers();
    const written: string[] = [];
    stubClipboard(async (text) => void written.push(text));
    const { result } = renderHook(() => useCopyToClipboard());
    await act(() => result.current.copy('A1B2'));
    expect(result.current.copied).toBe(true);
    act(() => vi.advanceTimersByTime(COPIED_MARK_MS - 500));
    await act(() => result.current.copy('A1B2'));
    act(() => vi.advanceTimersByTime(COPIED_MARK_MS - 1));
    expect(result.current.copied).toBe(true);
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.copied).toBe(false);
    expect(written).toEqual(['A1B2', 'A1B2']);
  });

  it('shows no mark when the clipboard refuses the write', async () => {
    stubClipboard(() => Promise.reject(new Error('denied')));
    const { result } = renderHook(() => useCopyToClipboard());
    await act(() => result.current.copy('A1B2'));
    expect(result.current.copied).toBe(false);
  });
});
