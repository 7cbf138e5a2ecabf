// Printing receipts and shift reports on 80 mm paper.
import { printPage } from '@/app/export';
import { useUiStore } from '@/app/stores/useUiStore';
import type { PosReceipt, PosSessionReport } from '../types';
import { printLabelsFor } from './printLabels';
import { buildPrintablePage } from './printablePage';
import { buildReceiptText } from './receiptText';
import { buildShiftReportText } from './shiftReportText';

const RECEIPT_WINDOW = { width: 340, height: 600 };
const REPORT_WINDOW = { width: 340, height: 700 };

const currentLabels = () => printLabelsFor(useUiStore.getState().locale);

export function buildReceiptHtml(receipt: PosReceipt, shopName?: string): string {
  const labels = currentLabels();
  return buildPrintablePage(labels.lang, `${labels.receiptTitle}${receipt.receiptNumber}`, buildReceiptText(receipt, labels, shopName));
}

export function buildShiftReportHtml(report: PosSessionReport, shopName?: string): string {
  const labels = currentLabels();
  return buildPrintablePage(labels.lang, labels.reportPageTitle, buildShiftReportText(report, labels, shopName));
}

export function printReceipt(receipt: PosReceipt, shopName?: string): void {
  printPage(buildReceiptHtml(receipt, shopName), RECEIPT_WINDOW);
}

export function printShiftReport(report: PosSessionReport, shopName?: string): void {
  printPage(buildShiftReportHtml(report, shopName), REPORT_WINDOW);
}
