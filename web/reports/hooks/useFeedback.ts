import { useMutation } from '@tanstack/react-query';
import { useState } from 'react';
import { apiClient } from '@/account/api/apiClient';
import { invoke, isDesktopApp } from '@/app/native/bridge';
import { toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { canSendFeedback, EMPTY_FEEDBACK, feedbackBody, type FeedbackFields } from '../rules/feedbackBody';

async function shellVersion(): Promise<string | null> {
  if (!isDesktopApp()) return null;
  try {
    return await invoke<string>('plugin:app|version');
  } catch {
    return null;
  }
}

export function useFeedback(close: () => void) {
  const t = useTranslate();
  const [fields, setFields] = useState<FeedbackFields>(EMPTY_FEEDBACK);
  const reset = () => setFields(EMPTY_FEEDBACK);
  const send = useMutation({
    mutationFn: async () => apiClient.post('/feedback', feedbackBody(fields, await shellVersion())),
    onSuccess: () => {
      toast.success(t('feedback.success', 'Thank you for your feedback!'));
      reset();
      close();
    },
    onError: () => toast.error(t('feedback.error', 'Failed to send feedback. Please try again.')),
  });
  return {
    fields,
    change: (changes: Partial<FeedbackFields>) => setFields((current) => ({ ...current, ...changes })),
    canSend: canSendFeedback(fields) && !send.isPending,
    sending: send.isPending,
    send: () => send.mutate(),
    cancel: () => {
      reset();
      close();
    },
  };
}
