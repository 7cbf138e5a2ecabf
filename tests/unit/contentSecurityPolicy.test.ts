import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { contentSecurityPolicy, defaultPolicySettings } from '../../tools/contentSecurityPolicy';

const directive = (policy: string, name: string) =>
  policy
    .split('; ')
    .find((entry) => entry.startsWith(`${name} `))
    ?.split(' ')
    .slice(1);

describe('content security policy', () => {
  it.each([
    ['built-in servers', defaultPolicySettings, ['https://sync.velmar.app', 'wss://sync.velmar.app', 'https://fonts.googleapis.com']],
    [
      'servers of the build settings',
      { serverUrl: 'http://sync.shop.local:8080/api/v1', fontServiceUrl: 'https://fonts.shop.local/' },
      ['http://sync.shop.local:8080', 'ws://sync.shop.local:8080', 'https://fonts.shop.local'],
    ],
  ])('connects to our origin, the %s and a server on this machine', (_label, settings, servers) => {
    const connect = directive(contentSecurityPolicy(settings), 'connect-src');
    expect(connect).toEqual(expect.arrayContaining(["'self'", ...servers, 'http://127.0.0.1:*', 'ws://127.0.0.1:*']));
  });

  it('runs scripts of our own origin only, without general eval', () => {
    const policy = contentSecurityPolicy(defaultPolicySettings);
    expect(directive(policy, 'script-src')).toEqual(["'self'", "'wasm-unsafe-eval'"]);
    expect(directive(policy, 'object-src')).toEqual(["'none'"]);
    expect(policy).not.toMatch(/'unsafe-eval'/);
  });

  it('takes the font files from the second host of Google’s font service', () => {
    expect(directive(contentSecurityPolicy(defaultPolicySettings), 'font-src')).toContain('https://fonts.gstatic.com');
  });

  it('lets the analytics loader of a build with an analytics key run, and only it', () => {
    const loader = "if (!window.__VELMAR__) document.write('<script src=\"https://cdn.amplitude.com/script/k.js\"><\\/script>');";
    const hash = `'sha256-${createHash('sha256').update(loader).digest('base64')}'`;
    const withKey = contentSecurityPolicy({ ...defaultPolicySettings, analytics: { key: 'a'.repeat(32) }, inlineScripts: [loader] });
    expect(directive(withKey, 'script-src')).toEqual(["'self'", "'wasm-unsafe-eval'", hash, 'https://cdn.amplitude.com']);
    expect(directive(withKey, 'connect-src')).toContain('https://*.amplitude.com');
    expect(contentSecurityPolicy(defaultPolicySettings)).not.toContain('amplitude');
  });
});
