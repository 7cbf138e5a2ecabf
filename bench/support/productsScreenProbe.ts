// Entry of the products-screen benchmark's seeding page: the production handle, migrations and list reads.
import { countProductsByQuickFilter, listFirstProductsByName, listProducts } from '@/catalogue/repositories/productRepository';
import { fillMissingProductNameKeys } from '@/catalogue/repositories/productNameKeys';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';

declare global {
  interface Window {
    velmarProducts?: {
      getDb: typeof getDb;
      runMigrations: typeof runMigrations;
      listProducts: typeof listProducts;
      listFirstProductsByName: typeof listFirstProductsByName;
      countProductsByQuickFilter: typeof countProductsByQuickFilter;
      fillMissingProductNameKeys: typeof fillMissingProductNameKeys;
    };
  }
}

window.velmarProducts = { getDb, runMigrations, listProducts, listFirstProductsByName, countProductsByQuickFilter, fillMissingProductNameKeys };
