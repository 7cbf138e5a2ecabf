import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { configure, act, cleanup, render, screen, waitFor } from '@testing-library/react';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import { withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { compareVersions, parseVersion } from './versions';

// A busy machine answers the fake server slowly.
configure({ asyncUtilTimeout: 10_000 });

let server: FakeSyncServer;
withFakeSyncServer((started) => (server = started));

type Handler = (command: string, args: Record<string, unknown>) => unknown;
const listeners = new Map<string, (payload: unknown) => void>();

function installShell(handler: Handler) {
  window.__VELMAR__ = {
    invoke: async (command, args = {}) => handler(command, args),
    listen: async (event, fn) => {
      listeners.set(event, fn);
      return 1;
    },
    unlisten: async (event) => void listeners.delete(event),
  };
}

afterEach(() => {
  cleanup();
  delete window.__VELMAR__;
  listeners.clear();
  vi.resetModules();
});

describe('compareVersions', () => {
  it.each([
    ['1.0.10', '2.0.0', 'major'],
    ['1.0.10', '1.1.0', 'minor'],
    ['1.0.10', '1.0.11', 'patch'],
    ['1.0.10', '1.0.10', null],
    ['1.0.10', 'v1.0.10', null],
    ['1.0.10', '1.0.9', null],
    ['1.0.10', '0.9.99', null],
    ['1.0.10', '1.x.0', null],
    ['1.0', '1.0.1', 'patch'],
  ])('%s against %s gives %s', (current, required, level) => {
    expect(compareVersions(current, required)).toBe(level);
  });

  it('drops a leading v and reads missing parts as 0', () => {
    expect(parseVersion('v2')).toEqual([2, 0, 0]);
  });
});

describe('VersionGate', { timeout: 20_000 }, () => {
  async function renderGate() {
    const { VersionGate } = await import('./VersionGate');
    // The modules were loaded afresh: English comes with its chunk, as when the page switches to it.
    await (await import('@/i18n')).loadDictionary('en');
    (await import('@/app/stores/useUiStore')).useUiStore.setState({ locale: 'en' });
    render(
      <VersionGate>
        <p>app</p>
      </VersionGate>,
    );
  }

  it.each([
    ['2.0.0', 'Update required', false],
    ['1.1.0', 'Update recommended', true],
    ['1.0.11', 'Update available', true],
  ])('required %s shows "%s" (dismissible: %s)', async (required, title, dismissible) => {
    server.setRequiredVersion(required);
    installShell((command) => (command === 'plugin:app|version' ? '1.0.10' : Promise.reject(new Error(`${command} is not available`))));
    await renderGate();
    expect(await screen.findByText(title)).toBeTruthy();
    expect(screen.getByTestId('version-notice').textContent).toContain(required);
    // No updater answers: the check ends idle and says the update is still being published.
    await screen.findByText('The update is still being published, please wait a moment');
    const later = screen.queryByRole('button', { name: 'Later' });
    expect(later !== null).toBe(dismissible);
    if (later) {
      act(() => later.click());
      expect(screen.queryByTestId('version-notice')).toBeNull();
    }
  });

  it.each([
    ['the same version', () => installShell(() => '1.0.10'), '1.0.10'],
    ['outside the shell', () => undefined, '9.0.0'],
    ['an unreachable server', () => {
      installShell(() => '1.0.10');
      server.fault({ path: '/health/version', status: 500, body: '<html></html>' });
    }, '9.0.0'],
  ])('shows nothing for %s', async (_name, setUp, required) => {
    server.setRequiredVersion(required);
    setUp();
    await renderGate();
    await waitFor(() => expect(server.requestsTo('/health/version').length + (window.__VELMAR__ ? 0 : 1)).toBeGreaterThan(0));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(screen.queryByTestId('version-notice')).toBeNull();
    expect(screen.getByText('app')).toBeTruthy();
  });
});

describe('update store', () => {
  beforeEach(() => vi.resetModules());

  it('reports download progress as fractions and ends ready', async () => {
    installShell(async (command) => {
      if (command === 'plugin:updater|check') return { available: true, version: '1.1.0', currentVersion: '1.0.10', body: 'Notes', date: null };
      if (command === 'plugin:updater|download_and_install') {
        const emit = listeners.get('updater://download-progress')!;
        emit({ event: 'Started', data: { contentLength: 200 } });
        emit({ event: 'Progress', data: { chunkLength: 50 } });
        seen.push(useUpdateStore.getState().progress);
        emit({ event: 'Progress', data: { chunkLength: 50 } });
        seen.push(useUpdateStore.getState().progress);
        return null;
      }
      throw new Error('unknown');
    });
    const seen: number[] = [];
    const { useUpdateStore } = await import('./updateStore');
    await useUpdateStore.getState().checkNow();
    expect(useUpdateStore.getState()).toMatchObject({ status: 'available', update: { version: '1.1.0', notes: 'Notes' } });
    await useUpdateStore.getState().install();
    expect(seen).toEqual([0.25, 0.5]);
    expect(useUpdateStore.getState().status).toBe('ready');
  });

  it('without an updater finds nothing and stays idle, and an install fails with its message', async () => {
    installShell(async (command) => Promise.reject(new Error(`${command} is not available in this shell`)));
    const { useUpdateStore } = await import('./updateStore');
    await useUpdateStore.getState().checkNow();
    expect(useUpdateStore.getState().status).toBe('idle');
    await useUpdateStore.getState().install();
    expect(useUpdateStore.getState()).toMatchObject({ status: 'error', error: 'No update available' });
  });
});
