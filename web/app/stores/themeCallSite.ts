// Until the theme presets land, applying a theme only names it on the root element.
// TODO(ui): replace with the theme module's applyTheme.
export function applyTheme(name: string): void {
  document.documentElement.dataset.theme = name;
}

export function systemPrefersDark(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-color-scheme: dark)').matches;
}
