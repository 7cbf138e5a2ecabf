import { act, render, renderHook, waitFor } from '@testing-library/react';
import { Suspense } from 'react';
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
  const { lazyWithTexts } = await import('./lazyWithTexts');
  return { ...registry, changeLocale, startDictionaryLoading, useTranslate, useUiStore, lazyWithTexts };
}

describe('languages other than Russian and English', { timeout: 30_000 }, () => {
  beforeEach(() => vi.restoreAllMocks());

  it('are not in memory until chosen; changeLocale applies the language only once its texts are there', async () => {
    const page = await freshPage();
    expect(Object.keys(page.DICTIONARIES.es)).toHaveLength(0);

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

// A text of a screen the first page does not show, which Kazakh lacks (it falls back to Russian).
const KEY = 'pos.error.notANumber';

describe('Russian beyond the first page', { timeout: 30_000 }, () => {
  it('the first page holds its own texts only; the rest comes whole with loadDictionary', async () => {
    const page = await freshPage();
    expect(page.DICTIONARIES.ru['nav.products']).toBe('Товары');
    expect(page.DICTIONARIES.ru['dashboard.title']).toBe('Добро пожаловать');
    expect(page.DICTIONARIES.ru[KEY]).toBeUndefined();
    await page.loadDictionary('ru');
    expect(page.DICTIONARIES.ru[KEY]).toBeDefined();
    expect(Object.keys(page.DICTIONARIES.ru).length).toBeGreaterThan(2000);
  });

  it.each([
    ['ru', 'ru'],
    ['en', 'en'],
    ['kk', 'ru'],
  ] as const)('"%s": a screen loaded through lazyWithTexts has its texts on its first render (those of "%s"), never a key', async (locale, from) => {
    const page = await freshPage(locale);
    await page.startDictionaryLoading();
    const firstRenders: string[] = [];
    const Screen = page.lazyWithTexts(async () => ({
      default: function Screen() {
        const text = page.useTranslate()(KEY);
        firstRenders.push(text);
        return <h1>{text}</h1>;
      },
    }));
    const view = render(
      <Suspense fallback={<p>loading</p>}>
        <Screen />
      </Suspense>,
    );
    await view.findByRole('heading');
    view.unmount();
    expect(page.DICTIONARIES.kk[KEY]).toBeUndefined();
    expect(firstRenders[0]).toBe(page.DICTIONARIES[from][KEY]);
    expect(firstRenders[0]).not.toBe(KEY);
    // English carries every key, so a screen in English needs no Russian beyond the first page.
    expect(page.useLoadedLocales.getState().loaded.includes('ru')).toBe(locale !== 'en');
  });
});
