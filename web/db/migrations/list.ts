// The numbered schema migrations, applied in this order on top of whatever the database holds.
import type { DbHandle } from '../types';
import { dropFirstFormTariffs, V14_BILLIARD, V15_TIMED_TARIFFS } from './billiard';
import { V12_CARGO, V17_RECIPIENT_LOCATION, V19_ORDER_SOURCE } from './cargo';
import {
  V13_PRODUCT_VARIANTS,
  V16_BUSINESS_SETTINGS,
  V1_CORE,
  V20_PRODUCT_PACKAGING,
  V21_OPERATION_ITEM_PACKAGING,
  V22_PACKAGING_ENABLED,
  V23_PACKAGING_UNITS,
  V24_PACKAGING_ON_FOR_EXISTING,
  V26_ACTIVE_PRODUCTS_BY_NAME,
  V27_PRODUCTS_BY_CATEGORY_AND_MINIMUM,
  V29_REPORT_INDEXES,
  V2_PRODUCT_MEDIA,
  V32_PRODUCT_NAME_KEYS,
  createStaleNameKeyTrigger,
  V3_CUSTOM_ATTRIBUTES,
  V4_CUSTOM_ATTRIBUTES_AGAIN,
  V5_OPERATION_COUNTERPARTY,
  V6_BUSINESS_ADDRESS,
} from './catalogue';
import {
  V10_FINANCE,
  V11_POINT_OF_SALE,
  V18_TAX,
  V25_RECEIPT_ITEM_PACKAGING,
  V28_SUPPLY_FIGURES,
  V31_SALES_BY_DAY,
  V33_RECEIPT_NUMBERS,
  V7_SUPPLY,
  V8_SUPPLY_INDEXES,
  V9_CLIENT_RELATIONS,
} from './trade';
import { V30_SYNC_OUTBOX } from './deviceState';

export interface SchemaMigration {
  version: number;
  // Statements separated by ";" (no literal holds one).
  sql: string;
  // Steps that SQL alone cannot express, run before and after the script.
  before?: (db: DbHandle) => Promise<void>;
  after?: (db: DbHandle) => Promise<void>;
}

export const SCHEMA_MIGRATIONS: readonly SchemaMigration[] = [
  { version: 1, sql: V1_CORE },
  { version: 2, sql: V2_PRODUCT_MEDIA },
  { version: 3, sql: V3_CUSTOM_ATTRIBUTES },
  { version: 4, sql: V4_CUSTOM_ATTRIBUTES_AGAIN },
  { version: 5, sql: V5_OPERATION_COUNTERPARTY },
  { version: 6, sql: V6_BUSINESS_ADDRESS },
  { version: 7, sql: V7_SUPPLY },
  { version: 8, sql: V8_SUPPLY_INDEXES },
  { version: 9, sql: V9_CLIENT_RELATIONS },
  { version: 10, sql: V10_FINANCE },
  { version: 11, sql: V11_POINT_OF_SALE },
  { version: 12, sql: V12_CARGO },
  { version: 13, sql: V13_PRODUCT_VARIANTS },
  { version: 14, sql: V14_BILLIARD },
  { version: 15, sql: V15_TIMED_TARIFFS, before: dropFirstFormTariffs },
  { version: 16, sql: V16_BUSINESS_SETTINGS },
  { version: 17, sql: V17_RECIPIENT_LOCATION },
  { version: 18, sql: V18_TAX },
  { version: 19, sql: V19_ORDER_SOURCE },
  { version: 20, sql: V20_PRODUCT_PACKAGING },
  { version: 21, sql: V21_OPERATION_ITEM_PACKAGING },
  { version: 22, sql: V22_PACKAGING_ENABLED },
  { version: 23, sql: V23_PACKAGING_UNITS },
  { version: 24, sql: V24_PACKAGING_ON_FOR_EXISTING },
  { version: 25, sql: V25_RECEIPT_ITEM_PACKAGING },
  { version: 26, sql: V26_ACTIVE_PRODUCTS_BY_NAME },
  { version: 27, sql: V27_PRODUCTS_BY_CATEGORY_AND_MINIMUM },
  { version: 28, sql: V28_SUPPLY_FIGURES },
  { version: 29, sql: V29_REPORT_INDEXES },
  { version: 30, sql: V30_SYNC_OUTBOX },
  { version: 31, sql: V31_SALES_BY_DAY },
  { version: 32, sql: V32_PRODUCT_NAME_KEYS, after: createStaleNameKeyTrigger },
  { version: 33, sql: V33_RECEIPT_NUMBERS },
];
