import { webFontUrl } from './fontService';
import { DEFAULT_THEME, THEME_PRESETS, findThemePreset, type ThemePreset } from './presets';
import { TRANSLUCENT_TOKEN_NAMES, THEME_TOKEN_NAMES } from './tokens';

const FONT_LINK_ATTRIBUTE = 'data-velmar-font';
let loadedFontUrl: string | null = null;

// Every token any preset may set; applying a preset clears the ones it leaves out.
const ALL_TOKEN_NAMES = [...THEME_TOKEN_NAMES, ...TRANSLUCENT_TOKEN_NAMES];

export function applyTheme(name: string): ThemePreset {
  const preset = findThemePreset(name) ?? findThemePreset(DEFAULT_THEME)!;
  const root = document.documentElement;
  const tokens = preset.tokens as Record<string, string | undefined>;
  for (const token of ALL_TOKEN_NAMES) {
    const value = tokens[token];
    if (value === undefined) root.style.removeProperty(token);
    else root.style.setProperty(token, value);
  }
  root.setAttribute('data-theme', preset.name);
  if (preset.font) loadThemeFont(webFontUrl(preset.font));
  return preset;
}

// At most one web-font stylesheet is linked at a time.
export function loadThemeFont(url: string): void {
  if (url === loadedFontUrl) return;
  document.head.querySelectorAll(`link[${FONT_LINK_ATTRIBUTE}]`).forEach((link) => link.remove());
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = url;
  link.setAttribute(FONT_LINK_ATTRIBUTE, '1');
  document.head.appendChild(link);
  loadedFontUrl = url;
}

export interface ThemeListEntry {
  name: string;
  label: string;
  description: string;
  preview: readonly [string, string, string];
}

export function listThemes(): ThemeListEntry[] {
  return THEME_PRESETS.map(({ name, label, description, preview }) => ({ name, label, description, preview }));
}
