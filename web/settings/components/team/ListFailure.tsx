import { EmptyState } from '@/app/ui';
import { useTranslate } from '@/i18n';

// A list that could not be read says so, with the reason and a retry, instead of looking empty.
export function ListFailure({ reason, retry }: { reason: string; retry: () => void }) {
  const t = useTranslate();
  return <EmptyState title={t('common.loadError', 'Could not load the data')} description={reason} action={{ label: t('errorBoundary.retry', 'Try again'), onClick: retry }} />;
}
