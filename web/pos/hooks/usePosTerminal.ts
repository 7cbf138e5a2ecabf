// The till's working state: the cart, product search and barcode lookup, the queries and the four mutations.
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useCallback, useState } from 'react';
import { flushSync } from 'react-dom';
import { tablesChanged, tablesChangedAfterPaint } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { failureToast, toast } from '@/app/ui';
import { translate } from '@/i18n';
import { listWarehouses, STOCK_DOCUMENT_TABLES } from '@/stock';
import { toReceiptLines } from '../rules/cart';
import { sumMoney } from '@/app/money';
import { posKeys } from '../posKeys';
import { findPosProductByBarcode, searchPosProducts } from '../repositories/products';
import { getPosReceipt, listPosReceipts } from '../repositories/receipts';
import { getPosSessionReport } from '../repositories/reports';
import { createPosReturn, createPosSale } from '../repositories/sales';
import { closePosSession, getOpenPosSession, listPosSessions, openPosSession } from '../repositories/shifts';
import type { PosPaymentMethod, PosReceipt, PosReceiptLineInput, PosSessionOpenInput, PosSessionReport } from '../types';
import { useBarcodeInSearch } from './useBarcodeInSearch';
import { useLateBusyRun } from './useLateBusyRun';
import { usePosCart } from './usePosCart';

export type PosTab = 'terminal' | 'receipts' | 'shift';

const PRODUCTS_FRESH_MS = 30_000;


// A receipt also posts its stock document.
const RECEIPT_TABLES = ['pos_receipts', 'pos_receipt_items', ...STOCK_DOCUMENT_TABLES];

export function usePosTerminal() {
  const { businessId, ready } = useBusinessReady();
  const queryClient = useQueryClient();
  const cart = usePosCart();
  const [tab, setTab] = useState<PosTab>('terminal');
  const [productSearch, setProductSearch] = useState('');
  const [receiptDateFrom, setReceiptDateFrom] = useState('');
  const [receiptDateTo, setReceiptDateTo] = useState('');
  const [gateDismissed, setGateDismissed] = useState(false);
  const [isPaymentOpen, setIsPaymentOpen] = useState(false);
  const [isScannerOpen, setIsScannerOpen] = useState(false);
  const [isCloseShiftOpen, setIsCloseShiftOpen] = useState(false);
  const [lastReceipt, setLastReceipt] = useState<PosReceipt | null>(null);
  const [returnForReceipt, setReturnForReceipt] = useState<PosReceipt | null>(null);
  // The final report of the shift just closed, shown for printing.
  const [closedReport, setClosedReport] = useState<PosSessionReport | null>(null);

  const warehouses = useQuery({ queryKey: posKeys.warehouses(businessId), queryFn: () => listWarehouses(businessId), enabled: ready });
  const openSession = useQuery({ queryKey: posKeys.openSession(businessId), queryFn: () => getOpenPosSession(businessId), enabled: ready });
  const activeSession = openSession.data ?? null;
  const warehouseId = activeSession?.warehouseId ?? '';
  const shiftId = activeSession?.id;

  const products = useQuery({
    queryKey: [...posKeys.products(businessId, warehouseId), productSearch],
    queryFn: () => searchPosProducts(businessId, warehouseId, productSearch),
    enabled: ready && Boolean(activeSession) && tab === 'terminal',
    staleTime: PRODUCTS_FRESH_MS,
    placeholderData: (previous) => previous,
  });
  const receipts = useQuery({
    queryKey: [...posKeys.receipts(businessId, shiftId), receiptDateFrom, receiptDateTo],
    queryFn: () =>
      listPosReceipts(businessId, { sessionId: shiftId, dateFrom: receiptDateFrom || undefined, dateTo: receiptDateTo || undefined }),
    enabled: ready && tab === 'receipts',
  });
  const sessions = useQuery({ queryKey: posKeys.sessions(businessId), queryFn: () => listPosSessions(businessId, 20), enabled: ready && tab === 'shift' });
  const report = useQuery({
    queryKey: posKeys.report(shiftId ?? ''),
    queryFn: () => getPosSessionReport(shiftId ?? ''),
    enabled: ready && Boolean(shiftId) && tab === 'shift',
  });

  // The receipt opens as the form closes, in one render and one frame, and the lists refetch once that frame has
  // painted: in the shell every frame and every read ahead of the receipt's holds it up. The receipt view takes
  // the receipt given as its own read.
  const showReceiptThenRefresh = (receipt: PosReceipt | null, closeForm: () => void) => {
    if (receipt) queryClient.setQueryData(posKeys.receiptDetail(receipt.id), receipt);
    flushSync(() => {
      closeForm();
      setLastReceipt(receipt);
    });
    tablesChangedAfterPaint(RECEIPT_TABLES);
  };

  const openMutation = useMutation({
    mutationFn: (input: PosSessionOpenInput) => openPosSession(input),
    onSuccess: () => {
      void tablesChanged(['pos_sessions']);
      setGateDismissed(false);
      toast.success(translate('pos.toast.shiftOpened', 'Shift opened'));
    },
    onError: (error) => failureToast(translate, 'common.errorWithMessage', 'Error: {error}', error),
  });
  const closeMutation = useMutation({
    mutationFn: ({ id, closingCash, note }: { id: string; closingCash: number; note?: string }) => closePosSession(id, closingCash, note),
    onSuccess: async (_result, { id }) => {
      void tablesChanged(['pos_sessions']);
      setIsCloseShiftOpen(false);
      setGateDismissed(true);
      cart.clearCart();
      toast.success(translate('pos.toast.shiftClosed', 'Shift closed'));
      setClosedReport(await getPosSessionReport(id));
    },
    onError: (error) => failureToast(translate, 'common.errorWithMessage', 'Error: {error}', error),
  });
  // The sale's batch answers with the stored receipt; nothing on the page changes before it unless it is slow.
  const sale = useLateBusyRun(createPosSale, {
    onSuccess: (receipt) =>
      showReceiptThenRefresh(receipt, () => {
        setIsPaymentOpen(false);
        cart.clearCart();
      }),
    onError: (error) => failureToast(translate, 'pos.toast.saleError', 'Sale error: {error}', error),
  });
  // The receipt is read before the refreshed lists, which would otherwise queue ahead of it.
  const returnMutation = useMutation({
    mutationFn: createPosReturn,
    onSuccess: async (receiptId) => {
      toast.success(translate('pos.toast.returnCreated', 'Return created'));
      let receipt: PosReceipt | null = null;
      try {
        receipt = await getPosReceipt(receiptId);
      } finally {
        showReceiptThenRefresh(receipt, () => setReturnForReceipt(null));
      }
    },
    onError: (error) => failureToast(translate, 'pos.toast.returnError', 'Return error: {error}', error),
  });

  const { addToCart } = cart;
  const handleBarcodeScan = useCallback(
    async (code: string) => {
      setIsScannerOpen(false);
      if (!warehouseId) return;
      try {
        const product = await findPosProductByBarcode(businessId, warehouseId, code);
        if (!product) {
          toast.error(`Товар со штрихкодом «${code}» не найден`);
          return;
        }
        addToCart(product);
        toast.success(`${product.name} добавлен`);
      } catch (error) {
        failureToast(translate, 'common.errorWithMessage', 'Ошибка: {error}', error);
      }
    },
    [addToCart, businessId, warehouseId],
  );
  useBarcodeInSearch(productSearch, setProductSearch, (code) => void handleBarcodeScan(code));

  const processPayment = (method: PosPaymentMethod, cashGiven?: number, changeGiven?: number) => {
    if (!activeSession) return;
    sale.run({
      businessId,
      sessionId: activeSession.id,
      warehouseId: activeSession.warehouseId,
      paymentMethod: method,
      items: toReceiptLines(cart.cart),
      subtotal: cart.cartSubtotal,
      discountAmount: cart.globalDiscountAmount,
      total: cart.cartTotal,
      cashGiven,
      changeGiven,
      note: cart.cartNote || undefined,
    });
  };

  const processReturn = (receipt: PosReceipt, lines: PosReceiptLineInput[]) => {
    if (!activeSession) return;
    const total = sumMoney(lines.map((line) => line.lineTotal));
    returnMutation.mutate({
      businessId,
      sessionId: activeSession.id,
      warehouseId: activeSession.warehouseId,
      returnForId: receipt.id,
      paymentMethod: receipt.paymentMethod,
      items: lines,
      subtotal: total,
      total,
    });
  };

  return {
    businessId,
    tab,
    setTab,
    warehouses: warehouses.data ?? [],
    activeSession,
    isSessionLoading: openSession.isLoading,
    sessionError: openSession.error,
    products: products.data ?? [],
    isProductsLoading: products.isLoading,
    productsError: products.error,
    receipts: receipts.data ?? [],
    isReceiptsLoading: receipts.isLoading,
    sessions: sessions.data ?? [],
    isSessionsLoading: sessions.isLoading,
    report: report.data ?? null,
    isReportLoading: report.isLoading,
    ...cart,
    handleBarcodeScan,
    productSearch,
    setProductSearch,
    receiptDateFrom,
    setReceiptDateFrom,
    receiptDateTo,
    setReceiptDateTo,
    gateDismissed,
    setGateDismissed,
    isPaymentOpen,
    setIsPaymentOpen,
    isScannerOpen,
    setIsScannerOpen,
    isCloseShiftOpen,
    setIsCloseShiftOpen,
    lastReceipt,
    setLastReceipt,
    returnForReceipt,
    setReturnForReceipt,
    closedReport,
    setClosedReport,
    handleOpenSession: (input: PosSessionOpenInput) => openMutation.mutate(input),
    handleCloseSession: (closingCash: number, note?: string) => {
      if (activeSession) closeMutation.mutate({ id: activeSession.id, closingCash, note });
    },
    processPayment,
    processReturn,
    isOpeningSession: openMutation.isPending,
    isClosingSession: closeMutation.isPending,
    isSaleProcessing: sale.busyShown,
    isReturnProcessing: returnMutation.isPending,
  };
}

export type PosTerminal = ReturnType<typeof usePosTerminal>;
