import { CheckCircle2, Trash2 } from 'lucide-react';
import { useRef, type ReactNode } from 'react';
import { Button, Select, Switch } from '@/app/ui';
import { formatDateTime, useTranslate } from '@/i18n';
import { useDataSection } from '../../hooks/data/useDataSection';
import { SettingsCard } from '../SettingsCard';

function Box({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <div className="flex min-w-0 flex-col gap-3 rounded-lg border border-line p-4">
      <div>
        <p className="text-[14px] font-medium text-fg">{title}</p>
        <p className="mt-0.5 text-[13px] text-fg-secondary">{description}</p>
      </div>
      {children}
    </div>
  );
}

export function DataSection() {
  const t = useTranslate();
  const data = useDataSection();
  const fileInput = useRef<HTMLInputElement>(null);
  const { settings, running } = data;
  const busy = running !== null;
  const refusedNote = data.restoreRefused && (
    <p className="text-[12px] text-warning-text" data-testid="restore-refused">
      {t('settings.data.restoreSignedIn', 'Sign out before restoring: the server does not have the restored data, and the next sync would remove it again.')}
    </p>
  );
  return (
    <SettingsCard id="data" title={t('settings.data.title', 'Data')} description={t('settings.data.subtitle', 'Backups, export and import')}>
      <Box title={t('settings.data.auto.title', 'Automatic backups')} description={t('settings.data.auto.desc', 'Backups are stored only on this device. New backups replace the oldest ones.')}>
        <Switch
          label={t('settings.data.auto.title', 'Automatic backups')}
          checked={settings?.enabled ?? false}
          disabled={!settings || busy}
          onChange={(enabled) => data.changeSettings({ enabled })}
        />
        {settings && (
          <>
            <div className="grid gap-3 sm:grid-cols-2">
              <Select
                id="backup-frequency"
                label={t('settings.data.auto.frequency', 'Frequency')}
                value={settings.frequency}
                disabled={busy}
                options={[
                  { value: 'daily', label: t('settings.data.auto.daily', 'Daily') },
                  { value: 'weekly', label: t('settings.data.auto.weekly', 'Weekly') },
                ]}
                onChange={(e) => data.changeSettings({ frequency: e.target.value === 'daily' ? 'daily' : 'weekly' })}
              />
              <Select
                id="backup-retention"
                label={t('settings.data.auto.keep', 'Keep')}
                value={String(settings.retention)}
                disabled={busy}
                options={[
                  { value: '3', label: t('settings.data.auto.keep3', '3 copies') },
                  { value: '5', label: t('settings.data.auto.keep5', '5 copies') },
                ]}
                onChange={(e) => data.changeSettings({ retention: e.target.value === '5' ? 5 : 3 })}
              />
            </div>
            <div className="flex flex-wrap items-center justify-between gap-3">
              <p className="text-[13px] text-fg-secondary">
                {data.snapshots[0]
                  ? `${t('settings.data.auto.last', 'Last backup')}: ${formatDateTime(data.snapshots[0].createdAt)}`
                  : t('settings.data.auto.none', 'No backups yet')}
              </p>
              <Button size="sm" variant="secondary" disabled={busy} loading={running?.kind === 'create'} onClick={data.createNow}>
                {t('settings.data.auto.create', 'Create now')}
              </Button>
            </div>
          </>
        )}
        {data.snapshots.length > 0 && (
          <div className="flex flex-col gap-2">
            <p className="text-[13px] font-medium text-fg">{t('settings.data.auto.list', 'Restore points')}</p>
            {refusedNote}
            <ul className="flex flex-col lines-between rounded-md border border-line" data-testid="restore-points">
              {data.snapshots.map((snapshot) => (
                <li key={snapshot.id} className="flex items-center justify-between gap-2 px-3 py-2">
                  <span className="min-w-0 text-[13px] tabular-nums text-fg">{formatDateTime(snapshot.createdAt)}</span>
                  <span className="flex shrink-0 items-center gap-1">
                    <Button
                      size="sm"
                      variant="outline"
                      disabled={busy || data.restoreRefused}
                      loading={running?.kind === 'restore' && running.id === snapshot.id}
                      onClick={() => data.restore(snapshot.id)}
                    >
                      {t('settings.data.auto.restore', 'Restore')}
                    </Button>
                    <Button
                      size="sm"
                      variant="ghost"
                      aria-label={t('settings.data.auto.delete', 'Delete backup')}
                      title={t('settings.data.auto.delete', 'Delete backup')}
                      disabled={busy}
                      onClick={() => data.remove(snapshot.id)}
                    >
                      <Trash2 className="size-4" />
                    </Button>
                  </span>
                </li>
              ))}
            </ul>
          </div>
        )}
      </Box>
      <Box title={t('settings.data.export', 'Export')} description={t('settings.data.export.desc', 'Download all data of this device as a JSON file')}>
        <Button size="sm" variant="secondary" className="self-start" disabled={busy} loading={running?.kind === 'export'} onClick={data.exportFile}>
          {t('settings.data.download', 'Download')}
        </Button>
      </Box>
      <Box title={t('settings.data.import', 'Import')} description={t('settings.data.import.desc', 'Load data from a JSON backup file')}>
        <p className="text-[12px] text-warning-text">{t('settings.data.import.warning', 'All current data will be replaced')}</p>
        {refusedNote}
        <input
          ref={fileInput}
          type="file"
          accept=".json"
          hidden
          data-testid="import-file"
          onChange={(e) => {
            const file = e.target.files?.[0];
            // Emptied at once, so the same file can be chosen again.
            e.target.value = '';
            data.importFile(file);
          }}
        />
        <div className="flex flex-wrap items-center gap-3">
          <Button size="sm" variant="secondary" disabled={busy || data.restoreRefused} loading={running?.kind === 'import'} onClick={() => fileInput.current?.click()}>
            {t('settings.data.upload', 'Choose file')}
          </Button>
          {data.imported && (
            <span className="flex items-center gap-1 text-[13px] text-success-text">
              <CheckCircle2 className="size-4" />
              {t('settings.data.restored', 'Data restored')}
            </span>
          )}
        </div>
        {data.importError && (
          <p role="alert" className="break-words text-[13px] text-error" data-testid="import-error">
            {data.importError}
          </p>
        )}
      </Box>
    </SettingsCard>
  );
}
