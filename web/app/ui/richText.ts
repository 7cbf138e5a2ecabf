import DOMPurify from 'dompurify';

export const ALLOWED_LINK_PROTOCOLS = ['http', 'https', 'mailto', 'tel'] as const;

const ALLOWED_URI = /^(?:https?:|mailto:|tel:|#|\/(?!\/))/i;
const HAS_SCHEME = /^[a-z][a-z0-9+.-]*:/i;

// A typed link target: "https://" is added when the text names no protocol; other protocols give null.
export function normalizeLinkHref(text: string): string | null {
  const href = text.trim();
  if (!href) return null;
  if (!HAS_SCHEME.test(href)) return `https://${href.replace(/^\/+/, '')}`;
  return isAllowedLinkHref(href) ? href : null;
}

export function isAllowedLinkHref(href: string): boolean {
  const match = href.trim().match(/^([a-z][a-z0-9+.-]*):/i);
  return match !== null && (ALLOWED_LINK_PROTOCOLS as readonly string[]).includes(match[1].toLowerCase());
}

const RICH_TAGS = ['p', 'br', 'h1', 'h2', 'h3', 'h4', 'strong', 'b', 'em', 'i', 'a', 'ul', 'ol', 'li', 'blockquote', 's', 'u', 'code'];

let hookInstalled = false;
function installLinkHook(): void {
  if (hookInstalled) return;
  hookInstalled = true;
  DOMPurify.addHook('afterSanitizeAttributes', (node) => {
    if (node.tagName !== 'A') return;
    const href = node.getAttribute('href') ?? '';
    if (!isAllowedLinkHref(href)) {
      node.removeAttribute('href');
      return;
    }
    if (/^https?:/i.test(href)) {
      node.setAttribute('target', '_blank');
      node.setAttribute('rel', 'noopener noreferrer');
    } else {
      node.removeAttribute('target');
    }
  });
}

// Only the tags the editor produces, and links only to http, https, mailto and tel.
export function sanitizeRichHtml(html: string): string {
  installLinkHook();
  return DOMPurify.sanitize(html, {
    ALLOWED_TAGS: RICH_TAGS,
    ALLOWED_ATTR: ['href', 'target', 'rel'],
    ALLOWED_URI_REGEXP: ALLOWED_URI,
  });
}
