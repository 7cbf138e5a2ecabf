import type { WebFont } from './presets';

// Base address of the public web-font service; a build setting.
const FONT_SERVICE_URL: string = import.meta.env.VITE_VELMAR_FONT_SERVICE_URL ?? 'https://fonts.googleapis.com';

export function webFontUrl(font: WebFont, base: string = FONT_SERVICE_URL): string {
  const familyParam = `${font.family.replace(/ /g, '+')}:wght@${font.weights.join(';')}`;
  return `${base.replace(/\/+$/, '')}/css2?family=${familyParam}&display=swap`;
}
