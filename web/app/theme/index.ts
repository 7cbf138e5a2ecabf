export { applyTheme, loadThemeFont, listThemes, type ThemeListEntry } from './applyTheme';
export { THEME_PRESETS, THEME_NAMES, DEFAULT_THEME, findThemePreset, type ThemeName, type ThemePreset } from './presets';
export { systemPrefersDark, systemThemeName, watchSystemTheme } from './systemTheme';
export { THEME_TOKEN_NAMES, TRANSLUCENT_TOKEN_NAMES, type ThemeTokens } from './tokens';
