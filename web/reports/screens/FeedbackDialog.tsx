import { Button, classNames, ResponsiveDialog, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { StarRating } from '../components/StarRating';
import { useFeedback } from '../hooks/useFeedback';

export default function FeedbackDialog({ open, close }: { open: boolean; close: () => void }) {
  const t = useTranslate();
  const form = useFeedback(close);
  const choice = (value: boolean, label: string) => (
    <button
      type="button"
      aria-pressed={form.fields.recommend === value}
      onClick={() => form.change({ recommend: value })}
      className={classNames(
        'h-9 rounded-md border px-4 text-[14px]',
        form.fields.recommend === value ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line text-fg hover:bg-inset',
      )}
    >
      {label}
    </button>
  );
  return (
    <ResponsiveDialog
      open={open}
      onClose={form.cancel}
      title={t('feedback.title', 'Feedback')}
      description={t('feedback.description', 'Help us improve Velmar. Your feedback is anonymous.')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={form.cancel} disabled={form.sending}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button onClick={form.send} disabled={!form.canSend} loading={form.sending}>
            {t('feedback.submit', 'Send')}
          </Button>
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <div>
          <p className="mb-1 text-[13px] font-medium text-fg">{t('feedback.ratingLabel', 'Overall rating')} *</p>
          <StarRating label={t('feedback.ratingLabel', 'Overall rating')} value={form.fields.rating} onChange={(rating) => form.change({ rating })} />
        </div>
        <div>
          <p className="mb-1 text-[13px] font-medium text-fg">{t('feedback.easeOfUseLabel', 'Ease of use')}</p>
          <StarRating label={t('feedback.easeOfUseLabel', 'Ease of use')} value={form.fields.easeOfUse} onChange={(easeOfUse) => form.change({ easeOfUse })} />
        </div>
        <div>
          <p className="mb-1 text-[13px] font-medium text-fg">{t('feedback.recommend', 'Would you recommend Velmar?')} *</p>
          <div className="flex gap-2">
            {choice(true, t('feedback.yes', 'Yes'))}
            {choice(false, t('feedback.no', 'No'))}
          </div>
        </div>
        <Textarea
          label={t('feedback.commentLabel', 'Comment')}
          placeholder={t('feedback.commentPlaceholder', '')}
          rows={4}
          value={form.fields.comment}
          onChange={(event) => form.change({ comment: event.target.value })}
        />
      </div>
    </ResponsiveDialog>
  );
}
