// One stored receipt with its lines, and a sale's lines with what can still be returned.
import { useQuery } from '@tanstack/react-query';
import { posKeys } from '../posKeys';
import { getPosReceipt } from '../repositories/receipts';
import { getReturnableSale } from '../repositories/sales';

const DETAIL_FRESH_MS = 60_000;

export function usePosReceiptDetail(receiptId: string | undefined) {
  return useQuery({
    queryKey: posKeys.receiptDetail(receiptId ?? ''),
    queryFn: () => getPosReceipt(receiptId ?? ''),
    enabled: Boolean(receiptId),
    staleTime: DETAIL_FRESH_MS,
  });
}

export function useReturnableSale(receiptId: string | undefined) {
  return useQuery({
    queryKey: [...posKeys.receiptDetail(receiptId ?? ''), 'returnable'],
    queryFn: () => getReturnableSale(receiptId ?? ''),
    enabled: Boolean(receiptId),
  });
}
