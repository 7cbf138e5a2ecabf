import { describe, expect, it } from 'vitest';
import { analyticsHeadTags } from '../../tools/analyticsHeadPlugin';

const key = '0123456789abcdef0123456789ABCDEF';

describe('analytics loader in the page head', () => {
  it('is absent without a project key', () => {
    expect(analyticsHeadTags({})).toBe('');
    expect(analyticsHeadTags({ key: '' })).toBe('');
  });

  it('loads the vendor script outside the shell only, then starts the client with session replay', () => {
    const tags = analyticsHeadTags({ key, host: 'https://cdn.example.com/ignored/path' });
    expect(tags).toContain(`if (!window.__VELMAR__) document.write('<script src="https://cdn.example.com/script/${key}.js"><\\/script>');`);
    expect(tags).toContain('window.sessionReplay.plugin({ sampleRate: 1 })');
    expect(tags).toContain(`window.amplitude.init('${key}', { fetchRemoteConfig: true, autocapture: true })`);
    expect(tags.indexOf('document.write')).toBeLessThan(tags.indexOf('amplitude.init'));
  });

  it.each([
    ['a key that is not 32 hexadecimal digits', { key: "abc');alert(1);//" }],
    ['a key one digit short', { key: key.slice(1) }],
    ['a plain http host', { key, host: 'http://cdn.example.com' }],
  ])('refuses %s', (_case, settings) => {
    expect(() => analyticsHeadTags(settings)).toThrow();
  });
});
