// Puts the product-analytics loader into the page head when the build has a project key; without one the page
// carries no analytics script at all. Inside the desktop shell (its page script defines __VELMAR__ before any
// page script runs) the loader is never fetched.
import type { Plugin } from 'vite';

const MARKER = /\n\s*<!--analytics-->/;
export const DEFAULT_ANALYTICS_HOST = 'https://cdn.amplitude.com';

export interface AnalyticsSettings {
  key?: string;
  host?: string;
}

export function analyticsHeadTags({ key, host = DEFAULT_ANALYTICS_HOST }: AnalyticsSettings): string {
  if (!key) return '';
  if (!/^[0-9a-f]{32}$/i.test(key)) throw new Error('VITE_VELMAR_ANALYTICS_KEY must be 32 hexadecimal digits');
  const origin = new URL(host).origin;
  if (!origin.startsWith('https://')) throw new Error('VITE_VELMAR_ANALYTICS_HOST must be an https address');
  const loader = `${origin}/script/${key}.js`;
  return [
    `<script>if (!window.__VELMAR__) document.write('<script src="${loader}"><\\/script>');</script>`,
    '<script>',
    '  if (window.amplitude && window.sessionReplay) {',
    '    window.amplitude.add(window.sessionReplay.plugin({ sampleRate: 1 }));',
    `    window.amplitude.init('${key}', { fetchRemoteConfig: true, autocapture: true });`,
    '  }',
    '</script>',
  ].join('\n    ');
}

export function analyticsHeadPlugin(settings: AnalyticsSettings): Plugin {
  const tags = analyticsHeadTags(settings);
  return {
    name: 'velmar-analytics-head',
    transformIndexHtml: {
      order: 'pre',
      handler: (html) => html.replace(MARKER, tags ? `\n    ${tags}` : ''),
    },
  };
}
