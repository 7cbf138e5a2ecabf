import { Check, Copy, ExternalLink } from 'lucide-react';
import { Button, Modal, QrCode, Spinner, useCopyToClipboard } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { DriverInvitation } from '../types';

export interface DriverInviteDialogProps {
  driverName: string;
  invite: DriverInvitation | undefined;
  loading: boolean;
  failed: boolean;
  appAddress: string;
  onRegenerate: () => void;
  onClose: () => void;
}

const STEPS = [
  'Откройте ссылку на телефоне водителя (можно «Добавить на экран Домой»).',
  'Отсканируйте QR или введите код выше.',
  'Водитель задаёт свой PIN — готово.',
];

export function DriverInviteDialog({ driverName, invite, loading, failed, appAddress, onRegenerate, onClose }: DriverInviteDialogProps) {
  const t = useTranslate();
  const code = useCopyToClipboard();
  const link = useCopyToClipboard();
  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t('cargo.driverLogin.title', 'Driver login')}
      description={driverName}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" disabled={loading} onClick={onRegenerate}>
            {t('cargo.driverLogin.regenerate', 'New code')}
          </Button>
          <Button onClick={onClose}>{t('common.close', 'Close')}</Button>
        </div>
      }
    >
      <div className="flex flex-col items-center gap-4">
        {failed ? (
          <p className="py-6 text-center text-[14px] text-error-text" role="alert">
            {t('cargo.driverLogin.error', 'Failed to create code')}
          </p>
        ) : !invite ? (
          <div className="flex justify-center py-10">
            <Spinner />
          </div>
        ) : (
          <>
            <div className="rounded-lg bg-white p-2">
              <QrCode value={invite.code} size={200} margin={1} label={invite.code} />
            </div>
            <button
              type="button"
              className="flex items-center gap-2 rounded-md px-3 py-1 font-mono text-[28px] font-semibold tracking-widest text-fg hover:bg-subtle"
              title={t('cargo.driverLogin.copy', 'Copy')}
              onClick={() => code.copy(invite.code)}
              data-testid="driver-invite-code"
            >
              {invite.code}
              {code.copied ? <Check size={18} className="text-success-text" /> : <Copy size={18} className="text-fg-tertiary" />}
            </button>
            <p className="text-center text-[13px] text-fg-secondary">
              {invite.claimed ? t('cargo.driverLogin.claimed', 'The driver has signed in') : t('cargo.driverLogin.hint', '')}
            </p>
          </>
        )}
        <section className="w-full rounded-lg border border-line p-3 text-[13px]">
          <h3 className="mb-2 font-semibold text-fg">Как открыть приложение водителя</h3>
          <ol className="mb-3 list-decimal pl-5 text-fg-secondary">
            {STEPS.map((step) => (
              <li key={step}>{step}</li>
            ))}
          </ol>
          <div className="flex min-w-0 items-center gap-1">
            <a href={appAddress} target="_blank" rel="noopener noreferrer" className="min-w-0 flex-1 truncate text-primary-text underline" data-testid="driver-app-link">
              {appAddress}
            </a>
            <Button size="sm" variant="ghost" aria-label={t('cargo.driverLogin.copy', 'Copy')} title={t('cargo.driverLogin.copy', 'Copy')} onClick={() => link.copy(appAddress)}>
              {link.copied ? <Check size={14} /> : <Copy size={14} />}
            </Button>
            <Button size="sm" variant="ghost" aria-label="Открыть" title="Открыть" onClick={() => window.open(appAddress, '_blank', 'noopener,noreferrer')}>
              <ExternalLink size={14} />
            </Button>
          </div>
        </section>
      </div>
    </Modal>
  );
}
