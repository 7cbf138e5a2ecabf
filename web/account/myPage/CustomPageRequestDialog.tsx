import { useState } from 'react';
import { Button, Input, ResponsiveDialog, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';
import {
  CUSTOM_CONTACT_MAX,
  CUSTOM_DESCRIPTION_MAX,
  CUSTOM_OPTION_CHILDREN,
  canSendCustomRequest,
  customRequestBody,
  descriptionTooShort,
  toggleCustomOption,
  visibleCustomOptions,
} from './customRequest';

interface CustomPageRequestDialogProps {
  open: boolean;
  onClose: () => void;
  sending: boolean;
  send: (body: ReturnType<typeof customRequestBody>) => Promise<unknown>;
}

const DEPENDENT_OPTIONS = new Set(Object.values(CUSTOM_OPTION_CHILDREN).flat());

export function CustomPageRequestDialog({ open, onClose, sending, send }: CustomPageRequestDialogProps) {
  const t = useTranslate();
  const [options, setOptions] = useState<string[]>([]);
  const [description, setDescription] = useState('');
  const [contact, setContact] = useState('');
  const close = () => {
    if (!sending) onClose();
  };
  const submit = async () => {
    if (!canSendCustomRequest(description, sending)) return;
    try {
      await send(customRequestBody(options, description, contact));
    } catch {
      return;
    }
    setOptions([]);
    setDescription('');
    setContact('');
    onClose();
  };
  return (
    <ResponsiveDialog
      open={open}
      onClose={close}
      title={t('myPage.custom.form.title')}
      description={t('myPage.custom.form.desc')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="ghost" onClick={close} disabled={sending}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button type="submit" form="custom-page-request-form" loading={sending} disabled={!canSendCustomRequest(description, sending)}>
            {t('myPage.custom.submit')}
          </Button>
        </div>
      }
    >
      <form
        id="custom-page-request-form"
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <fieldset>
          <legend className="mb-2 text-[13px] font-medium text-fg-secondary">{t('myPage.custom.options')}</legend>
          <div className="grid gap-2 sm:grid-cols-2">
            {visibleCustomOptions(options).map((option) => (
              <label key={option} className={`flex items-center gap-2 text-[14px] text-fg ${DEPENDENT_OPTIONS.has(option) ? 'pl-6' : ''}`}>
                <input type="checkbox" className="size-4 accent-[var(--primary)]" checked={options.includes(option)} onChange={() => setOptions((chosen) => toggleCustomOption(chosen, option))} />
                {t(`myPage.custom.option.${option}`, option)}
              </label>
            ))}
          </div>
        </fieldset>
        <Textarea
          id="custom-page-description"
          label={t('myPage.custom.description')}
          placeholder={t('myPage.custom.description.placeholder')}
          rows={4}
          maxLength={CUSTOM_DESCRIPTION_MAX}
          value={description}
          error={descriptionTooShort(description) ? t('myPage.custom.tooShort') : undefined}
          onChange={(e) => setDescription(e.target.value)}
        />
        <Input id="custom-page-contact" label={t('myPage.custom.contact')} placeholder={t('myPage.custom.contact.placeholder')} maxLength={CUSTOM_CONTACT_MAX} value={contact} onChange={(e) => setContact(e.target.value)} />
      </form>
    </ResponsiveDialog>
  );
}
