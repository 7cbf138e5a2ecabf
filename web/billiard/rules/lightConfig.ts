// The light configuration of a table: the form's fields, the JSON text stored in the row, and the cloud
// driver's secret key, which stays on this device and joins the configuration only when a command is sent.
import type { BilliardLightDriver } from '../types';

export const TUYA_REGIONS = ['eu', 'us', 'cn', 'in'] as const;

export interface LightFields {
  url: string;
  pin: string;
  deviceId: string;
  accessKey: string;
  secretKey: string;
  region: string;
}

export const DEFAULT_LIGHT_FIELDS: LightFields = { url: '', pin: '1', deviceId: '', accessKey: '', secretKey: '', region: 'eu' };

const textOf = (value: unknown, fallback: string) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : fallback);

// The form's fields from a stored configuration (and the secret kept on this device); missing ones take defaults.
export function readLightFields(config: string | null, secretKey = ''): LightFields {
  let parsed: Record<string, unknown> = {};
  try {
    const value: unknown = config ? JSON.parse(config) : {};
    if (value && typeof value === 'object' && !Array.isArray(value)) parsed = value as Record<string, unknown>;
  } catch {
    parsed = {};
  }
  return {
    url: textOf(parsed.url, DEFAULT_LIGHT_FIELDS.url),
    pin: textOf(parsed.pin, DEFAULT_LIGHT_FIELDS.pin),
    deviceId: textOf(parsed.device_id, ''),
    accessKey: textOf(parsed.access_key, ''),
    secretKey: secretKey || textOf(parsed.secret_key, ''),
    region: textOf(parsed.region, DEFAULT_LIGHT_FIELDS.region),
  };
}

export const isPinText = (pin: string): boolean => /^\d+$/.test(pin.trim());

// The configuration the row stores (no secret) and the secret kept apart.
export function buildLightConfig(driver: BilliardLightDriver | null, fields: LightFields): { config: string | null; secretKey: string | null } {
  if (driver === 'http_relay') return { config: JSON.stringify({ url: fields.url, pin: fields.pin.trim() }), secretKey: null };
  if (driver === 'tuya') {
    return {
      config: JSON.stringify({ device_id: fields.deviceId, access_key: fields.accessKey, region: fields.region }),
      secretKey: fields.secretKey,
    };
  }
  return { config: null, secretKey: null };
}

// The configuration handed to the shell's command: the stored one with the device's secret put back in its
// place for the cloud driver.
export function commandConfig(driver: BilliardLightDriver, config: string | null, secretKey: string | null): string {
  if (driver !== 'tuya') return config || '{}';
  const fields = readLightFields(config, secretKey ?? '');
  return JSON.stringify({ device_id: fields.deviceId, access_key: fields.accessKey, secret_key: fields.secretKey, region: fields.region });
}
