import { useMutation, useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { catalogueKeys } from './catalogueKeys';
import type { AttributeFormData } from '../rules/attributeForm';
import {
  createAttribute,
  createAttributeGroup,
  deleteAttribute,
  deleteAttributeGroup,
  fetchAttributeGroups,
  updateAttribute,
  updateAttributeGroup,
} from '../repositories/attributeRepository';
import type { AttributeGroupPatch, CustomAttribute, CustomAttributeGroup } from '../types';

export interface AttributeGroupFormData {
  name: string;
  isRequired: boolean;
  isFilterable: boolean;
  isSearchable: boolean;
}

// The groups of the current business with their attributes, and the state of the two forms.
export function useCustomAttributes(model = 'product') {
  const t = useTranslate();
  const { businessId, ready } = useBusinessReady();
  const key = catalogueKeys.attributes(businessId, model);
  const query = useQuery({
    queryKey: key,
    queryFn: () => fetchAttributeGroups(businessId, model),
    enabled: ready,
    staleTime: 0,
    refetchOnMount: 'always',
  });
  const [groupFormOpen, setGroupFormOpen] = useState(false);
  const [editingGroup, setEditingGroup] = useState<CustomAttributeGroup | null>(null);
  const [attrFormOpen, setAttrFormOpen] = useState(false);
  const [editingAttr, setEditingAttr] = useState<CustomAttribute | null>(null);
  const [attrGroupId, setAttrGroupId] = useState<number | null>(null);

  const refetch = () => tablesChanged(['custom_attribute_groups', 'custom_attributes']);
  // A failed write keeps its dialog open with what was typed.
  const onError = (error: unknown) => failureToast(t, 'common.errorWithMessage', 'Error: {error}', error);

  const saveGroup = useMutation({
    mutationFn: async (data: AttributeGroupFormData) => {
      if (editingGroup) await updateAttributeGroup(editingGroup.id, data satisfies AttributeGroupPatch);
      else await createAttributeGroup({ ...data, modelId: businessId, model });
    },
    onSuccess: async () => {
      await refetch();
      setGroupFormOpen(false);
      setEditingGroup(null);
    },
    onError,
  });
  const saveAttr = useMutation({
    mutationFn: async (data: AttributeFormData) => {
      if (editingAttr) return updateAttribute(editingAttr.id, data);
      if (attrGroupId === null) throw new Error('no group');
      await createAttribute({ ...data, groupId: attrGroupId });
    },
    onSuccess: async () => {
      await refetch();
      setAttrFormOpen(false);
      setEditingAttr(null);
    },
    onError,
  });
  const removeGroup = useMutation({ mutationFn: deleteAttributeGroup, onSuccess: refetch, onError });
  const removeAttr = useMutation({ mutationFn: deleteAttribute, onSuccess: refetch, onError });

  return {
    groups: query.data ?? [],
    isLoading: query.isLoading,
    isError: query.isError,
    error: query.error,
    groupFormOpen,
    editingGroup,
    attrFormOpen,
    editingAttr,
    attrGroupId,
    isSavingGroup: saveGroup.isPending,
    isSavingAttr: saveAttr.isPending,
    openCreateGroup: () => {
      setEditingGroup(null);
      setGroupFormOpen(true);
    },
    openEditGroup: (group: CustomAttributeGroup) => {
      setEditingGroup(group);
      setGroupFormOpen(true);
    },
    closeGroupForm: () => setGroupFormOpen(false),
    handleSaveGroup: (data: AttributeGroupFormData) => {
      if (!saveGroup.isPending) saveGroup.mutate(data);
    },
    handleDeleteGroup: (id: number) => removeGroup.mutate(id),
    openCreateAttr: (groupId: number) => {
      setEditingAttr(null);
      setAttrGroupId(groupId);
      setAttrFormOpen(true);
    },
    openEditAttr: (attribute: CustomAttribute) => {
      setEditingAttr(attribute);
      setAttrGroupId(attribute.groupId);
      setAttrFormOpen(true);
    },
    closeAttrForm: () => setAttrFormOpen(false),
    handleSaveAttr: (data: AttributeFormData) => {
      if (!saveAttr.isPending) saveAttr.mutate(data);
    },
    handleDeleteAttr: (id: number) => removeAttr.mutate(id),
  };
}
