import { LogOut } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useSignOut } from '@/app/screenKit/useSignOut';
import { Button } from '@/app/ui/Button';
import { Modal } from '@/app/ui/Modal';
import { useTranslate } from '@/i18n';
import { isWebLink } from './externalLinks';
import { useLegalTermsStatus } from './useLegalTermsStatus';

export function LegalTermsGate() {
  const t = useTranslate();
  const { open, title, body, url, accept, accepting } = useLegalTermsStatus();
  const signOut = useSignOut();
  const [agreed, setAgreed] = useState(false);
  useEffect(() => {
    if (!open) setAgreed(false);
  }, [open]);

  return (
    <Modal
      open={open}
      onClose={() => {}}
      dismissable={false}
      size="md"
      title={title || t('legal.gate.title', 'Условия использования обновлены')}
      footer={
        <div className="flex w-full flex-col gap-2">
          <Button className="w-full" disabled={!agreed} loading={accepting} onClick={accept}>
            {accepting ? t('legal.gate.agreeing', 'Сохранение…') : t('legal.gate.agree', 'Принять и продолжить')}
          </Button>
          <Button variant="ghost" size="sm" className="self-center" leftIcon={<LogOut className="size-3.5" />} onClick={signOut}>
            {t('nav.logoutShort', 'Выйти')}
          </Button>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        {body && <p className="max-h-[40vh] overflow-y-auto whitespace-pre-line text-[14px] leading-6 text-fg-secondary">{body}</p>}
        {isWebLink(url) && (
          <a href={url} target="_blank" rel="noopener noreferrer" className="text-[14px] font-medium text-primary hover:underline">
            {t('legal.gate.readFull', 'Читать полный текст →')}
          </a>
        )}
        <label className="flex cursor-pointer items-start gap-2.5 text-[14px] text-fg">
          <input
            type="checkbox"
            checked={agreed}
            onChange={(event) => setAgreed(event.target.checked)}
            className="mt-0.5 size-4 shrink-0 accent-[var(--primary)]"
          />
          <span>{t('legal.gate.checkboxLabel', 'Я прочитал(а) и принимаю обновлённые Условия использования')}</span>
        </label>
      </div>
    </Modal>
  );
}
