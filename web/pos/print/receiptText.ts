// A receipt as 32-column text.
import { formatPackagedQty, hasPackaging } from '@/catalogue';
import { formatDateTime, formatMoney, formatQuantity } from '@/i18n';
import type { PosReceipt } from '../types';
import { paymentMethodPrintName, type PrintLabels } from './printLabels';
import { DOUBLE_RULE, padReceiptLine, SINGLE_RULE, titleLine } from './receiptLayout';

const NAME_WIDTH = 20;

export function buildReceiptText(receipt: PosReceipt, labels: PrintLabels, shopName = labels.defaultShopName): string {
  const lines = [
    DOUBLE_RULE,
    titleLine(shopName),
    DOUBLE_RULE,
    '',
    `${labels.receiptTitle}${receipt.receiptNumber}  ${receipt.type === 'return' ? labels.return : labels.sale}`,
    formatDateTime(receipt.createdAt),
    SINGLE_RULE,
  ];
  const items = receipt.items ?? [];
  if (items.length === 0) lines.push('');
  for (const item of items) {
    const discount = item.discountPct > 0 ? ` (-${formatQuantity(item.discountPct)}%)` : '';
    lines.push(`  ${item.productName.slice(0, NAME_WIDTH)}${discount}`);
    const qty = hasPackaging(item) ? formatPackagedQty(item.qty, item, labels.pieces) : `x${formatQuantity(item.qty)}`;
    lines.push(padReceiptLine(`  ${qty}  @${formatMoney(item.price)}`, formatMoney(item.lineTotal)));
  }
  lines.push(SINGLE_RULE, padReceiptLine(labels.subtotal, formatMoney(receipt.subtotal)));
  if (receipt.discountAmount > 0) lines.push(padReceiptLine(labels.discount, `-${formatMoney(receipt.discountAmount)}`));
  lines.push(
    DOUBLE_RULE,
    padReceiptLine(labels.total, formatMoney(receipt.total)),
    DOUBLE_RULE,
    '',
    padReceiptLine(labels.payment, paymentMethodPrintName(labels, receipt.paymentMethod)),
  );
  if (receipt.cashGiven !== null) lines.push(padReceiptLine(labels.received, formatMoney(receipt.cashGiven)));
  if (receipt.changeGiven !== null && receipt.changeGiven > 0) {
    lines.push(padReceiptLine(labels.change, formatMoney(receipt.changeGiven)));
  }
  lines.push('', DOUBLE_RULE, labels.thanks, DOUBLE_RULE);
  return lines.join('\n');
}
