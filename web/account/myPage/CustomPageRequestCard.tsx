import { Sparkles } from 'lucide-react';
import { useState } from 'react';
import { Badge, Button, Card, SectionHeader } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { isPendingRequest } from './customRequest';
import { CustomPageRequestDialog } from './CustomPageRequestDialog';
import { useCustomPageRequest } from './useCustomPageRequest';

export function CustomPageRequestCard() {
  const t = useTranslate();
  const { signedIn, latest, send, sending } = useCustomPageRequest();
  const [open, setOpen] = useState(false);
  const statusText = latest ? t(`myPage.custom.status.${latest.status}`, latest.status) : null;
  return (
    <Card className="flex flex-col gap-3" data-testid="custom-page-request">
      <SectionHeader title={t('myPage.custom.title')} description={t('myPage.custom.desc')} />
      {latest && isPendingRequest(latest.status) ? (
        <div className="flex flex-wrap items-center gap-2">
          <p className="text-[14px] text-fg">{t('myPage.custom.pending')}</p>
          <Badge variant="warning">{statusText}</Badge>
        </div>
      ) : (
        <div className="flex flex-col items-start gap-2">
          <Button variant="outline" leftIcon={<Sparkles className="size-4" />} disabled={!signedIn} onClick={() => setOpen(true)}>
            {t('myPage.custom.cta')}
          </Button>
          {!signedIn && <p className="text-[12px] text-fg-tertiary">{t('myPage.custom.offlineHint')}</p>}
          {latest && <Badge variant="neutral">{statusText}</Badge>}
        </div>
      )}
      <CustomPageRequestDialog open={open} onClose={() => setOpen(false)} sending={sending} send={send} />
    </Card>
  );
}
