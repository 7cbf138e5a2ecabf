// Printing receipts and shift reports on 80 mm paper.
import { useUiStore } from '@/app/stores/useUiStore';
import type { PosReceipt, PosSessionReport } from '../types';
import { printLabelsFor } from './printLabels';
import { buildPrintablePage } from './printablePage';
import { printPage } from './printDocument';
import { buildReceiptText } from './receiptText';
import { buildShiftReportText } from './shiftReportText';

const RECEIPT_WINDOW_HEIGHT = 600;
const REPORT_WINDOW_HEIGHT = 700;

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
  printPage(buildReceiptHtml(receipt, shopName), RECEIPT_WINDOW_HEIGHT);
}

export function printShiftReport(report: PosSessionReport, shopName?: string): void {
  printPage(buildShiftReportHtml(report, shopName), REPORT_WINDOW_HEIGHT);
}
