// Web storage lives in the application-data folder and survives a restart of the shell.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { ShellDriver, shellPids, stopShell } from '../support/shellDriver';

let driver: ShellDriver;

beforeAll(async () => {
  driver = await ShellDriver.start();
});

afterAll(() => stopShell(driver));

const writeIndexedDb = `const done = arguments[0];
  const open = indexedDB.open('velmar-test', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('kv');
  open.onsuccess = () => {
    const tx = open.result.transaction('kv', 'readwrite');
    tx.objectStore('kv').put('kept', 'key');
    tx.oncomplete = () => { open.result.close(); done(true); };
    tx.onerror = () => done(String(tx.error));
  };
  open.onerror = () => done(String(open.error));`;

const readIndexedDb = `const done = arguments[0];
  const open = indexedDB.open('velmar-test', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('kv');
  open.onsuccess = () => {
    const get = open.result.transaction('kv').objectStore('kv').get('key');
    get.onsuccess = () => done(get.result ?? null);
    get.onerror = () => done(String(get.error));
  };`;

it('keeps local storage and IndexedDB across a restart', async () => {
  const first = await driver.newSession();
  await first.execute(`localStorage.setItem('velmar-test', JSON.stringify({ state: { n: 42 }, version: 0 }))`);
  expect(await first.executeAsync(writeIndexedDb)).toBe(true);
  const firstProcess = shellPids();
  await first.close();

  const second = await driver.newSession();
  try {
    expect(shellPids()).toHaveLength(1);
    expect(shellPids()).not.toEqual(firstProcess);
    expect(await second.execute(`return localStorage.getItem('velmar-test')`)).toBe(
      JSON.stringify({ state: { n: 42 }, version: 0 }),
    );
    expect(await second.executeAsync(readIndexedDb)).toBe('kept');
  } finally {
    await second.close();
  }
  expect(existsSync(join(driver.profile.dataHome, 'com.corvanlab.velmar', 'webview'))).toBe(true);
});
