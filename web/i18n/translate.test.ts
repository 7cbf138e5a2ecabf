import { describe, expect, it, vi } from 'vitest';
import { renderHook, act } from '@testing-library/react';

vi.mock('./registry', () => ({
  DICTIONARIES: {
    ru: { 'a.onlyRu': 'только ру', 'a.all': 'все', 'a.empty': 'не пусто' },
    en: { 'a.all': 'all en', 'a.enRu': 'en text', 'a.empty': 'not empty' },
    kk: { 'a.all': 'бәрі', 'a.empty': '' },
  },
  useLoadedLocales: (pick: (state: { loaded: string[] }) => unknown) => pick({ loaded: ['ru', 'en', 'kk'] }),
}));

const { lookup, translate, fillPlaceholders } = await import('./translate');
const { useTranslate } = await import('./useTranslate');
const { useUiStore } = await import('@/app/stores/useUiStore');

describe('lookup order', () => {
  it.each([
    ['the chosen language first', 'kk', 'a.all', undefined, 'бәрі'],
    ['English for a key the language lacks', 'kk', 'a.enRu', undefined, 'en text'],
    ['Russian for a key only Russian has', 'kk', 'a.onlyRu', undefined, 'только ру'],
    ['the default text for a key no dictionary has', 'kk', 'a.none', 'Ожидает', 'Ожидает'],
    ['the key itself without a default', 'de', 'a.none', undefined, 'a.none'],
    ['an empty text when the dictionary holds one', 'kk', 'a.empty', 'x', ''],
  ])('%s', (_name, locale, key, fallback, expected) => {
    expect(lookup(locale as 'kk', key, fallback)).toBe(expected);
  });

  it('translate reads the language at the call; useTranslate follows a change', () => {
    useUiStore.setState({ locale: 'en' });
    expect(translate('a.all')).toBe('all en');
    const { result } = renderHook(() => useTranslate());
    expect(result.current('a.all')).toBe('all en');
    act(() => useUiStore.getState().setLocale('kk'));
    expect(result.current('a.all')).toBe('бәрі');
  });
});

describe('fillPlaceholders', () => {
  it.each([
    ['fills named values', 'Ошибка: {error}', { error: 'нет сети' }, 'Ошибка: нет сети'],
    ['inserts "$&" and "{x}" as typed', '{name} ({plate})', { name: 'A$&B', plate: '{plate}' }, 'A$&B ({plate})'],
    ['leaves unknown placeholders visible', '{count} of {total}', { count: 3 }, '3 of {total}'],
  ])('%s', (_name, text, values, expected) => {
    expect(fillPlaceholders(text, values)).toBe(expected);
  });
});
