import { useQuery, useQueryClient } from '@tanstack/react-query';
import { useCallback, useMemo, useState } from 'react';
import { useLatest } from '@/app/ui/useLatest';
import { getApiErrorMessage } from '@/account/api/errors';
import type { SlugState } from './editorRules';
import { fetchMyPage, saveMyPage } from './myPageApi';
import { myPageKeys } from './myPageKeys';
import { pageToForm, EMPTY_PAGE_FORM, type PageForm } from './pageForm';
import { mergeTemplates, type PageTemplate } from './pageTemplates';
import { useSlugCheck } from './useSlugCheck';

export type SaveOutcome = { ok: true } | { ok: false; error: string };

export interface MyPage {
  loading: boolean;
  loadError: boolean;
  modules: string[];
  templates: PageTemplate[];
  exists: boolean;
  form: PageForm;
  set: <K extends keyof PageForm>(field: K, value: PageForm[K]) => void;
  dirty: boolean;
  saving: boolean;
  save: (overrides: Partial<PageForm>, publicModules: readonly string[]) => Promise<SaveOutcome>;
  slugCheck: SlugState;
}

// The page record being edited: filled once from the first answer, saved whole with PUT.
export function useMyPage(): MyPage {
  const queryClient = useQueryClient();
  const query = useQuery({ queryKey: myPageKeys.page, queryFn: fetchMyPage, retry: 1 });
  const [edited, setEdited] = useState<PageForm | null>(null);
  const [dirty, setDirty] = useState(false);
  const [saving, setSaving] = useState(false);

  // Filled from the first answer only: later refetches never overwrite what is being edited.
  if (query.data && edited === null) setEdited(pageToForm(query.data.page, query.data.suggestedSlug));
  const form = edited ?? EMPTY_PAGE_FORM;
  const latestForm = useLatest(form);

  const set = useCallback(<K extends keyof PageForm>(field: K, value: PageForm[K]) => {
    setEdited((current) => ({ ...(current ?? EMPTY_PAGE_FORM), [field]: value }));
    setDirty(true);
  }, []);

  const save = useCallback(
    async (overrides: Partial<PageForm>, publicModules: readonly string[]): Promise<SaveOutcome> => {
      const sent = { ...latestForm.current, ...overrides };
      setSaving(true);
      try {
        await saveMyPage(sent, publicModules);
        setEdited(sent);
        setDirty(false);
        void queryClient.invalidateQueries({ queryKey: myPageKeys.page });
        return { ok: true };
      } catch (error) {
        return { ok: false, error: getApiErrorMessage(error, '') };
      } finally {
        setSaving(false);
      }
    },
    [queryClient, latestForm],
  );

  const slugCheck = useSlugCheck(form.slug, dirty);
  const templates = useMemo(() => mergeTemplates(query.data?.templates, form.template), [query.data?.templates, form.template]);

  return {
    loading: query.isPending,
    loadError: query.isError && !query.data,
    modules: query.data?.modules ?? [],
    templates,
    exists: Boolean(query.data?.page),
    form,
    set,
    dirty,
    saving,
    save,
    slugCheck,
  };
}
