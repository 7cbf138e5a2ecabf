import { describe, expect, it } from 'vitest';
import { buildLightConfig, commandConfig, isPinText, readLightFields } from './lightConfig';

describe('light configuration', () => {
  it('reads a relay board back as it was typed and writes the same text again', () => {
    const stored = JSON.stringify({ url: 'http://127.0.0.1:8080', pin: '3' });
    const fields = readLightFields(stored);
    expect(fields).toMatchObject({ url: 'http://127.0.0.1:8080', pin: '3' });
    expect(buildLightConfig('http_relay', fields).config).toBe(stored);
  });

  it.each([
    ['not json', { url: '', pin: '1', region: 'eu' }],
    ['[1,2]', { url: '', pin: '1', region: 'eu' }],
    [null, { url: '', pin: '1', region: 'eu' }],
  ])('takes the defaults for a stored %s', (stored, expected) => expect(readLightFields(stored)).toMatchObject(expected));

  it('keeps the cloud secret out of the stored configuration and puts it back for the command only', () => {
    const fields = { ...readLightFields(null), deviceId: 'dev', accessKey: 'ak', secretKey: 's3cret', region: 'us' };
    const { config, secretKey } = buildLightConfig('tuya', fields);
    expect(config).not.toContain('s3cret');
    expect(secretKey).toBe('s3cret');
    expect(JSON.parse(commandConfig('tuya', config, secretKey))).toEqual({ device_id: 'dev', access_key: 'ak', secret_key: 's3cret', region: 'us' });
  });

  it('stores only the chosen source: switching from the cloud to a relay keeps url and pin, to none nothing', () => {
    const fields = { ...readLightFields(null), deviceId: 'dev', url: 'http://127.0.0.1:9' };
    expect(JSON.parse(buildLightConfig('http_relay', fields).config ?? '')).toEqual({ url: 'http://127.0.0.1:9', pin: '1' });
    expect(buildLightConfig(null, fields)).toEqual({ config: null, secretKey: null });
    expect(buildLightConfig('mqtt', fields).config).toBeNull();
  });

  it.each([
    ['1', true],
    [' 12 ', true],
    ['1.5', false],
    ['-1', false],
    ['', false],
    ['1; rm', false],
  ])('pin %j is decimal digits: %s', (pin, expected) => expect(isPinText(pin)).toBe(expected));
});
