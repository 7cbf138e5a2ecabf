// The point-of-sale screen: the terminal, the receipts of the shift and the shift itself.
import { Trash2 } from 'lucide-react';
import { useCallback, useState } from 'react';
import { BarcodeScannerModal, useScannerInput } from '@/catalogue';
import { PageLayout } from '@/app/screenKit/PageLayout';
import { Button, EmptyState, ResponsiveDialog, Spinner, Tabs, classNames, useIsWide } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { CloseShiftDialog } from '../components/CloseShiftDialog';
import { OpenShiftDialog } from '../components/OpenShiftDialog';
import { PosCartBar } from '../components/PosCartBar';
import { PosCartPanel } from '../components/PosCartPanel';
import { PosPaymentDialog } from '../components/PosPaymentDialog';
import { PosProductGrid } from '../components/PosProductGrid';
import { PosReceiptDialog } from '../components/PosReceiptDialog';
import { PosReceiptsTab } from '../components/PosReceiptsTab';
import { PosReturnDialog } from '../components/PosReturnDialog';
import { PosShiftTab } from '../components/PosShiftTab';
import { ShiftReportDialog } from '../components/ShiftReportDialog';
import { usePosTerminal, type PosTab } from '../hooks/usePosTerminal';

export const POS_TABS: { key: PosTab; label: string; fallback: string }[] = [
  { key: 'terminal', label: 'pos.tab.terminal', fallback: 'POS' },
  { key: 'receipts', label: 'pos.tab.receipts', fallback: 'Receipts' },
  { key: 'shift', label: 'pos.tab.shift', fallback: 'Shift' },
];

export default function PosPage() {
  const t = useTranslate();
  const pos = usePosTerminal();
  const wide = useIsWide();
  const [isCartSheetOpen, setIsCartSheetOpen] = useState(false);
  const { tab, activeSession, handleBarcodeScan, setIsScannerOpen } = pos;
  const openScanner = useCallback(() => setIsScannerOpen(true), [setIsScannerOpen]);

  useScannerInput(
    useCallback(
      (code: string) => {
        if (tab === 'terminal' && activeSession) void handleBarcodeScan(code);
      },
      [tab, activeSession, handleBarcodeScan],
    ),
  );

  const cartPanel = (hideHeader: boolean, onPay: () => void) => (
    <PosCartPanel
      cart={pos.cart}
      subtotal={pos.cartSubtotal}
      globalDiscountPct={pos.globalDiscountPct}
      onDiscountChange={pos.setGlobalDiscountPct}
      globalDiscountAmount={pos.globalDiscountAmount}
      total={pos.cartTotal}
      cartNote={pos.cartNote}
      onNoteChange={pos.setCartNote}
      onUpdateQty={pos.updateQty}
      onUpdatePackagedQty={pos.updatePackagedQty}
      onUpdateDiscount={pos.updateItemDiscount}
      onUpdatePrice={pos.updateItemPrice}
      onRemove={pos.removeFromCart}
      onClear={pos.clearCart}
      onPay={onPay}
      isPayDisabled={pos.isSaleProcessing}
      hideHeader={hideHeader}
    />
  );

  const tabs = (
    <Tabs
      tabs={POS_TABS.map((entry) => ({
        key: entry.key,
        label: entry.key === 'terminal' && pos.cartLineCount > 0 ? `${t(entry.label, entry.fallback)} · ${pos.cartLineCount}` : t(entry.label, entry.fallback),
      }))}
      activeKey={tab}
      onChange={(key) => pos.setTab(key as PosTab)}
    />
  );
  const showsShift = !pos.isSessionLoading && !pos.sessionError && activeSession !== null;

  const body = () => {
    if (pos.isSessionLoading) return <Spinner className="m-8" />;
    if (pos.sessionError) return <EmptyState title={t('common.error', 'Error')} description={String(pos.sessionError)} />;
    if (!activeSession) {
      return (
        <EmptyState
          title={t('pos.shift.none', 'No open shift')}
          description={t('pos.shift.noneHint', 'Open a shift to start selling at the register.')}
          action={{ label: t('pos.shift.open', 'Open shift'), onClick: () => pos.setGateDismissed(false) }}
        />
      );
    }
    // On a wide window the terminal fills the screen's height: the products scroll on their own and the cart keeps
    // its totals and the pay button in sight, whatever the window's height.
    const filling = wide && tab === 'terminal';
    return (
      <div className={classNames('flex flex-col gap-4', filling && 'h-full min-h-0')}>
        {!wide && tabs}
        {tab === 'terminal' && (
          <div className="flex min-h-0 flex-1 gap-4 pb-16 md:pb-0">
            <PosProductGrid
              products={pos.products}
              isLoading={pos.isProductsLoading}
              error={pos.productsError}
              search={pos.productSearch}
              onSearch={pos.setProductSearch}
              onAdd={pos.addToCart}
              onScan={openScanner}
            />
            {wide && <aside className="flex min-h-0 w-[24rem] shrink-0 flex-col rounded-xl border border-line bg-subtle p-4">{cartPanel(false, () => pos.setIsPaymentOpen(true))}</aside>}
          </div>
        )}
        {tab === 'receipts' && (
          <PosReceiptsTab
            receipts={pos.receipts}
            isLoading={pos.isReceiptsLoading}
            dateFrom={pos.receiptDateFrom}
            dateTo={pos.receiptDateTo}
            onDateFrom={pos.setReceiptDateFrom}
            onDateTo={pos.setReceiptDateTo}
            onViewReceipt={pos.setLastReceipt}
            onStartReturn={pos.setReturnForReceipt}
          />
        )}
        {tab === 'shift' && (
          <PosShiftTab
            activeSession={activeSession}
            report={pos.report}
            isLoading={pos.isReportLoading}
            sessions={pos.sessions}
            isSessionsLoading={pos.isSessionsLoading}
            onCloseShift={() => pos.setIsCloseShiftOpen(true)}
          />
        )}
        {tab === 'terminal' && !wide && <PosCartBar itemCount={pos.cartLineCount} total={pos.cartTotal} onOpen={() => setIsCartSheetOpen(true)} />}
      </div>
    );
  };

  return (
    <div data-testid="pos-page" className="h-full">
    {/* A wide window gives the tabs the heading's row, so the cart keeps the height. */}
    <PageLayout title={t('pos.title', 'Point of sale')} besideTitle={wide && showsShift && <div className="mr-auto">{tabs}</div>}>
      {body()}
      <OpenShiftDialog
        open={!activeSession && !pos.isSessionLoading && !pos.sessionError && !pos.gateDismissed}
        businessId={pos.businessId}
        warehouses={pos.warehouses}
        isLoading={pos.isOpeningSession}
        onOpen={pos.handleOpenSession}
        onClose={() => pos.setGateDismissed(true)}
      />
      <ResponsiveDialog
        open={isCartSheetOpen && !wide}
        onClose={() => setIsCartSheetOpen(false)}
        title={`${t('pos.cart.title', 'Cart')} (${pos.cart.length})`}
      >
        {pos.cart.length > 0 && (
          <div className="-mt-2 mb-2 flex justify-end">
            <Button size="sm" variant="ghost" leftIcon={<Trash2 className="size-4" />} title={t('pos.cart.clear', 'Clear cart')} onClick={pos.clearCart}>
              {t('pos.cart.clear', 'Clear cart')}
            </Button>
          </div>
        )}
        {cartPanel(true, () => {
          setIsCartSheetOpen(false);
          pos.setIsPaymentOpen(true);
        })}
      </ResponsiveDialog>
      <BarcodeScannerModal open={pos.isScannerOpen} onClose={() => pos.setIsScannerOpen(false)} onScan={(code: string) => void handleBarcodeScan(code)} />
      <PosPaymentDialog
        open={pos.isPaymentOpen}
        total={pos.cartTotal}
        onClose={() => pos.setIsPaymentOpen(false)}
        onConfirm={pos.processPayment}
        isLoading={pos.isSaleProcessing}
      />
      <PosReceiptDialog receipt={pos.lastReceipt} onClose={() => pos.setLastReceipt(null)} />
      <PosReturnDialog
        open={pos.returnForReceipt !== null}
        receipt={pos.returnForReceipt}
        onClose={() => pos.setReturnForReceipt(null)}
        onConfirm={pos.processReturn}
        isLoading={pos.isReturnProcessing}
      />
      <CloseShiftDialog
        open={pos.isCloseShiftOpen}
        report={pos.report}
        onClose={() => pos.setIsCloseShiftOpen(false)}
        onConfirm={pos.handleCloseSession}
        isLoading={pos.isClosingSession}
      />
      <ShiftReportDialog report={pos.closedReport} onClose={() => pos.setClosedReport(null)} />
    </PageLayout>
    </div>
  );
}
