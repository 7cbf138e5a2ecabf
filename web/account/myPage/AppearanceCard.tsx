import { Card, SectionHeader } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { ColorSchemePicker } from './ColorSchemePicker';
import { FontPairingPicker } from './FontPairingPicker';
import type { PageForm } from './pageForm';
import type { PageTemplate } from './pageTemplates';
import { TemplatePicker } from './TemplatePicker';
import { TemplatePropertiesEditor } from './TemplatePropertiesEditor';

interface AppearanceCardProps {
  form: PageForm;
  templates: readonly PageTemplate[];
  set: <K extends keyof PageForm>(field: K, value: PageForm[K]) => void;
}

export function AppearanceCard({ form, templates, set }: AppearanceCardProps) {
  const t = useTranslate();
  const chosen = templates.find((template) => template.key === form.template);
  return (
    <Card className="flex flex-col gap-5" data-testid="my-page-appearance">
      <SectionHeader title={t('myPage.appearance')} description={t('myPage.appearance.hint')} />
      {templates.length > 1 && <TemplatePicker templates={templates} value={form.template} onChange={(key) => set('template', key)} />}
      {chosen && chosen.properties.length > 0 && <TemplatePropertiesEditor properties={chosen.properties} values={form.custom} onChange={(values) => set('custom', values)} />}
      <ColorSchemePicker value={form.colorScheme} onChange={(key) => set('colorScheme', key)} />
      <FontPairingPicker value={form.fontPairing} onChange={(key) => set('fontPairing', key)} />
      <div className="flex items-center gap-3">
        <input id="my-page-accent" type="color" value={form.accent} onChange={(e) => set('accent', e.target.value)} className="h-9 w-14 cursor-pointer rounded-md border border-line bg-transparent" />
        <label htmlFor="my-page-accent" className="text-[13px] font-medium text-fg-secondary">
          {t('myPage.accent')}
        </label>
        <span className="font-mono text-[12px] text-fg-tertiary">{form.accent}</span>
      </div>
    </Card>
  );
}
