import { afterEach, describe, expect, it } from 'vitest';
import { getServerOrigin, getServerUrl, SERVER_URL_STORAGE_KEY } from './serverUrl';
import { syncChannelUrl } from '@/account/sync/channel';

afterEach(() => localStorage.removeItem(SERVER_URL_STORAGE_KEY));

describe('server addresses', () => {
  it.each([
    ['https://sync.example.test/api/v1', 'https://sync.example.test', 'https://sync.example.test/sync'],
    ['https://sync.example.test/api/v1/', 'https://sync.example.test', 'https://sync.example.test/sync'],
    ['http://127.0.0.1:4000', 'http://127.0.0.1:4000', 'http://127.0.0.1:4000/sync'],
    ['http://127.0.0.1:4000//', 'http://127.0.0.1:4000//', 'http://127.0.0.1:4000/sync'],
  ])('base %s has origin %s and channel %s', (base, origin, channel) => {
    localStorage.setItem(SERVER_URL_STORAGE_KEY, base);
    expect(getServerUrl()).toBe(base);
    expect(getServerOrigin()).toBe(origin);
    expect(syncChannelUrl()).toBe(channel);
  });

  it('reads a changed entry at once', () => {
    localStorage.setItem(SERVER_URL_STORAGE_KEY, 'http://a.test/api/v1');
    expect(getServerUrl()).toBe('http://a.test/api/v1');
    localStorage.setItem(SERVER_URL_STORAGE_KEY, 'http://b.test/api/v1');
    expect(getServerUrl()).toBe('http://b.test/api/v1');
  });
});
