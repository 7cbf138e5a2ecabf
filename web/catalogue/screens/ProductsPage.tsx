import { Plus } from 'lucide-react';
import { lazy, Suspense, useEffect, useState } from 'react';
import { PageLayout, usePresearch, useShortcuts } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import { EXTRA_WIDE_QUERY, ResponsiveDialog, useIsWide, useMediaQuery } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useScannerInput } from '../hooks/useScannerInput';
import { CategoryFormDialog } from '../components/categories/CategoryFormDialog';
import { CategoryTreePanel } from '../components/categories/CategoryTreePanel';
import { useCategories } from '../hooks/useCategories';
import type { Product } from '../types';
import { openingOrder } from '../rules/productListFilters';
import { ProductListView } from '../components/list/ProductListView';
import type { ProductStockSource } from '../hooks/productStockSource';
import { useProductListPreferences } from '../hooks/useProductListPreferences';
import { useProducts } from '../hooks/useProducts';

// The dialogs, the barcode drawing and the spreadsheet reading come with their first opening, so the list shows
// without waiting for them.
const ProductFormDialog = lazy(() => import('../components/form/ProductFormDialog').then((m) => ({ default: m.ProductFormDialog })));
const ProductDetailsDialog = lazy(() => import('../components/ProductDetailsDialog').then((m) => ({ default: m.ProductDetailsDialog })));
const ProductImportDialog = lazy(() => import('../components/ProductImportDialog').then((m) => ({ default: m.ProductImportDialog })));

export interface ProductsPageProps {
  stock?: ProductStockSource;
}

export default function ProductsPage({ stock }: ProductsPageProps) {
  const StockAdjustment = stock?.StockAdjustment;
  const t = useTranslate();
  const wide = useIsWide();
  // The category panel sits beside the list only where the whole tool bar fits too; a dialog holds it below that.
  const panelBeside = useMediaQuery(EXTRA_WIDE_QUERY);
  const [categoriesOpen, setCategoriesOpen] = useState(false);
  const { businessId } = useBusinessReady();
  const preferences = useProductListPreferences();
  const [opening] = useState(() => openingOrder(preferences.quickFilter, preferences.sortBy, preferences.sortDir));
  const screen = useProducts(stock, opening);
  const categories = useCategories();
  const [importOpen, setImportOpen] = useState(false);
  const [adjusting, setAdjusting] = useState<Product | null>(null);

  const presearch = usePresearch();
  const { setSearch } = screen;
  useEffect(() => {
    if (presearch !== '') setSearch(presearch);
  }, [presearch, setSearch]);
  useScannerInput(screen.setSearch);
  useShortcuts([{ key: 'n', label: 'N', description: t('products.keyboard.add', 'Add product'), handler: () => screen.ready && screen.openCreate() }]);

  const openStock = StockAdjustment
    ? (product: Product) => {
        screen.closeDetails();
        setAdjusting(product);
      }
    : undefined;
  const parentName = categories.categories.find((c) => c.id === categories.parentIdForNew)?.name ?? null;
  const categoryPanel = (
    <CategoryTreePanel
      tree={categories.tree}
      onEdit={categories.openEdit}
      onDelete={categories.handleDelete}
      onAddRoot={() => categories.openCreate(null)}
      onAddChild={(id) => categories.openCreate(id)}
    />
  );

  return (
    <PageLayout
      title={t('products.title', 'Products')}
      description={t('products.description', 'Manage products and categories')}
      actions={[{ label: t('products.add', 'Add product'), icon: <Plus className="size-4" />, onClick: screen.openCreate, disabled: !screen.ready }]}
    >
      <div className="flex min-h-0 flex-1 gap-4 pb-24 md:pb-6">
        {panelBeside && <aside className="w-56 shrink-0">{categoryPanel}</aside>}
        <ProductListView
          screen={screen}
          preferences={preferences}
          onImport={() => setImportOpen(true)}
          onStock={openStock}
          onManageCategories={wide && !panelBeside ? () => setCategoriesOpen(true) : undefined}
        />
      </div>
      <ResponsiveDialog open={categoriesOpen && !panelBeside} onClose={() => setCategoriesOpen(false)} title={t('categories.title', 'Categories')}>
        {categoryPanel}
      </ResponsiveDialog>
      <CategoryFormDialog
        open={categories.isFormOpen}
        onClose={categories.closeForm}
        onSave={categories.editing ? categories.handleUpdate : categories.handleCreate}
        editing={categories.editing}
        isSaving={categories.isSaving}
        parentName={parentName}
      />
      <Suspense fallback={null}>
        {screen.isFormOpen && (
          <ProductFormDialog
            open
            onClose={screen.closeForm}
            onSave={screen.handleCreate}
            onUpdate={screen.handleUpdate}
            onVariantsChanged={screen.invalidateVariants}
            editingProduct={screen.editingProduct}
            categories={screen.categories}
            units={screen.units}
            isSaving={screen.isSaving}
          />
        )}
        {screen.viewingProduct !== null && (
          <ProductDetailsDialog
            open
            product={screen.viewingProduct}
            categories={screen.categories}
            units={screen.units}
            warehouseStocks={screen.productWarehouseStocks}
            operations={screen.productOperations}
            isDetailsLoading={screen.isProductDetailsLoading}
            onClose={screen.closeDetails}
            onEdit={screen.openEdit}
            onStockClick={openStock}
          />
        )}
        {importOpen && (
          <ProductImportDialog
            open
            onClose={() => setImportOpen(false)}
            onDone={() => void screen.invalidateProducts()}
            businessId={businessId}
            categories={screen.categories}
            units={screen.units}
          />
        )}
      </Suspense>
      {StockAdjustment && adjusting && (
        <Suspense fallback={null}>
          <StockAdjustment
            product={adjusting}
            activeProducts={(screen.openingProducts ?? screen.products).filter((p) => p.isActive)}
            onClose={() => setAdjusting(null)}
            onSaved={() => setAdjusting(null)}
          />
        </Suspense>
      )}
    </PageLayout>
  );
}
