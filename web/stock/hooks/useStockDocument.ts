import { useQuery } from '@tanstack/react-query';
import { linesTotal } from '@/app/money';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { getStockOperation, listOperationItems } from '../repositories/stockOperationsRepository';
import { stockKeys } from './stockKeys';

// One document with its lines, for the document view.
export function useStockDocument(operationId: string | null) {
  const organization = useBusinessStore((s) => s.business?.name ?? '');
  const id = operationId ?? '';
  const document = useQuery({ queryKey: stockKeys.document(id), queryFn: () => getStockOperation(id), enabled: id !== '' });
  const items = useQuery({ queryKey: stockKeys.documentItems(id), queryFn: () => listOperationItems(id), enabled: id !== '' });
  const lines = items.data ?? [];
  return {
    document: document.data ?? null,
    lines,
    total: linesTotal(lines, (line) => line),
    organization,
    isLoading: document.isLoading || items.isLoading,
  };
}
