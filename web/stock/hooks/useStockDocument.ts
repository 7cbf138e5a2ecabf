import { useQuery } from '@tanstack/react-query';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { getStockOperation, listOperationItems } from '../stockOperationsRepository';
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
    total: lines.reduce((sum, line) => sum + line.qty * line.price, 0),
    organization,
    isLoading: document.isLoading || items.isLoading,
  };
}
