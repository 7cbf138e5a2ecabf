import { Card, Input, RichTextField, SectionHeader, Textarea, toast } from '@/app/ui';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useTranslate } from '@/i18n';
import { HoursEditor } from './HoursEditor';
import { ImagePicker } from './ImagePicker';
import { COVER_LIMIT_BYTES, LOGO_LIMIT_BYTES, SEO_DESCRIPTION_MAX, type PageForm } from './pageForm';

interface SectionProps {
  form: PageForm;
  set: <K extends keyof PageForm>(field: K, value: PageForm[K]) => void;
}

type ContactField = 'phone' | 'whatsapp' | 'instagram' | 'telegram' | 'website' | 'address';

export function PageSectionFields({ form, set }: SectionProps) {
  const t = useTranslate();
  const businessName = useBusinessStore((s) => s.business?.name ?? '');
  const refused = () => toast.error(t('myPage.imageTooLarge'));
  const contacts: { field: ContactField; label: string; type?: string; placeholder?: string }[] = [
    { field: 'phone', label: t('myPage.phone'), type: 'tel' },
    { field: 'whatsapp', label: 'WhatsApp', type: 'tel' },
    { field: 'instagram', label: 'Instagram', placeholder: '@' },
    { field: 'telegram', label: 'Telegram', placeholder: '@' },
    { field: 'website', label: t('myPage.website'), type: 'url', placeholder: 'https://' },
    { field: 'address', label: t('myPage.address') },
  ];
  return (
    <div className="flex flex-col gap-4" data-testid="my-page-section-page">
      <Card className="flex flex-col gap-4">
        <Input id="my-page-display-name" label={t('myPage.displayName')} placeholder={businessName} value={form.displayName} onChange={(e) => set('displayName', e.target.value)} />
        <RichTextField label={t('myPage.about')} placeholder={t('myPage.about.placeholder')} value={form.about} onChange={(html) => set('about', html)} />
        <Textarea
          id="my-page-seo"
          label={t('myPage.seoDescription')}
          rows={2}
          maxLength={SEO_DESCRIPTION_MAX}
          hint={`${form.seoDescription.length} / ${SEO_DESCRIPTION_MAX}`}
          value={form.seoDescription}
          onChange={(e) => set('seoDescription', e.target.value)}
        />
        <div className="flex flex-wrap gap-6">
          <ImagePicker label={t('myPage.logo')} value={form.logoUrl} limitBytes={LOGO_LIMIT_BYTES} onChange={(url) => set('logoUrl', url)} onRefused={refused} />
          <div className="min-w-[12rem] flex-1">
            <ImagePicker label={t('myPage.cover')} value={form.coverUrl} limitBytes={COVER_LIMIT_BYTES} onChange={(url) => set('coverUrl', url)} onRefused={refused} wide />
          </div>
        </div>
      </Card>
      <Card className="flex flex-col gap-4">
        <SectionHeader title={t('myPage.contacts')} />
        <div className="grid gap-3 sm:grid-cols-2">
          {contacts.map(({ field, label, type, placeholder }) => (
            <Input key={field} id={`my-page-${field}`} label={label} type={type ?? 'text'} placeholder={placeholder} value={form[field]} onChange={(e) => set(field, e.target.value)} />
          ))}
        </div>
      </Card>
      <Card>
        <HoursEditor hours={form.hours} onChange={(hours) => set('hours', hours)} />
      </Card>
    </div>
  );
}
