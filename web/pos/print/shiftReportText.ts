// A shift report as 32-column text.
import { formatDateTime, formatMoney, formatNumber } from '@/i18n';
import type { PosSessionReport } from '../types';
import type { PrintLabels } from './printLabels';
import { DOUBLE_RULE, padReceiptLine, RECEIPT_WIDTH, SINGLE_RULE, titleLine } from './receiptLayout';

export function buildShiftReportText(report: PosSessionReport, labels: PrintLabels, shopName = labels.defaultShopName): string {
  const lines = [
    DOUBLE_RULE,
    titleLine(shopName),
    DOUBLE_RULE,
    '',
    labels.reportTitle.padEnd(RECEIPT_WIDTH),
    `${labels.cashier}${report.cashierName}`,
    `${labels.warehouse}${report.warehouseName}`,
    SINGLE_RULE,
    `${labels.opened}${formatDateTime(report.openedAt)}`,
    report.closedAt ? `${labels.closed}${formatDateTime(report.closedAt)}` : labels.statusOpen,
    SINGLE_RULE,
    '',
    padReceiptLine(labels.salesReceipts, formatNumber(report.receiptCount)),
    padReceiptLine(labels.returnsCount, formatNumber(report.returnCount)),
  ];
  if (report.averageCheck !== null && report.receiptCount > 0) {
    lines.push(padReceiptLine(labels.averageCheck, formatMoney(report.averageCheck)));
  }
  lines.push(SINGLE_RULE, padReceiptLine(labels.revenue, formatMoney(report.totalSales)));
  if (report.totalReturns > 0) lines.push(padReceiptLine(labels.returnsAmount, `-${formatMoney(report.totalReturns)}`));
  lines.push(
    DOUBLE_RULE,
    padReceiptLine(labels.net, formatMoney(report.netRevenue)),
    DOUBLE_RULE,
    '',
    padReceiptLine(labels.cash, formatMoney(report.cashSales)),
    padReceiptLine(labels.card, formatMoney(report.cardSales)),
    padReceiptLine(labels.changeGiven, formatMoney(report.totalChange)),
    SINGLE_RULE,
    padReceiptLine(labels.openingCash, formatMoney(report.openingCash)),
    padReceiptLine(labels.expectedCash, formatMoney(report.expectedCash)),
  );
  if (report.closingCash !== null) lines.push(padReceiptLine(labels.actualCash, formatMoney(report.closingCash)));
  lines.push('', DOUBLE_RULE, labels.reportEnd, DOUBLE_RULE);
  return lines.join('\n');
}
