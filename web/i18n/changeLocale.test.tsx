import { act, renderHook, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

// Each case starts from a fresh page: only Russian and English in memory.
async function freshPage(storedLocale?: string) {
  vi.resetModules();
  localStorage.clear();
  if (storedLocale) localStorage.setItem('velmar-ui', JSON.stringify({ state: { locale: storedLocale }, version: 0 }));
  const registry = await import('./registry');
  const { startDictionaryLoading } = await import('./startDictionaryLoading');
  const { changeLocale } = await import('@/app/stores/changeLocale');
  const { useTranslate } = await import('./useTranslate');
  const { useUiStore } = await import('@/app/stores/useUiStore');
  return { ...registry, changeLocale, startDictionaryLoading, useTranslate, useUiStore };
}

describe('languages other than Russian and English', { timeout: 30_000 }, () => {
  beforeEach(() => vi.restoreAllMocks());

  it('are not in memory until chosen; changeLocale applies the language only once its texts are there', async () => {
    const page = await freshPage();
    expect(Object.keys(page.DICTIONARIES.es)).toHaveLength(0);
    expect(Object.keys(page.DICTIONARIES.ru).length).toBeGreaterThan(2000);

    const change = page.changeLocale('es');
    expect(page.useUiStore.getState().locale).toBe('ru');
    await change;
    expect(page.useUiStore.getState().locale).toBe('es');
    expect(page.DICTIONARIES.es['nav.products']).toBe('Productos');
  });

  it('a stored language is loaded before the first render', async () => {
    const page = await freshPage('kk');
    await page.startDictionaryLoading();
    const { result } = renderHook(() => page.useTranslate());
    expect(result.current('nav.products')).toBe(page.DICTIONARIES.kk['nav.products']);
  });

  it('a language set directly is loaded afterwards and the screen follows', async () => {
    const page = await freshPage();
    await page.startDictionaryLoading();
    const { result } = renderHook(() => page.useTranslate());
    act(() => page.useUiStore.getState().setLocale('tr'));
    await waitFor(() => expect(result.current('nav.products')).toBe(page.DICTIONARIES.tr['nav.products']), {
      timeout: 15_000,
    });
    expect(result.current('nav.products')).not.toBe(page.DICTIONARIES.en['nav.products']);
  });

  it('a language asked for twice, at once or later, is loaded once', async () => {
    const page = await freshPage();
    await Promise.all([page.loadDictionary('uz'), page.loadDictionary('uz')]);
    const texts = { ...page.DICTIONARIES.uz };
    await page.loadDictionary('uz');
    expect(page.DICTIONARIES.uz).toEqual(texts);
    expect(page.useLoadedLocales.getState().loaded.filter((l) => l === 'uz')).toHaveLength(1);
  });
});
