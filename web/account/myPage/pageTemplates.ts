import type { Locale } from '@/i18n';
import { isHexColor } from './pageForm';

// A text the server gives as it is or in both interface languages.
export type LocalizedText = string | { en?: string; ru?: string };

export type TemplatePropertyType = 'boolean' | 'textarea' | 'select' | 'color' | 'number' | 'url' | 'text';

export interface TemplateProperty {
  key: string;
  type: TemplatePropertyType | string;
  label: LocalizedText;
  placeholder?: LocalizedText;
  default?: unknown;
  required?: boolean;
  options?: { value: string; label: LocalizedText }[];
  min?: number;
  max?: number;
}

export interface PageTemplate {
  key: string;
  label: LocalizedText;
  previewBg: string;
  previewFont: string;
  previewImageUrl: string | null;
  source: string;
  properties: TemplateProperty[];
}

export const BUILTIN_PAGE_TEMPLATES: readonly PageTemplate[] = [
  { key: 'storefront', label: 'Storefront', previewBg: '#f7f5f1', previewFont: "'Segoe UI', sans-serif", previewImageUrl: null, source: 'builtin', properties: [] },
];

export function localizedText(text: LocalizedText | undefined, locale: Locale): string {
  if (typeof text === 'string') return text;
  if (!text) return '';
  const [first, second] = locale === 'ru' ? [text.ru, text.en] : [text.en, text.ru];
  return first || second || '';
}

type Loose = Record<string, unknown>;

function serverTemplate(entry: Loose): PageTemplate {
  return {
    key: entry.key as string,
    label: (entry.label as LocalizedText | undefined) ?? (entry.key as string),
    previewBg: typeof entry.previewBg === 'string' ? entry.previewBg : '#ffffff',
    previewFont: typeof entry.previewFont === 'string' ? entry.previewFont : '-apple-system, sans-serif',
    previewImageUrl: typeof entry.previewImageUrl === 'string' ? entry.previewImageUrl : null,
    source: typeof entry.source === 'string' ? entry.source : 'custom',
    properties: Array.isArray(entry.properties) ? (entry.properties.filter((p) => typeof p === 'object' && p !== null && typeof (p as Loose).key === 'string') as TemplateProperty[]) : [],
  };
}

// The built-in templates, each server template with a key (replacing a built-in one of that key in its place),
// and a placeholder for a stored key that neither knows.
export function mergeTemplates(server: unknown, currentKey: string): PageTemplate[] {
  const merged = [...BUILTIN_PAGE_TEMPLATES];
  const entries = Array.isArray(server) ? server : [];
  for (const entry of entries) {
    if (typeof entry !== 'object' || entry === null || typeof (entry as Loose).key !== 'string' || (entry as Loose).key === '') continue;
    const template = serverTemplate(entry as Loose);
    const at = merged.findIndex((known) => known.key === template.key);
    if (at >= 0) merged[at] = template;
    else merged.push(template);
  }
  if (currentKey && !merged.some((template) => template.key === currentKey)) {
    merged.push({ key: currentKey, label: { en: currentKey, ru: currentKey }, previewBg: '#ffffff', previewFont: '-apple-system, sans-serif', previewImageUrl: null, source: 'custom', properties: [] });
  }
  return merged;
}

// A property's value as the editor shows it: stored, else its default, else false or the empty text.
export function propertyValue(property: TemplateProperty, values: Readonly<Record<string, unknown>>): unknown {
  const stored = values[property.key];
  if (stored !== undefined) return stored;
  if (property.default !== undefined) return property.default;
  return property.type === 'boolean' ? false : '';
}

// The colour a colour property's input shows while no valid colour is stored: the scheme's surface.
export function shownPropertyColor(key: string, stored: unknown): string {
  if (isHexColor(stored)) return stored;
  return key === 'backgroundColor' ? '#f4f1eb' : '#fffdfa';
}

export function paletteButtonLabel(locale: Locale): string {
  return locale === 'ru' ? 'Из палитры' : 'Use palette';
}
