import { useRef, useState } from 'react';
import { lineTotal } from '@/app/money';
import { exportStockDocumentPdf } from '../print/stockDocumentPdf';
import { Button, Modal, Spinner, useConfirm, failureToast } from '@/app/ui';
import { formatPackagedQty, hasPackaging, unitShortLabel } from '@/catalogue';
import { formatDateTime, formatMoney, formatQuantity, getCurrentLocale, useTranslate } from '@/i18n';
import { useStockDocument } from '../hooks/useStockDocument';
import { printDocumentPage } from '../print/printPage';
import { isKnownType } from './operationTypeLook';

export interface StockDocumentDialogProps {
  operationId: string | null;
  onClose: () => void;
  onDelete?: (operationId: string) => void;
  isDeleting?: boolean;
}

const TITLES = {
  in: ['stock.document.in', 'Goods receipt note'],
  out: ['stock.document.out', 'Goods issue note'],
  transfer: ['stock.document.transfer', 'Transfer note'],
  adjustment: ['stock.document.adjustment', 'Adjustment record'],
  inventory: ['stock.document.inventory', 'Inventory record'],
} as const;

export function StockDocumentDialog({ operationId, onClose, onDelete, isDeleting = false }: StockDocumentDialogProps) {
  const t = useTranslate();
  const confirm = useConfirm();
  const printable = useRef<HTMLDivElement>(null);
  const [exporting, setExporting] = useState(false);
  const { document: doc, lines, total, organization, isLoading } = useStockDocument(operationId);

  const title = doc && isKnownType(doc.type) ? t(TITLES[doc.type][0], TITLES[doc.type][1]) : t('stock.document.generic', 'Stock document');
  const date = doc ? formatDateTime(doc.operatedAt ?? doc.createdAt) : '';
  // A line in packages names its base quantity too, so the price per base unit reads right: "2 уп. (24 шт)".
  const quantity = (line: (typeof lines)[number]) => {
    const unit = unitShortLabel(line.unitShortName);
    const packaged = formatPackagedQty(line.qty, line, unit);
    return hasPackaging(line) && Math.abs(line.qty) >= (line.packageSize ?? 0) ? `${packaged} (${formatQuantity(line.qty)} ${unit})` : packaged;
  };
  const productName = (name: string) => name || t('stock.document.deletedProduct', 'Deleted product');

  const meta: [string, string][] = doc
    ? [
        [t('stock.document.organization', 'Organization'), organization || '—'],
        [doc.type === 'transfer' ? t('stock.form.from', 'From warehouse') : t('stock.table.warehouse', 'Warehouse'), doc.warehouseName ?? '—'],
        ...(doc.type === 'transfer' && doc.targetWarehouseId ? [[t('stock.form.to', 'To warehouse'), doc.targetWarehouseName ?? '—'] as [string, string]] : []),
        ...(doc.counterpartyName ? [[t('stock.document.counterparty', 'Counterparty'), doc.counterpartyName] as [string, string]] : []),
        ...(doc.operatedAt ? [[t('stock.document.operatedAt', 'Operation date'), formatDateTime(doc.operatedAt)] as [string, string]] : []),
        ...(doc.note ? [[t('stock.table.note', 'Note'), doc.note] as [string, string]] : []),
      ]
    : [];

  const downloadPdf = async () => {
    if (!doc) return;
    setExporting(true);
    try {
      await exportStockDocumentPdf({
        title,
        documentNumber: doc.documentNumber,
        date,
        organization: organization || '—',
        warehouse: doc.warehouseName ?? '—',
        targetWarehouse: doc.targetWarehouseName ?? undefined,
        counterparty: doc.counterpartyName ?? undefined,
        note: doc.note ?? undefined,
        items: lines.map((line) => ({ name: productName(line.productName), sku: line.sku, batchNumber: line.batchNumber ?? undefined, qty: line.qty, quantityLabel: quantity(line), price: line.price })),
        total,
      });
    } catch (error) {
      failureToast(t, 'export.error', 'Export failed', error);
    } finally {
      setExporting(false);
    }
  };

  const askDelete = async () => {
    if (!doc || !onDelete) return;
    const yes = await confirm({
      title: t('stock.document.delete', 'Delete document'),
      message: t('stock.document.confirmDelete', 'Delete this document? Its stock changes will be reversed.'),
      confirmLabel: t('action.delete', 'Delete'),
      variant: 'danger',
    });
    if (yes) onDelete(doc.id);
  };

  return (
    <Modal
      open={operationId !== null}
      onClose={onClose}
      size="lg"
      title={isLoading ? t('stock.document.generic', 'Stock document') : title}
      footer={
        <div className="flex w-full flex-wrap items-center justify-between gap-2">
          <div>
            {onDelete && (
              <Button variant="danger" size="sm" disabled={isLoading || isDeleting || !doc} loading={isDeleting} onClick={askDelete}>
                {t('stock.document.delete', 'Delete document')}
              </Button>
            )}
          </div>
          <div className="flex flex-wrap gap-2">
            <Button variant="ghost" size="sm" onClick={onClose}>
              {t('action.close', 'Close')}
            </Button>
            <Button variant="outline" size="sm" disabled={isLoading || !doc} onClick={() => printable.current && printDocumentPage(getCurrentLocale(), title, printable.current.innerHTML)}>
              {t('stock.document.print', 'Print')}
            </Button>
            <Button size="sm" disabled={isLoading || !doc || lines.length === 0} loading={exporting} onClick={downloadPdf}>
              {t('stock.document.downloadPdf', 'Download PDF')}
            </Button>
          </div>
        </div>
      }
    >
      {isLoading ? (
        <div className="flex justify-center py-10">
          <Spinner />
        </div>
      ) : !doc ? (
        <p className="py-8 text-center text-[14px] text-fg-secondary">{t('stock.document.notFound', 'Document not found')}</p>
      ) : (
        <div ref={printable} className="flex flex-col gap-4 text-[13px]">
          <div>
            <h2 className="text-[16px] font-semibold text-fg">{title}</h2>
            <p className="text-fg-secondary">
              № {doc.documentNumber} · {date}
            </p>
          </div>
          <div className="meta grid grid-cols-1 gap-x-6 gap-y-2 border-y border-line py-3 sm:grid-cols-2">
            {meta.map(([label, value]) => (
              <div key={label}>
                <div className="meta-label text-[10px] uppercase tracking-wide text-fg-tertiary">{label}</div>
                <div className="meta-value font-medium text-fg">{value}</div>
              </div>
            ))}
          </div>
          <div className="overflow-x-auto">
            <table className="w-full border-collapse text-[12px]">
              <thead>
                <tr className="whitespace-nowrap border-b-2 border-fg text-left text-[11px] text-fg-secondary">
                  <th className="px-1.5 py-1">#</th>
                  <th className="px-1.5 py-1">{t('stock.table.product', 'Product')}</th>
                  <th className="px-1.5 py-1">{t('stock.document.sku', 'SKU')}</th>
                  <th className="px-1.5 py-1">{t('stock.document.batch', 'Batch')}</th>
                  <th className="right px-1.5 py-1 text-right">{t('stock.table.qty', 'Qty')}</th>
                  <th className="right px-1.5 py-1 text-right">{t('stock.table.price', 'Price')}</th>
                  <th className="right px-1.5 py-1 text-right">{t('stock.table.sum', 'Amount')}</th>
                </tr>
              </thead>
              <tbody>
                {lines.map((line, index) => (
                  <tr key={line.id} className="border-b border-line">
                    <td className="px-1.5 py-1 text-fg-tertiary">{index + 1}</td>
                    <td className="min-w-[9rem] px-1.5 py-1 text-fg">{productName(line.productName)}</td>
                    <td className="whitespace-nowrap px-1.5 py-1 text-fg-secondary">{line.sku || '—'}</td>
                    <td className="whitespace-nowrap px-1.5 py-1 text-fg-secondary">{line.batchNumber || '—'}</td>
                    <td className="right whitespace-nowrap px-1.5 py-1 text-right tabular-nums">{quantity(line)}</td>
                    <td className="right whitespace-nowrap px-1.5 py-1 text-right tabular-nums">{formatMoney(line.price)}</td>
                    <td className="right whitespace-nowrap px-1.5 py-1 text-right tabular-nums">{formatMoney(lineTotal(line.price, line.qty))}</td>
                  </tr>
                ))}
                <tr className="font-semibold">
                  <td colSpan={6} className="right px-1.5 py-1.5 text-right">
                    {t('stock.document.total', 'Total')}
                  </td>
                  <td className="right whitespace-nowrap px-1.5 py-1.5 text-right tabular-nums">{formatMoney(total)}</td>
                </tr>
              </tbody>
            </table>
          </div>
          <div className="signatures grid grid-cols-2 gap-12 pt-4">
            {[t('stock.document.releasedBy', 'Released by'), t('stock.document.acceptedBy', 'Accepted by')].map((label) => (
              <div key={label} className="signature">
                <div className="text-fg-secondary">{label}</div>
                <div className="signature-line mt-10 border-b border-fg" />
                <div className="mt-1 text-[11px] text-fg-tertiary">{t('stock.document.signature', 'Signature')}</div>
              </div>
            ))}
          </div>
        </div>
      )}
    </Modal>
  );
}
