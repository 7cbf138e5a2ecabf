// Entry of the products-screen benchmark's seeding page: the production handle, migrations and list query.
import { listProducts } from '@/catalogue/products/productRepository';
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';

declare global {
  interface Window {
    velmarProducts?: { getDb: typeof getDb; runMigrations: typeof runMigrations; listProducts: typeof listProducts };
  }
}

window.velmarProducts = { getDb, runMigrations, listProducts };
