import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Business } from '@/app/business/business';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import type { DbHandle } from '@/db/types';
import { keepStorageOnceABusinessExists } from './persistentStorage';

const handle = (persistent: boolean) => ({ persistent }) as unknown as DbHandle;
const business = { id: 'b1', name: 'Shop', type: 'retail', currency: 'KZT' } as unknown as Business;

afterEach(() => {
  vi.unstubAllGlobals();
  delete (window as { __VELMAR__?: unknown }).__VELMAR__;
  useBusinessStore.setState({ business: null });
});

describe('persistent storage in the browser build', () => {
  const stubPersist = () => {
    const persist = vi.fn(() => Promise.resolve(true));
    vi.stubGlobal('navigator', { ...navigator, storage: { persist } });
    return persist;
  };

  it('is asked for once, when the first business exists', () => {
    const persist = stubPersist();
    useBusinessStore.setState({ business: null });
    keepStorageOnceABusinessExists(handle(true));
    expect(persist).not.toHaveBeenCalled();
    useBusinessStore.setState({ business });
    useBusinessStore.setState({ business: { ...business, name: 'Shop 2' } });
    expect(persist).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['the shell', true, true],
    ['a database in memory', false, false],
  ])('is not asked for in %s', (_name, desktop, persistent) => {
    const persist = stubPersist();
    if (desktop) (window as { __VELMAR__?: unknown }).__VELMAR__ = {};
    useBusinessStore.setState({ business });
    keepStorageOnceABusinessExists(handle(persistent));
    expect(persist).not.toHaveBeenCalled();
  });
});
