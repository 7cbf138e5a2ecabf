import { CloudOff } from 'lucide-react';
import { useState } from 'react';
import { getServerOrigin } from '@/account/api/serverUrl';
import { PageLayout } from '@/app/screenKit';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { useModulesStore } from '@/app/businessSettings/useModulesStore';
import { EmptyState, Skeleton, Tabs, toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { AddressCard } from './AddressCard';
import { AppearanceCard } from './AppearanceCard';
import { CustomPageRequestCard } from './CustomPageRequestCard';
import { canSave, editorSections, initialSection, publicPageUrl, publishRefused, slugProblem, type PageSection } from './editorRules';
import { PageSectionFields } from './PageSectionFields';
import type { PageForm } from './pageForm';
import { SaveBar } from './SaveBar';
import { ShopSectionFields } from './ShopSectionFields';
import { useMyPage } from './useMyPage';

const NO_MODULES: readonly string[] = [];

function EditorSkeleton() {
  return (
    <div className="mx-auto flex max-w-3xl flex-col gap-4" data-testid="my-page-loading" aria-busy="true">
      <Skeleton className="h-48 w-full rounded-xl" />
      <Skeleton className="h-72 w-full rounded-xl" />
      <Skeleton className="h-32 w-full rounded-xl" />
    </div>
  );
}

export default function MyPageEditor() {
  const t = useTranslate();
  const page = useMyPage();
  const businessId = useBusinessStore((s) => s.business?.id ?? '');
  const localModules = useModulesStore((s) => s.enabledByBusiness[businessId] ?? NO_MODULES);
  const sections = editorSections(page.modules, localModules);
  const [tab, setTab] = useState<PageSection | null>(null);
  const shown: PageSection = sections.page && sections.shop ? (tab ?? initialSection(sections)) : initialSection(sections);

  const { form, set } = page;
  const problem = slugProblem(form.slug, page.slugCheck);
  const origin = getServerOrigin();
  const pageUrl = publicPageUrl(origin, form.slug);

  const save = async (overrides: Partial<PageForm> = {}) => {
    if (publishRefused(overrides.published ?? form.published, sections.publicModules)) {
      toast.error(t('myPage.notPublishedHint'));
      return;
    }
    const outcome = await page.save(overrides, sections.publicModules);
    if (outcome.ok) toast.success(t('myPage.saved'));
    else toast.error(outcome.error ? `${t('myPage.saveError')}: ${outcome.error}` : t('myPage.saveError'));
  };
  const saveAllowed = canSave({ problem, dirty: page.dirty, exists: page.exists, saving: page.saving });

  let body;
  if (page.loadError) {
    body = (
      <div data-testid="my-page-load-error" role="alert">
        <EmptyState icon={<CloudOff className="size-6" />} title={t('myPage.loadError')} />
      </div>
    );
  } else if (page.loading) {
    body = <EditorSkeleton />;
  } else {
    body = (
      <form
        className="mx-auto flex max-w-3xl flex-col gap-4"
        data-testid="my-page-editor"
        onSubmit={(event) => {
          event.preventDefault();
          // The request dialog's own form submits through the portal into this tree too.
          if (event.target === event.currentTarget && saveAllowed) void save();
        }}
      >
        <AddressCard
          slug={form.slug}
          onSlugChange={(slug) => set('slug', slug)}
          slugCheck={page.slugCheck}
          siteOrigin={origin}
          pageUrl={pageUrl}
          canVisit={page.exists && form.published && form.slug.trim() !== ''}
          published={form.published}
          onPublishedChange={(published) => {
            set('published', published);
            void save({ published });
          }}
          publishDisabled={page.saving}
          mainView={sections.page && sections.shop ? form.mainView : null}
          onMainViewChange={(view) => set('mainView', view)}
        />
        <AppearanceCard form={form} templates={page.templates} set={set} />
        <CustomPageRequestCard />
        {sections.page && sections.shop && (
          <Tabs
            className="self-start"
            tabs={[
              { key: 'page', label: t('myPage.tab.page') },
              { key: 'shop', label: t('myPage.tab.shop') },
            ]}
            activeKey={shown}
            onChange={(key) => setTab(key as PageSection)}
          />
        )}
        {shown === 'page' ? <PageSectionFields form={form} set={set} /> : <ShopSectionFields form={form} set={set} />}
        <SaveBar dirty={page.dirty} problem={problem} saving={page.saving} disabled={!saveAllowed} />
      </form>
    );
  }

  return (
    <PageLayout title={t('myPage.title')} description={t('myPage.subtitle')}>
      <div data-testid="my-page">{body}</div>
    </PageLayout>
  );
}
