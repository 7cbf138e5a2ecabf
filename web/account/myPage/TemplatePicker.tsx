import { getCurrentLocale, useTranslate } from '@/i18n';
import { localizedText, type PageTemplate } from './pageTemplates';
import { ChoiceTile } from './ChoiceTile';

// A template's name: the dictionary's for the known sources, its own for a custom one.
function useTemplateLabel(): (template: PageTemplate) => string {
  const t = useTranslate();
  return (template) => {
    const own = localizedText(template.label, getCurrentLocale());
    return template.source === 'custom' ? own : t(`myPage.template.${template.key}`, own);
  };
}

export function TemplatePicker({ templates, value, onChange }: { templates: readonly PageTemplate[]; value: string; onChange: (key: string) => void }) {
  const t = useTranslate();
  const labelOf = useTemplateLabel();
  return (
    <fieldset className="flex flex-col gap-2">
      <legend className="mb-2 text-[13px] font-medium text-fg-secondary">{t('myPage.layoutTemplate')}</legend>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-3">
        {templates.map((template) => (
          <ChoiceTile key={template.key} name="my-page-template" checked={template.key === value} onSelect={() => onChange(template.key)} label={labelOf(template)}>
            <span
              aria-hidden
              className="flex h-14 items-center justify-center overflow-hidden rounded-md border border-line text-[15px] text-[#1f2937]"
              style={{ background: template.previewBg, fontFamily: template.previewFont }}
            >
              {template.previewImageUrl ? <img src={template.previewImageUrl} alt="" className="size-full object-cover" /> : 'Aa'}
            </span>
          </ChoiceTile>
        ))}
      </div>
    </fieldset>
  );
}
