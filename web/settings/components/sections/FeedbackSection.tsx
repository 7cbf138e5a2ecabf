import { Suspense, useState } from 'react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { FeedbackDialog } from '@/reports';
import { SettingsCard } from '../SettingsCard';

export function FeedbackSection() {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  return (
    <SettingsCard id="feedback" title={t('feedback.title', 'Feedback')} description={t('feedback.description', 'Help us improve Velmar. Your feedback is anonymous.')}>
      <Button variant="secondary" className="self-start" onClick={() => setOpen(true)}>
        {t('feedback.button', 'Give feedback')}
      </Button>
      {open && (
        <Suspense fallback={null}>
          <FeedbackDialog open close={() => setOpen(false)} />
        </Suspense>
      )}
    </SettingsCard>
  );
}
