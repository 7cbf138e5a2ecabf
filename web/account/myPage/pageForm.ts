import { sanitizeRichHtml } from '@/app/ui/richText';
import { parseTypedNumber } from '@/i18n';

export type MainView = 'page' | 'shop';

export interface HoursRow {
  day: string;
  open: string;
  close: string;
}

// The editing record of the public page.
export interface PageForm {
  slug: string;
  published: boolean;
  mainView: MainView;
  displayName: string;
  about: string;
  seoDescription: string;
  logoUrl: string | null;
  coverUrl: string | null;
  phone: string;
  whatsapp: string;
  instagram: string;
  telegram: string;
  website: string;
  address: string;
  hours: HoursRow[];
  gallery: unknown[];
  template: string;
  colorScheme: string;
  fontPairing: string;
  accent: string;
  deliveryInfo: string;
  minOrder: string;
  requireAddress: boolean;
  custom: Record<string, unknown>;
}

export const EMPTY_PAGE_FORM: Readonly<PageForm> = {
  slug: '',
  published: false,
  mainView: 'page',
  displayName: '',
  about: '',
  seoDescription: '',
  logoUrl: null,
  coverUrl: null,
  phone: '',
  whatsapp: '',
  instagram: '',
  telegram: '',
  website: '',
  address: '',
  hours: [],
  gallery: [],
  template: 'storefront',
  colorScheme: 'sand',
  fontPairing: 'friendly',
  accent: '#f59e0b',
  deliveryInfo: '',
  minOrder: '',
  requireAddress: false,
  custom: {},
};

export const PAGE_WEEKDAYS = ['Пн', 'Вт', 'Ср', 'Чт', 'Пт', 'Сб', 'Вс'] as const;
export const NEW_HOURS_ROW: Readonly<HoursRow> = { day: 'Пн', open: '09:00', close: '18:00' };
export const LOGO_LIMIT_BYTES = 300 * 1024;
export const COVER_LIMIT_BYTES = 800 * 1024;
export const SEO_DESCRIPTION_MAX = 300;

const HEX_COLOR = /^#[0-9a-f]{6}$/i;

export function isHexColor(value: unknown): value is string {
  return typeof value === 'string' && HEX_COLOR.test(value);
}

type Loose = Record<string, unknown>;

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');
const objectOf = (value: unknown): Loose => (typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Loose) : {});
const imageOf = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);

function hoursOf(value: unknown): HoursRow[] {
  if (!Array.isArray(value)) return [];
  return value.map((row) => {
    const entry = objectOf(row);
    return { day: textOf(entry.day), open: textOf(entry.open), close: textOf(entry.close) };
  });
}

// A page as the server keeps it, made into the editing record. Rich text from the server is sanitised here,
// before the editor shows it.
export function pageToForm(page: unknown, suggestedSlug?: string | null): PageForm {
  if (typeof page !== 'object' || page === null) return { ...EMPTY_PAGE_FORM, slug: textOf(suggestedSlug) };
  const p = page as Loose;
  const theme = objectOf(p.theme);
  const shop = objectOf(p.shopSettings);
  const minOrder = shop.minOrder;
  return {
    slug: textOf(p.slug),
    published: p.published === true,
    mainView: p.mainView === 'shop' ? 'shop' : 'page',
    displayName: textOf(p.displayName),
    about: sanitizeRichHtml(textOf(p.about)),
    seoDescription: textOf(p.seoDescription),
    logoUrl: imageOf(p.logoUrl),
    coverUrl: imageOf(p.coverUrl),
    phone: textOf(p.phone),
    whatsapp: textOf(p.whatsapp),
    instagram: textOf(p.instagram),
    telegram: textOf(p.telegram),
    website: textOf(p.website),
    address: textOf(p.address),
    hours: hoursOf(p.hours),
    gallery: Array.isArray(p.gallery) ? p.gallery : [],
    template: textOf(theme.template) || EMPTY_PAGE_FORM.template,
    colorScheme: textOf(theme.colorScheme) || EMPTY_PAGE_FORM.colorScheme,
    fontPairing: textOf(theme.fontPairing) || EMPTY_PAGE_FORM.fontPairing,
    accent: isHexColor(theme.accent) ? theme.accent : EMPTY_PAGE_FORM.accent,
    deliveryInfo: textOf(shop.deliveryInfo),
    minOrder: typeof minOrder === 'number' || typeof minOrder === 'string' ? String(minOrder) : '',
    requireAddress: shop.requireAddress === true,
    custom: { ...objectOf(theme.custom) },
  };
}

// Sanitised rich text, empty when nothing but empty paragraphs is left.
function richTextToSend(html: string): string {
  const clean = sanitizeRichHtml(html).trim();
  return /^(?:<p>(?:<br>)?<\/p>\s*)*$/.test(clean) ? '' : clean;
}

const handleOf = (value: string): string => value.trim().replace(/^@/, '');

function withText(body: Loose, key: string, value: string): void {
  if (value !== '') body[key] = value;
}

function minOrderOf(text: string): number | undefined {
  const value = parseTypedNumber(text) ?? Number.NaN;
  return Number.isFinite(value) && value > 0 ? value : undefined;
}

// The body of the page's PUT: trimmed texts, empty ones left out.
export function pageSaveBody(form: PageForm, publicModules: readonly string[]): Loose {
  const body: Loose = { slug: form.slug.trim().toLowerCase(), published: form.published, mainView: form.mainView };
  withText(body, 'displayName', form.displayName.trim());
  withText(body, 'about', richTextToSend(form.about));
  withText(body, 'seoDescription', form.seoDescription.trim());
  withText(body, 'phone', form.phone.trim());
  withText(body, 'whatsapp', form.whatsapp.trim());
  withText(body, 'instagram', handleOf(form.instagram));
  withText(body, 'telegram', handleOf(form.telegram));
  withText(body, 'website', form.website.trim());
  withText(body, 'address', form.address.trim());
  if (form.logoUrl !== null) body.logoUrl = form.logoUrl;
  if (form.coverUrl !== null) body.coverUrl = form.coverUrl;
  body.hours = form.hours.filter((row) => row.day && row.open && row.close);
  body.gallery = form.gallery;
  body.theme = { template: form.template, colorScheme: form.colorScheme, fontPairing: form.fontPairing, accent: form.accent, custom: form.custom };
  const shopSettings: Loose = {};
  withText(shopSettings, 'deliveryInfo', form.deliveryInfo.trim());
  const minOrder = minOrderOf(form.minOrder);
  if (minOrder !== undefined) shopSettings.minOrder = minOrder;
  shopSettings.requireAddress = form.requireAddress;
  body.shopSettings = shopSettings;
  body.publicModules = [...publicModules];
  return body;
}
