import { Copy, ExternalLink } from 'lucide-react';
import { Button, Card, SectionHeader, Switch, toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { SlugState } from './editorRules';
import type { MainView } from './pageForm';

interface AddressCardProps {
  slug: string;
  onSlugChange: (slug: string) => void;
  slugCheck: SlugState;
  siteOrigin: string;
  pageUrl: string;
  canVisit: boolean;
  published: boolean;
  onPublishedChange: (published: boolean) => void;
  publishDisabled: boolean;
  mainView: MainView | null;
  onMainViewChange: (view: MainView) => void;
}

const CHECK_TEXTS: Partial<Record<SlugState, { key: string; tone: string }>> = {
  checking: { key: 'myPage.slug.checking', tone: 'text-fg-tertiary' },
  available: { key: 'myPage.slug.available', tone: 'text-success-text' },
  taken: { key: 'myPage.slug.taken', tone: 'text-error-text' },
  reserved: { key: 'myPage.slug.reserved', tone: 'text-error-text' },
  format: { key: 'myPage.slug.format', tone: 'text-error-text' },
};

export function AddressCard(props: AddressCardProps) {
  const t = useTranslate();
  const check = CHECK_TEXTS[props.slugCheck];
  const host = props.siteOrigin.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '');
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(props.pageUrl);
      toast.success(t('myPage.copied'));
    } catch {
      toast.error(props.pageUrl);
    }
  };
  return (
    <Card className="flex flex-col gap-4" data-testid="my-page-address">
      <SectionHeader title={t('myPage.slug')} description={t('myPage.slug.hint')} />
      <div className="flex flex-col gap-1.5">
        <div className="flex min-w-0 items-stretch overflow-hidden rounded-[var(--input-radius)] border border-[var(--input-border)] focus-within:border-[var(--input-focus-border)] focus-within:shadow-[var(--input-focus-ring)]">
          <span className="flex max-w-[55%] shrink-0 items-center truncate border-r border-line bg-subtle px-3 text-[13px] text-fg-tertiary" title={host}>
            {host}/
          </span>
          <input
            id="my-page-slug"
            aria-label={t('myPage.slug')}
            value={props.slug}
            onChange={(event) => props.onSlugChange(event.target.value.toLowerCase())}
            placeholder="my-business"
            autoCapitalize="off"
            autoCorrect="off"
            spellCheck={false}
            className="h-9 min-w-0 flex-1 bg-[var(--input-bg)] px-3 text-[14px] text-[var(--input-text)] outline-none placeholder:text-[var(--input-placeholder)] max-md:text-[16px]"
          />
        </div>
        <p className={`text-[12px] empty:hidden ${check?.tone ?? ''}`} aria-live="polite" data-testid="my-page-slug-check">
          {check ? t(check.key) : null}
        </p>
      </div>
      <div className="flex flex-wrap gap-2">
        <Button variant="secondary" size="sm" leftIcon={<Copy className="size-4" />} disabled={!props.canVisit} onClick={() => void copy()}>
          {t('myPage.copy')}
        </Button>
        <Button variant="secondary" size="sm" leftIcon={<ExternalLink className="size-4" />} disabled={!props.canVisit} onClick={() => window.open(props.pageUrl, '_blank', 'noopener,noreferrer')}>
          {t('myPage.open')}
        </Button>
      </div>
      <Switch
        checked={props.published}
        onChange={props.onPublishedChange}
        disabled={props.publishDisabled}
        label={t('myPage.published')}
        hint={props.published ? t('myPage.published.hint') : t('myPage.notPublishedHint')}
      />
      {props.mainView && (
        <fieldset className="flex flex-col gap-2">
          <legend className="text-[14px] font-medium text-fg">{t('myPage.mainView')}</legend>
          <div className="flex flex-wrap gap-2" role="radiogroup">
            {(['page', 'shop'] as const).map((view) => (
              <label key={view} className="inline-flex cursor-pointer items-center gap-2 rounded-md border border-line px-3 py-1.5 text-[13px] text-fg has-[:checked]:border-primary has-[:checked]:bg-primary-subtle has-[:focus-visible]:outline-2 has-[:focus-visible]:outline-[var(--border-focus)]">
                <input type="radio" name="my-page-main-view" className="accent-[var(--primary)]" checked={props.mainView === view} onChange={() => props.onMainViewChange(view)} />
                {t(`myPage.mainView.${view}`)}
              </label>
            ))}
          </div>
          <p className="text-[12px] text-fg-tertiary">{t('myPage.mainView.hint')}</p>
        </fieldset>
      )}
    </Card>
  );
}
