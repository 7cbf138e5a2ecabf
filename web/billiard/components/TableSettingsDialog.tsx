// A table's settings: name, type, order, and how its lamp is switched (with a test that lights it).
import { useEffect, useState } from 'react';
import { Button, Input, NumberField, ResponsiveDialog, Select } from '@/app/ui';
import { fillPlaceholders, parseTypedNumber, useTranslate } from '@/i18n';
import type { TableSettingsResult } from '../hooks/useBilliardPage';
import { buildLightConfig, DEFAULT_LIGHT_FIELDS, isPinText, readLightFields, TUYA_REGIONS, type LightFields } from '../rules/lightConfig';
import { LIGHT_DRIVER_OPTIONS } from '../rules/statusStyles';
import type { BilliardLightDriver, BilliardTable } from '../types';
import { DialogError } from './DialogError';
import { TableTypeSelect } from './TableTypeSelect';

export interface TableSettingsDialogProps {
  open: boolean;
  table: BilliardTable | null;
  secretKey: string | null;
  lightsSwitchHere: boolean;
  loading: boolean;
  error: string | null;
  onTestLight: (driver: BilliardLightDriver, config: string | null, secretKey: string | null) => Promise<void>;
  onSave: (tableId: string, settings: TableSettingsResult) => void;
  onClose: () => void;
}

export function TableSettingsDialog({ open, table, secretKey, lightsSwitchHere, loading, error, onTestLight, onSave, onClose }: TableSettingsDialogProps) {
  const t = useTranslate();
  const [name, setName] = useState('');
  const [type, setType] = useState('standard');
  const [sortOrder, setSortOrder] = useState('0');
  const [driver, setDriver] = useState<BilliardLightDriver | ''>('');
  const [fields, setFields] = useState<LightFields>(DEFAULT_LIGHT_FIELDS);
  const [testMessage, setTestMessage] = useState<{ ok: boolean; text: string } | null>(null);
  const [testing, setTesting] = useState(false);

  useEffect(() => {
    if (!open || !table) return;
    setName(table.name);
    setType(table.type);
    setSortOrder(String(table.sortOrder));
    setDriver(table.lightDriver ?? '');
    setFields(readLightFields(table.lightConfig, secretKey ?? ''));
    setTestMessage(null);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open, table?.id]);

  if (!table) return null;
  const field = (key: keyof LightFields) => (event: { target: { value: string } }) => setFields((all) => ({ ...all, [key]: event.target.value }));
  const chosenDriver = driver || null;
  const pinProblem = chosenDriver === 'http_relay' && !isPinText(fields.pin) ? t('billiard.error.pinDigits', 'The pin is a number of decimal digits') : undefined;

  const test = async () => {
    if (!chosenDriver || pinProblem) return;
    setTesting(true);
    setTestMessage(null);
    try {
      const { config, secretKey: secret } = buildLightConfig(chosenDriver, fields);
      await onTestLight(chosenDriver, config, secret);
      setTestMessage(
        lightsSwitchHere
          ? { ok: true, text: t('billiard.tableSettings.testSuccess', '✅ Connection successful — light is on') }
          : { ok: false, text: t('billiard.tableCard.lightDesktopOnly', 'Lights are switched from the desktop program.') },
      );
    } catch (failure) {
      const message = failure instanceof Error ? failure.message : String(failure);
      setTestMessage({ ok: false, text: fillPlaceholders(t('billiard.tableSettings.testError', '❌ Error: {error}'), { error: message }) });
    } finally {
      setTesting(false);
    }
  };

  const save = () => {
    if (pinProblem || loading) return;
    const { config, secretKey: secret } = buildLightConfig(chosenDriver, fields);
    const order = Math.trunc(parseTypedNumber(sortOrder) ?? 0);
    onSave(table.id, {
      name: name.trim() || table.name,
      type,
      sortOrder: Number.isFinite(order) ? order : 0,
      lightDriver: chosenDriver,
      lightConfig: config,
      secretKey: secret,
    });
  };

  return (
    <ResponsiveDialog
      open={open}
      onClose={onClose}
      title={fillPlaceholders(t('billiard.tableSettings.title', '{name} — settings'), { name: table.name })}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t('action.cancel', 'Cancel')}
          </Button>
          <Button onClick={save} loading={loading} disabled={loading || Boolean(pinProblem)} data-testid="billiard-settings-save">
            {t('action.save', 'Save')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-5">
        <section className="flex flex-col gap-3">
          <h3 className="text-[13px] font-semibold text-fg">{t('billiard.tableSettings.basic', 'General')}</h3>
          <Input label={t('billiard.createTable.nameLabel', 'Table name')} value={name} onChange={(event) => setName(event.target.value)} />
          <TableTypeSelect value={type} onChange={setType} />
          <NumberField label={t('billiard.tableSettings.sortOrder', 'Sort order')} inputMode="numeric" value={sortOrder} onText={setSortOrder} />
        </section>
        <section className="flex flex-col gap-3">
          <h3 className="text-[13px] font-semibold text-fg">{t('billiard.tableSettings.lightControl', 'Light control')}</h3>
          <Select
            label={t('billiard.tableSettings.lightSource', 'Control source')}
            value={driver}
            onChange={(event) => setDriver(event.target.value as BilliardLightDriver | '')}
            options={LIGHT_DRIVER_OPTIONS.map((option) => ({ value: option.value, label: t(option.label, option.fallback) }))}
            data-testid="billiard-light-source"
          />
          {driver === 'http_relay' && (
            <>
              <Input
                label={t('billiard.tableSettings.relayUrl', 'Relay address')}
                placeholder="http://192.168.1.50"
                value={fields.url}
                onChange={field('url')}
                data-testid="billiard-relay-url"
              />
              <Input
                label={t('billiard.tableSettings.pinNumber', 'Pin number')}
                inputMode="numeric"
                value={fields.pin}
                error={pinProblem}
                onChange={field('pin')}
                data-testid="billiard-relay-pin"
              />
            </>
          )}
          {driver === 'tuya' && (
            <>
              <Input label="Device ID" value={fields.deviceId} onChange={field('deviceId')} />
              <Input label="Access Key" value={fields.accessKey} onChange={field('accessKey')} />
              <Input label="Secret Key" type="password" autoComplete="off" value={fields.secretKey} onChange={field('secretKey')} />
              <Select
                label={t('billiard.tableSettings.region', 'Region')}
                value={fields.region}
                onChange={field('region')}
                options={TUYA_REGIONS.map((region) => ({ value: region, label: region.toUpperCase() }))}
              />
            </>
          )}
          {driver === 'mqtt' && <p className="text-[13px] text-fg-secondary">{t('billiard.tableSettings.mqttSoon', 'MQTT will be available in the next version.')}</p>}
          {(driver === 'http_relay' || driver === 'tuya') && (
            <div className="flex flex-col gap-2">
              <Button variant="outline" onClick={() => void test()} loading={testing} disabled={testing || Boolean(pinProblem)} data-testid="billiard-light-test">
                {'🔌 '}
                {t('billiard.tableSettings.testConnection', 'Test connection')}
              </Button>
              {testMessage && (
                <p className={`text-[13px] ${testMessage.ok ? 'text-success-text' : 'text-error-text'}`} role="status" data-testid="billiard-light-test-result">
                  {testMessage.text}
                </p>
              )}
            </div>
          )}
        </section>
        <DialogError message={error} />
      </div>
    </ResponsiveDialog>
  );
}
