import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, describe, expect, it } from 'vitest';
import { applyTheme, listThemes, loadThemeFont } from './applyTheme';
import { webFontUrl } from './fontService';
import { THEME_PRESETS, findThemePreset, type ThemePreset } from './presets';
import { THEME_TOKEN_NAMES, TRANSLUCENT_TOKEN_NAMES } from './tokens';

type Rgba = [number, number, number, number];

function parseColour(text: string): Rgba {
  const hex = text.match(/^#([0-9a-f]{6})$/i);
  if (hex) {
    const n = parseInt(hex[1], 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255, 1];
  }
  const rgba = text.match(/^rgba?\(([^)]+)\)$/);
  if (rgba) {
    const [r, g, b, a = '1'] = rgba[1].split(',').map((part) => part.trim());
    return [Number(r), Number(g), Number(b), Number(a)];
  }
  throw new Error(`not a colour: ${text}`);
}

// The colours a background value paints: a plain colour, or every stop of a gradient.
function paintedColours(value: string): Rgba[] {
  if (value === 'transparent') return [[0, 0, 0, 0]];
  if (!value.includes('gradient')) return [parseColour(value)];
  return [...value.matchAll(/rgba?\([^)]+\)|#[0-9a-f]{6}/gi)].map((m) => parseColour(m[0]));
}

function over(top: Rgba, below: Rgba): Rgba {
  const a = top[3];
  return [0, 1, 2].map((i) => top[i] * a + below[i] * (1 - a)).concat(1) as Rgba;
}

function luminance([r, g, b]: Rgba): number {
  const channel = (c: number) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

function contrast(a: Rgba, b: Rgba): number {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// Worst contrast of a text token over a background token, across every backdrop the page may show behind it.
function worstContrast(preset: ThemePreset, text: string, background: string): number {
  const tokens = preset.tokens as Record<string, string>;
  const backdrops = (preset.backdrop ?? [tokens['--bg-page']]).flatMap(paintedColours);
  let worst = Infinity;
  for (const backdrop of backdrops) {
    const page = over(parseColour(tokens['--bg-page'] === 'transparent' ? 'rgba(0,0,0,0)' : tokens['--bg-page']), backdrop);
    for (const layer of paintedColours(tokens[background])) {
      const surface = over(layer, page);
      worst = Math.min(worst, contrast(over(parseColour(tokens[text]), surface), surface));
    }
  }
  return worst;
}

describe('theme presets', () => {
  it('lists the ten presets in picker order', () => {
    expect(listThemes().map((t) => t.name)).toEqual([
      'clean',
      'dark',
      'soft',
      'bold',
      'glass',
      'liquidGlass',
      'ledger',
      'paperTrail',
      'copperDesk',
      'sageMarket',
    ]);
  });

  it.each(THEME_PRESETS.map((p) => [p.name, p] as const))('%s sets every token and the translucent ones only when glassy', (name, preset) => {
    const set = Object.keys(preset.tokens);
    expect(set).toEqual(expect.arrayContaining([...THEME_TOKEN_NAMES]));
    const translucent = name === 'glass' || name === 'liquidGlass';
    for (const token of TRANSLUCENT_TOKEN_NAMES) expect(token in preset.tokens).toBe(translucent);
    expect(set.every((token) => (preset.tokens as Record<string, string>)[token].length > 0)).toBe(true);
  });

  it.each(THEME_PRESETS.map((p) => [p.name, p] as const))('%s keeps body text readable (contrast >= 4.5)', (_name, preset) => {
    const pairs: [string, string][] = [
      ['--text-primary', '--bg-page'],
      ['--text-primary', '--bg-base'],
      ['--text-primary', '--bg-elevated'],
      ['--text-primary', '--card-bg'],
      ['--text-primary', '--bg-subtle'],
      ['--text-secondary', '--bg-base'],
      ['--text-secondary', '--card-bg'],
      ['--input-text', '--input-bg'],
      ['--sidebar-text', '--sidebar-bg'],
      ['--sidebar-text', '--sidebar-item-hover-bg'],
      ['--sidebar-text-active', '--sidebar-item-active-bg'],
      ['--primary-text', '--primary-subtle'],
      ['--success-text', '--success-subtle'],
      ['--warning-text', '--warning-subtle'],
      ['--error-text', '--error-subtle'],
    ];
    for (const [text, background] of pairs) {
      const ratio = worstContrast(preset, text, background);
      expect(ratio, `${text} on ${background}`).toBeGreaterThanOrEqual(4.5);
    }
  });

  it('bold has a black sidebar and no radius above 2px', () => {
    const tokens = findThemePreset('bold')!.tokens as Record<string, string>;
    expect(tokens['--sidebar-bg']).toBe('#000000');
    const radii = Object.entries(tokens).filter(([name]) => name.includes('radius'));
    expect(radii.length).toBeGreaterThan(6);
    for (const [, value] of radii) expect(parseFloat(value)).toBeLessThanOrEqual(2);
  });

  it('the style sheet defaults equal the clean preset', () => {
    const css = readFileSync(join(process.cwd(), 'web/app/theme/theme.css'), 'utf8');
    const block = css.slice(css.indexOf(':root {'), css.indexOf('}', css.indexOf(':root {')));
    const declared = Object.fromEntries(
      [...block.matchAll(/^\s*(--[\w-]+):\s*(.+);$/gm)].map((m) => [m[1], m[2].trim()]),
    );
    const clean = findThemePreset('clean')!.tokens as Record<string, string>;
    for (const token of THEME_TOKEN_NAMES) {
      if (token === '--bg-primary' || token === '--badge-radius') expect(declared[token]).toBeUndefined();
      else expect(declared[token], token).toBe(clean[token]);
    }
  });
});

describe('applyTheme and loadThemeFont', () => {
  const fontLinks = () => [...document.head.querySelectorAll('link[data-velmar-font]')] as HTMLLinkElement[];

  beforeEach(() => {
    document.documentElement.removeAttribute('style');
    fontLinks().forEach((l) => l.remove());
    loadThemeFont('about:blank#reset');
    fontLinks().forEach((l) => l.remove());
  });

  it('falls back to clean for an unknown name', () => {
    applyTheme('no-such-theme');
    expect(document.documentElement.getAttribute('data-theme')).toBe('clean');
    expect(document.documentElement.style.getPropertyValue('--primary')).toBe('#3b82f6');
  });

  it('builds the web-font address of the dark preset', () => {
    expect(webFontUrl(findThemePreset('dark')!.font!, 'https://fonts.example.test/')).toBe(
      'https://fonts.example.test/css2?family=IBM+Plex+Sans:wght@400;500;600;700&display=swap',
    );
  });

  it('keeps at most one font link and links each new font once', () => {
    const created: string[] = [];
    const observer = new MutationObserver((records) => {
      for (const r of records) r.addedNodes.forEach((n) => created.push((n as HTMLLinkElement).href));
    });
    observer.observe(document.head, { childList: true });
    const counts: number[] = [];
    for (const name of ['dark', 'ledger', 'dark', 'dark']) {
      applyTheme(name);
      counts.push(fontLinks().length);
    }
    return Promise.resolve().then(() => {
      observer.disconnect();
      expect(counts).toEqual([1, 1, 1, 1]);
      expect(created.map((href) => href.match(/family=([^:]+)/)![1])).toEqual(['IBM+Plex+Sans', 'Roboto+Condensed', 'IBM+Plex+Sans']);
    });
  });

  it('leaves the last font linked when the new preset has none', () => {
    applyTheme('dark');
    applyTheme('clean');
    expect(fontLinks()).toHaveLength(1);
    expect(fontLinks()[0].href).toContain('IBM+Plex+Sans');
    expect(document.documentElement.style.getPropertyValue('--font-sans')).toMatch(/^Inter/);
  });

  it('removes tokens the new preset does not set', () => {
    applyTheme('glass');
    expect(document.documentElement.style.getPropertyValue('--header-shadow')).not.toBe('');
    applyTheme('clean');
    for (const token of TRANSLUCENT_TOKEN_NAMES) expect(document.documentElement.style.getPropertyValue(token)).toBe('');
    expect(document.documentElement.getAttribute('data-theme')).toBe('clean');
  });
});
