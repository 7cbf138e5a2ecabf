import { useQuery } from '@tanstack/react-query';
import type { PackagingUnit } from '@/app/business/packagingUnits';
import { getPackagingEnabled, getPackagingUnits } from '@/app/businessSettings/businessSettings';
import { catalogueKeys } from './catalogueKeys';
import { fetchAttributeGroups } from '../repositories/attributeRepository';

// What the product form reads besides the product: the business's packaging switch and units, and its attributes.

export function usePackagingEnabled(businessId: string, open: boolean): boolean {
  const packaging = useQuery({
    queryKey: catalogueKeys.packagingEnabled(businessId),
    queryFn: () => getPackagingEnabled(businessId),
    enabled: open && businessId !== '',
  });
  return packaging.data ?? false;
}

export function usePackagingUnits(businessId: string, packagingEnabled: boolean): PackagingUnit[] {
  const units = useQuery({
    queryKey: catalogueKeys.packagingUnits(businessId),
    queryFn: () => getPackagingUnits(businessId),
    enabled: packagingEnabled && businessId !== '',
  });
  return packagingEnabled ? (units.data ?? []) : [];
}

export function useAttributeGroups(businessId: string) {
  const query = useQuery({
    queryKey: catalogueKeys.attributes(businessId),
    queryFn: () => fetchAttributeGroups(businessId),
    enabled: businessId !== '',
    staleTime: 60_000,
  });
  return { groups: query.data ?? [], isLoading: query.isLoading };
}
