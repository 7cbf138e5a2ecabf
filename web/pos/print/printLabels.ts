// The printed texts. Receipts print in Russian unless the interface is in English.
import type { PosPaymentMethod } from '../types';

export interface PrintLabels {
  lang: string;
  defaultShopName: string;
  receiptTitle: string;
  sale: string;
  return: string;
  pieces: string;
  subtotal: string;
  discount: string;
  total: string;
  payment: string;
  received: string;
  change: string;
  thanks: string;
  paymentMethods: Record<PosPaymentMethod, string>;
  reportTitle: string;
  reportPageTitle: string;
  cashier: string;
  warehouse: string;
  opened: string;
  closed: string;
  statusOpen: string;
  salesReceipts: string;
  returnsCount: string;
  averageCheck: string;
  revenue: string;
  returnsAmount: string;
  net: string;
  cash: string;
  card: string;
  changeGiven: string;
  openingCash: string;
  expectedCash: string;
  actualCash: string;
  reportEnd: string;
}

export const PRINT_LABELS: Record<'ru' | 'en', PrintLabels> = {
  ru: {
    lang: 'ru',
    defaultShopName: 'Магазин',
    receiptTitle: 'Чек #',
    sale: 'ПРОДАЖА',
    return: 'ВОЗВРАТ',
    pieces: 'шт',
    subtotal: 'Подытог:',
    discount: 'Скидка:',
    total: 'ИТОГО:',
    payment: 'Оплата:',
    received: 'Получено:',
    change: 'Сдача:',
    thanks: '    Спасибо за покупку!',
    paymentMethods: { cash: 'Наличные', card: 'Карта', mixed: 'Смешанный' },
    reportTitle: '  ОТЧЁТ О СМЕНЕ',
    reportPageTitle: 'Отчёт о смене',
    cashier: '  Кассир: ',
    warehouse: '  Склад:  ',
    opened: '  Открыта:  ',
    closed: '  Закрыта:  ',
    statusOpen: '  Статус:   Открыта',
    salesReceipts: '  Продаж (чеков):',
    returnsCount: '  Возвратов:',
    averageCheck: '  Средний чек:',
    revenue: '  Выручка:',
    returnsAmount: '  Возвраты:',
    net: '  НЕТТО:',
    cash: '  Наличные:',
    card: '  Карта:',
    changeGiven: '  Сдача выдана:',
    openingCash: '  Нал. в нач.:',
    expectedCash: '  Ожид. в кассе:',
    actualCash: '  Факт. в кассе:',
    reportEnd: '    Конец отчёта',
  },
  en: {
    lang: 'en',
    defaultShopName: 'Shop',
    receiptTitle: 'Receipt #',
    sale: 'SALE',
    return: 'RETURN',
    pieces: 'pcs',
    subtotal: 'Subtotal:',
    discount: 'Discount:',
    total: 'TOTAL:',
    payment: 'Payment:',
    received: 'Received:',
    change: 'Change:',
    thanks: '   Thank you for your purchase!',
    paymentMethods: { cash: 'Cash', card: 'Card', mixed: 'Mixed' },
    reportTitle: '  SHIFT REPORT',
    reportPageTitle: 'Shift report',
    cashier: '  Cashier: ',
    warehouse: '  Warehouse: ',
    opened: '  Opened:  ',
    closed: '  Closed:  ',
    statusOpen: '  Status:  Open',
    salesReceipts: '  Sales (receipts):',
    returnsCount: '  Returns:',
    averageCheck: '  Average check:',
    revenue: '  Revenue:',
    returnsAmount: '  Returns:',
    net: '  NET:',
    cash: '  Cash:',
    card: '  Card:',
    changeGiven: '  Change given:',
    openingCash: '  Opening cash:',
    expectedCash: '  Expected cash:',
    actualCash: '  Actual cash:',
    reportEnd: '    End of report',
  },
};

export function printLabelsFor(locale: string): PrintLabels {
  return locale === 'en' ? PRINT_LABELS.en : PRINT_LABELS.ru;
}

export function paymentMethodPrintName(labels: PrintLabels, method: string): string {
  return (labels.paymentMethods as Record<string, string>)[method] ?? method;
}
