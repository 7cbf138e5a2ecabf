import { useMutation, useQuery, useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { catalogueKeys } from './catalogueKeys';
import { createCategory, deleteCategory, listCategories, renameCategory, type Category } from '../repositories/categoryRepository';
import { buildCategoryTree } from '../rules/categoryTree';

const CATEGORY_QUERIES = { queryKey: ['categories'] };

function mergeIntoLists(client: QueryClient, category: Category): void {
  client.setQueriesData<Category[]>(CATEGORY_QUERIES, (list) => {
    if (!list) return list;
    return list.some((c) => c.id === category.id) ? list.map((c) => (c.id === category.id ? category : c)) : [...list, category];
  });
}

function removeFromLists(client: QueryClient, id: string): void {
  client.setQueriesData<Category[]>(CATEGORY_QUERIES, (list) => list?.filter((c) => c.id !== id));
}

export function useCategories() {
  const t = useTranslate();
  const client = useQueryClient();
  const { businessId, ready } = useBusinessReady();
  const [editing, setEditing] = useState<Category | null>(null);
  const [parentIdForNew, setParentIdForNew] = useState<string | null>(null);
  const [isFormOpen, setFormOpen] = useState(false);

  const query = useQuery({ queryKey: catalogueKeys.categories(businessId), queryFn: () => listCategories(businessId), enabled: ready });
  const categories = query.data ?? [];

  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };

  const create = useMutation({
    mutationFn: (name: string) => createCategory(businessId, name, parentIdForNew),
    onSuccess: (category) => {
      mergeIntoLists(client, category);
      closeForm();
    },
  });
  const rename = useMutation({
    mutationFn: ({ id, name }: { id: string; name: string }) => renameCategory(id, name),
    onSuccess: (category) => {
      if (category) mergeIntoLists(client, category);
      closeForm();
    },
  });
  const remove = useMutation({
    mutationFn: deleteCategory,
    onMutate: async (id: string) => {
      await client.cancelQueries(CATEGORY_QUERIES);
      const saved = client.getQueriesData<Category[]>(CATEGORY_QUERIES);
      removeFromLists(client, id);
      return { saved };
    },
    onSuccess: ({ reparentedIds, newParentId }, id) => {
      removeFromLists(client, id);
      const moved = new Set(reparentedIds);
      client.setQueriesData<Category[]>(CATEGORY_QUERIES, (list) =>
        list?.map((c) => (moved.has(c.id) ? { ...c, parentId: newParentId } : c)),
      );
      // The deleted category's products lost their link.
      void tablesChanged(['products']);
    },
    onError: (error, _id, context) => {
      for (const [key, list] of context?.saved ?? []) client.setQueryData(key, list);
      failureToast(t, 'common.errorWithMessage', 'Error: {error}', error);
    },
  });

  return {
    categories,
    tree: buildCategoryTree(categories),
    isLoading: query.isLoading,
    editing,
    parentIdForNew,
    isFormOpen,
    openCreate: (parentId: string | null = null) => {
      setEditing(null);
      setParentIdForNew(parentId);
      setFormOpen(true);
    },
    openEdit: (category: Category) => {
      setEditing(category);
      setParentIdForNew(null);
      setFormOpen(true);
    },
    closeForm,
    handleCreate: (name: string) => create.mutate(name),
    handleUpdate: (name: string) => {
      if (editing) rename.mutate({ id: editing.id, name });
    },
    handleDelete: (id: string) => remove.mutate(id),
    isSaving: create.isPending || rename.isPending,
  };
}
