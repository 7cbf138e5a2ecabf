// Plain-text layout of 80 mm receipts: 32 columns of a monospaced font.
export const RECEIPT_WIDTH = 32;
export const SINGLE_RULE = '─'.repeat(RECEIPT_WIDTH);
export const DOUBLE_RULE = '═'.repeat(RECEIPT_WIDTH);

// Left and right on one line; a pair too long for the width keeps one space and runs past it.
export function padReceiptLine(left: string, right: string): string {
  return left + ' '.repeat(Math.max(1, RECEIPT_WIDTH - left.length - right.length)) + right;
}

export function titleLine(shopName: string): string {
  const name = shopName.toUpperCase();
  return name.padStart(Math.floor((RECEIPT_WIDTH + name.length) / 2));
}

