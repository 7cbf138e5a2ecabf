// The page's Content-Security-Policy, written into the built page as a meta tag (the shell also serves it as a
// header). Scripts come only from our own origin, the page's own inline scripts by their hashes and the analytics
// host when the build has an analytics key (WebAssembly compiles without general eval); connections go to our
// origin, the configured sync server, a sync server on this machine (development and tests), the configured font
// service and the analytics service.
import { createHash } from 'node:crypto';
import type { Plugin } from 'vite';
import { DEFAULT_ANALYTICS_HOST, type AnalyticsSettings } from './analyticsHeadPlugin';

export interface PolicySettings {
  serverUrl: string;
  fontServiceUrl: string;
  analytics?: AnalyticsSettings;
  inlineScripts?: string[];
}

// The defaults of the front end's build settings (web/account/api/serverUrl.ts, web/app/theme/fontService.ts).
export const defaultPolicySettings: PolicySettings = {
  serverUrl: 'https://sync.velmar.app/api/v1',
  fontServiceUrl: 'https://fonts.googleapis.com',
};

const loopback = ['http://127.0.0.1:*', 'ws://127.0.0.1:*', 'http://localhost:*', 'ws://localhost:*'];

// The origin, and the WebSocket origin the real-time channel uses beside it.
function withSocketOrigin(url: string): string[] {
  const origin = new URL(url).origin;
  return [origin, origin.replace(/^http/, 'ws')];
}

// Google's style sheets load their font files from its second host.
function fontFileHosts(fontServiceUrl: string): string[] {
  const origin = new URL(fontServiceUrl).origin;
  return origin === 'https://fonts.googleapis.com' ? [origin, 'https://fonts.gstatic.com'] : [origin];
}

// The analytics script's host, and the hosts its reports and replays go to.
function analyticsHosts({ key, host = DEFAULT_ANALYTICS_HOST }: AnalyticsSettings = {}): { script: string[]; connect: string[] } {
  if (!key) return { script: [], connect: [] };
  const origin = new URL(host).origin;
  return { script: [origin], connect: origin.endsWith('.amplitude.com') ? [origin, 'https://*.amplitude.com'] : [origin] };
}

const scriptHash = (script: string) => `'sha256-${createHash('sha256').update(script).digest('base64')}'`;

export function contentSecurityPolicy({ serverUrl, fontServiceUrl, analytics, inlineScripts = [] }: PolicySettings): string {
  const fontService = new URL(fontServiceUrl).origin;
  const analyticsService = analyticsHosts(analytics);
  const directives: Record<string, string[]> = {
    'default-src': ["'self'"],
    'script-src': ["'self'", "'wasm-unsafe-eval'", ...inlineScripts.map(scriptHash), ...analyticsService.script],
    'worker-src': ["'self'", 'blob:'],
    'connect-src': ["'self'", ...withSocketOrigin(serverUrl), ...loopback, fontService, ...analyticsService.connect],
    // Components set style attributes; theme fonts come as style sheets from the font service.
    'style-src': ["'self'", "'unsafe-inline'", fontService],
    'font-src': ["'self'", 'data:', ...fontFileHosts(fontServiceUrl)],
    // Product pictures and map tiles may come from any secure host, and from a server on this machine.
    'img-src': ["'self'", 'data:', 'blob:', 'https:', 'http://127.0.0.1:*', 'http://localhost:*'],
    'media-src': ["'self'", 'data:', 'blob:', 'https:'],
    'object-src': ["'none'"],
    'base-uri': ["'self'"],
    'form-action': ["'self'"],
  };
  return Object.entries(directives)
    .map(([name, sources]) => `${name} ${[...new Set(sources)].join(' ')}`)
    .join('; ');
}

const charsetTag = /<meta charset="UTF-8"\s*\/?>/i;
const inlineScript = /<script>([\s\S]*?)<\/script>/g;

// Only the build carries it: the development server's page runs inline scripts for hot reloading. It follows
// the character set, before anything the policy governs, and lets the page's own inline scripts run.
export function contentSecurityPolicyPlugin(settings: PolicySettings): Plugin {
  return {
    name: 'velmar-content-security-policy',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        if (!charsetTag.test(html)) throw new Error('index.html has no <meta charset="UTF-8" /> to put the policy after');
        const inlineScripts = [...html.matchAll(inlineScript)].map((match) => match[1]);
        const policy = contentSecurityPolicy({ ...settings, inlineScripts });
        const tag = `<meta http-equiv="Content-Security-Policy" content="${policy}" />`;
        return html.replace(charsetTag, (charset) => `${charset}\n    ${tag}`);
      },
    },
  };
}
