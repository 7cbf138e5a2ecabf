import { Check, Copy, ExternalLink } from 'lucide-react';
import { Button, QrCode, ResponsiveDialog, Spinner, useCopyToClipboard } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { CustomerInvite } from '../types';

export interface CustomerInviteDialogProps {
  clientName: string;
  invite: CustomerInvite | null;
  failed: boolean;
  firstLoad: boolean;
  pending: boolean;
  appUrl: string;
  onNewCode: () => void;
  onClose: () => void;
}

const STEPS: readonly [string, string][] = [
  ['crm.customerInvite.step1', 'Отправьте клиенту ссылку (можно «Добавить на экран Домой»).'],
  ['crm.customerInvite.step2', 'Клиент сканирует QR или вводит код выше.'],
  ['crm.customerInvite.step3', 'Клиент задаёт свой PIN — готово.'],
];

export function CustomerInviteDialog({ clientName, invite, failed, firstLoad, pending, appUrl, onNewCode, onClose }: CustomerInviteDialogProps) {
  const t = useTranslate();
  const code = useCopyToClipboard();
  const address = useCopyToClipboard();
  return (
    <ResponsiveDialog
      open
      onClose={onClose}
      title={t('crm.customerInvite.title', 'Customer app')}
      description={clientName}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('common.close', 'Закрыть')}
          </Button>
          <Button variant="outline" loading={pending && !firstLoad} disabled={pending} onClick={onNewCode}>
            {t('crm.customerInvite.newCode', 'New code')}
          </Button>
        </>
      }
    >
      <div className="flex min-w-0 flex-col items-center gap-4" data-testid="crm-invite">
        {firstLoad ? (
          <Spinner size="lg" className="my-8" />
        ) : (
          <>
            {failed && (
              <p role="alert" className="w-full rounded-lg bg-error-subtle px-3 py-2 text-[13px] text-error-text">
                {t('crm.customerInvite.error', 'Could not get the invitation code')}
              </p>
            )}
            {invite && (
              <>
                <QrCode value={invite.code} size={200} margin={1} className="rounded-lg bg-white" label={invite.code} />
                <button
                  type="button"
                  title={t('common.copy', 'Copy')}
                  data-testid="crm-invite-code"
                  onClick={() => void code.copy(invite.code)}
                  className="inline-flex max-w-full items-center gap-2 break-all rounded-lg bg-inset px-4 py-2 font-mono text-[24px] font-semibold tracking-wider text-fg"
                >
                  {invite.code}
                  {code.copied ? <Check size={18} className="shrink-0 text-success-text" /> : <Copy size={18} className="shrink-0 text-fg-tertiary" />}
                </button>
                <p className="text-center text-[13px] text-fg-secondary">
                  {invite.claimed ? t('crm.customerInvite.claimed', 'The client has already connected') : t('crm.customerInvite.hint', 'The code is valid for a limited time')}
                </p>
              </>
            )}
          </>
        )}
        <section className="flex w-full min-w-0 flex-col gap-2 rounded-lg border border-line p-3">
          <h3 className="text-[13px] font-semibold text-fg">{t('crm.customerInvite.accessTitle', 'Как открыть приложение клиента')}</h3>
          <ol className="flex list-decimal flex-col gap-1 pl-5 text-[13px] text-fg-secondary">
            {STEPS.map(([key, text]) => (
              <li key={key}>{t(key, text)}</li>
            ))}
          </ol>
          <div className="flex min-w-0 items-center gap-2">
            <a href={appUrl} target="_blank" rel="noopener noreferrer" className="min-w-0 flex-1 truncate text-[13px] text-primary-text hover:underline" data-testid="crm-invite-url">
              {appUrl}
            </a>
            <Button size="sm" variant="ghost" className="shrink-0" title={t('common.copy', 'Скопировать')} aria-label={t('common.copy', 'Скопировать')} onClick={() => void address.copy(appUrl)}>
              {address.copied ? <Check size={14} className="text-success-text" /> : <Copy size={14} />}
            </Button>
            <Button size="sm" variant="ghost" className="shrink-0" title={t('common.open', 'Открыть')} aria-label={t('common.open', 'Открыть')} onClick={() => window.open(appUrl, '_blank', 'noopener,noreferrer')}>
              <ExternalLink size={14} />
            </Button>
          </div>
        </section>
      </div>
    </ResponsiveDialog>
  );
}
