import { useEffect } from 'react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useUpdateStore } from './updateStore';

interface UpdateActionsProps {
  major: boolean;
  onLater?: () => void;
}

export function UpdateActions({ major, onLater }: UpdateActionsProps) {
  const t = useTranslate();
  const { status, progress, error, install, restart } = useUpdateStore();
  useEffect(() => {
    void useUpdateStore.getState().checkNow();
  }, []);
  const later = !major && onLater && (
    <Button variant="ghost" onClick={onLater}>
      {t('update.later', 'Later')}
    </Button>
  );

  if (status === 'checking' || status === 'idle') {
    return (
      <div className="flex flex-col items-center gap-3">
        <p className="text-[13px] text-fg-tertiary">
          {status === 'checking' ? t('update.settings.checking', 'Checking…') : t('update.notPublishedYet', 'The update is still being published, please wait a moment')}
        </p>
        {later}
      </div>
    );
  }
  if (status === 'downloading') {
    const known = progress >= 0;
    return (
      <div className="w-full">
        <div className="h-2 overflow-hidden rounded-full bg-inset">
          <div className={`h-full rounded-full bg-primary ${known ? '' : 'animate-pulse'}`} style={{ width: `${known ? Math.round(progress * 100) : 40}%` }} />
        </div>
        <p className="mt-1 text-center text-[12px] text-fg-tertiary">{known ? `${Math.round(progress * 100)} %` : t('update.downloading', 'Downloading…')}</p>
      </div>
    );
  }
  if (status === 'ready') {
    return <Button onClick={restart}>{t('update.restartButton', 'Restart')}</Button>;
  }
  return (
    <div className="flex flex-col items-center gap-3">
      {status === 'error' && error && <p className="text-[13px] text-error-text">{error}</p>}
      <div className="flex gap-2">
        {later}
        <Button onClick={() => void install()}>{t('update.installButton', 'Update')}</Button>
      </div>
    </div>
  );
}
