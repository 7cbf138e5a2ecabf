// What the server sends for the dashboard, read defensively: anything malformed is left out, and links are
// kept only as http(s) addresses.
import type { AdminWarning, FeaturedItem, NewsItem, TeamMember } from '../types';
import { webAddress } from './safeLink';

export const EMPTY_ADMIN_WARNING: AdminWarning = { active: false, show: false, type: 'warning', title: '', message: null, updatedAt: '' };

type Loose = Record<string, unknown>;
const isObject = (value: unknown): value is Loose => typeof value === 'object' && value !== null;
const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');
const optional = (value: unknown): string | undefined => (typeof value === 'string' && value !== '' ? value : undefined);

export function toAdminWarning(value: unknown): AdminWarning {
  if (!isObject(value)) return EMPTY_ADMIN_WARNING;
  return {
    active: value.active === true,
    show: value.show === true,
    type: text(value.type) || 'warning',
    title: text(value.title),
    message: typeof value.message === 'string' ? value.message : null,
    updatedAt: text(value.updatedAt),
  };
}

export function warningVisible(warning: AdminWarning): boolean {
  return warning.active && warning.show && (warning.message ?? '').trim() !== '';
}

// "warning", "error" or "message"; anything else shows as a warning.
export function warningTone(type: string): 'warning' | 'error' | 'message' {
  return type === 'error' || type === 'message' ? type : 'warning';
}

function listOf(value: unknown): Loose[] {
  return Array.isArray(value) ? value.filter(isObject) : [];
}

export function toNewsItems(value: unknown): NewsItem[] {
  return listOf(value)
    .filter((item) => text(item.id) !== '' && text(item.title) !== '')
    .map((item) => ({ id: text(item.id), title: text(item.title), body: text(item.body), imageUrl: webAddress(optional(item.imageUrl)) ?? undefined, publishedAt: text(item.publishedAt) }));
}

export function toFeaturedItems(value: unknown): FeaturedItem[] {
  return listOf(value).flatMap((item) => {
    const imageUrl = webAddress(optional(item.imageUrl));
    if (text(item.id) === '' || !imageUrl) return [];
    return [{ id: text(item.id), title: text(item.title), subtitle: optional(item.subtitle), imageUrl, linkUrl: webAddress(optional(item.linkUrl)) ?? undefined }];
  });
}

export function toTeamMembers(value: unknown): TeamMember[] {
  return listOf(value).map((item) => ({ id: text(item.id), isActive: item.isActive !== false, isSelf: item.isSelf === true }));
}
