import { renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useSupplyViewMode } from './useSupplyViewMode';

const KEY = 'velmar.supplier.viewMode';

function windowOf(width: number): void {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: query === '(max-width: 640px)' && width <= 640, media: query, addEventListener() {}, removeEventListener() {} }));
}

afterEach(() => {
  window.localStorage.clear();
  vi.unstubAllGlobals();
});

describe('the supply view mode', () => {
  it.each([
    { width: 600, stored: null, mode: 'grid' },
    { width: 1024, stored: null, mode: 'list' },
    { width: 600, stored: 'list', mode: 'list' },
    { width: 1024, stored: 'grid', mode: 'grid' },
    { width: 1024, stored: 'table', mode: 'list' },
  ])('a $width px window with "$stored" stored starts in $mode and stores it at once', ({ width, stored, mode }) => {
    windowOf(width);
    if (stored) window.localStorage.setItem(KEY, stored);
    const { result } = renderHook(() => useSupplyViewMode());
    expect(result.current[0]).toBe(mode);
    expect(window.localStorage.getItem(KEY)).toBe(mode);
  });
});
