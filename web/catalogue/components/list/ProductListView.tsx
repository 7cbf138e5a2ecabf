import { ArrowDownWideNarrow, ArrowUpNarrowWide, Columns3, FolderTree, LayoutGrid, List, Search, SlidersHorizontal, Upload } from 'lucide-react';
import { useMemo, useState } from 'react';
import { ExportDropdown } from '@/app/export';
import { Badge, Button, DataTable, EmptyState, EXTRA_WIDE_QUERY, Input, NumberField, ResponsiveDialog, Select, classNames, useMediaQuery, usePopover, useIsWide, type TableColumn } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { BarcodeScanButton } from '../barcodes/BarcodeScanButton';
import { type Product } from '../../types';
import { isLowOnStock, productImageUrl } from '../../rules/productFigures';
import { BulkActionBar } from './BulkActionBar';
import { ProductCard } from './ProductCard';
import { ProductCardGrid } from './ProductCardGrid';
import { priceText, stockText } from '../../rules/productDisplay';
import { exportSelectedProducts, productExportHeaders, productExportRows } from '../../files/productExport';
import {
  HIDEABLE_COLUMNS,
  QUICK_FILTERS,
  filterAndSortProducts,
  openingOrder,
  sameOpeningOrder,
  type HideableColumn,
  type PriceRange,
  type QuickFilter,
  type SortField,
} from '../../rules/productListFilters';
import { ProductQualityHints } from './ProductQualityHints';
import { ProductRowActions } from './ProductRowActions';
import { ProductThumbnail } from '../ProductThumbnail';
import type { ProductListPreferences } from '../../hooks/useProductListPreferences';
import { OPENING_ROWS } from '../../hooks/openingProducts';
import type { ProductsScreen } from '../../hooks/useProducts';

export interface ProductListViewProps {
  screen: ProductsScreen;
  preferences: ProductListPreferences;
  onImport(): void;
  onStock?(product: Product): void;
  // Where the category panel does not fit beside the list, a button opens it.
  onManageCategories?(): void;
}

const VIRTUAL_ABOVE = 50;
const NO_PRICE: PriceRange = { from: '', to: '' };

export function ProductListView({ screen, preferences, onImport, onStock, onManageCategories }: ProductListViewProps) {
  const t = useTranslate();
  const wide = useIsWide();
  // Below the whole tool bar's width one row holds the search and the view's buttons; the rest goes in the filters dialog.
  const extraWide = useMediaQuery(EXTRA_WIDE_QUERY);
  const compact = wide && !extraWide;
  const { quickFilter, setQuickFilter, sortBy, setSortBy, sortDir, setSortDir, viewMode, setViewMode, hiddenCols, setHiddenCols } = preferences;
  const [price, setPrice] = useState<PriceRange>(NO_PRICE);
  const [selected, setSelected] = useState<Set<string>>(() => new Set());
  const [filtersOpen, setFiltersOpen] = useState(false);
  const [filtersDialogOpen, setFiltersDialogOpen] = useState(false);
  const { open: columnsOpen, toggle: toggleColumns, rootRef: columnsRoot } = usePopover();

  const { products, categories, units } = screen;
  const priceSet = price.from !== '' || price.to !== '';
  // Until the whole list is there, its opening rows stand in for it while they are what the filters would show.
  const openingRows =
    !priceSet && screen.search === '' && screen.selectedCategoryId === null && sameOpeningOrder(screen.opening, openingOrder(quickFilter, sortBy, sortDir))
      ? screen.openingProducts
      : undefined;
  const whole = !screen.isLoading;
  // Empty opening rows may only be the active filter's: wait for the whole list before saying nothing is there.
  const isLoading = screen.isLoading && (openingRows === undefined || openingRows.length === 0);
  const shown = useMemo(
    () => openingRows ?? filterAndSortProducts(products, quickFilter, price, sortBy, sortDir),
    [openingRows, products, quickFilter, price, sortBy, sortDir],
  );
  const { counts } = screen;
  // A full set of opening rows is the head of a longer list: virtual as the whole one will be, so the first paint
  // draws only the rows in view and the table keeps its height when the whole list comes.
  const virtual = openingRows !== undefined ? openingRows.length === OPENING_ROWS : shown.length > VIRTUAL_ABOVE;
  const toggle = (id: string) =>
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const allSelected = shown.length > 0 && shown.every((p) => selected.has(p.id));
  const resetFilters = (quick: QuickFilter) => {
    screen.setSearch('');
    setQuickFilter(quick);
    setPrice(NO_PRICE);
    screen.setSelectedCategoryId(null);
  };
  const activeFilterCount = (screen.selectedCategoryId ? 1 : 0) + (quickFilter !== 'active' ? 1 : 0) + (priceSet ? 1 : 0);
  const actions = {
    onStock,
    onDuplicate: screen.handleDuplicate,
    onRestore: (id: string) => screen.handleBulkUpdate({ ids: [id], data: { isActive: true } }),
    onEdit: screen.openEdit,
    onDelete: screen.handleDelete,
  };
  const categoryName = (id: string | null) => categories.find((c) => c.id === id)?.name ?? '—';

  const quickLabels: Record<QuickFilter, string> = {
    all: t('common.all', 'All'),
    active: t('products.filters.active', 'Active'),
    archive: t('products.filters.archive', 'Archive'),
    low_stock: t('products.filters.lowStock', 'Low stock'),
    no_category: t('products.filters.noCategory', 'No category'),
  };
  const sortOptions: { value: SortField; label: string }[] = [
    { value: 'name', label: t('products.sort.name', 'By name') },
    { value: 'stock', label: t('products.sort.stock', 'By stock') },
    { value: 'price', label: t('products.sort.price', 'By price') },
    { value: 'margin', label: t('products.sort.margin', 'By margin') },
    { value: 'created', label: t('products.sort.created', 'By creation date') },
  ];
  const columnLabels: Record<HideableColumn, string> = {
    category: t('productForm.category', 'Category'),
    stock: t('products.table.stock', 'Stock'),
    price: t('products.table.price', 'Price'),
    status: t('products.table.status', 'Status'),
  };

  const allColumns: TableColumn<Product>[] = [
    {
      key: 'select',
      header: <span className="sr-only">{t('products.selectAll', 'Select all')}</span>,
      width: '40px',
      render: (p) => (
        <input type="checkbox" className="size-4" aria-label={p.name} checked={selected.has(p.id)} onClick={(e) => e.stopPropagation()} onChange={() => toggle(p.id)} />
      ),
    },
    {
      key: 'product',
      header: t('products.table.product', 'Product'),
      width: '100%',
      render: (p) => (
        // w-0 min-w-full: long names are cut instead of widening the column.
        <div className="flex w-0 min-w-full items-center gap-3">
          <ProductThumbnail url={productImageUrl(p)} size={36} />
          <div className="min-w-0">
            {/* One line, as the virtual list counts with; the whole name shows on hover and in the details. */}
            <p className={classNames('truncate font-medium text-fg', !p.isActive && 'text-fg-tertiary line-through')} data-clamped title={p.name}>
              {p.name}
            </p>
            {/* One line, so every row keeps the height the virtual list counts with: the SKU is cut, not the marks. */}
            <p className="flex items-center gap-1.5 text-[12px] text-fg-secondary">
              <span className="truncate">{p.sku}</span>
              <span className="flex shrink-0 items-center gap-1.5">
                {p.variantCount > 0 && (
                  <Badge variant="info">
                    {p.variantCount} {t('products.variantsShort', 'var.')}
                  </Badge>
                )}
                <ProductQualityHints product={p} />
              </span>
            </p>
          </div>
        </div>
      ),
    },
    { key: 'category', header: columnLabels.category, render: (p) => <span className="text-fg-secondary">{categoryName(p.categoryId)}</span> },
    {
      key: 'stock',
      header: columnLabels.stock,
      align: 'right',
      render: (p) => (
        <button
          type="button"
          disabled={!onStock}
          title={t('products.stock.change', 'Change stock')}
          className={classNames('whitespace-nowrap rounded px-1.5 py-0.5 tabular-nums hover:bg-inset', isLowOnStock(p) && 'text-warning-text')}
          onClick={(e) => {
            e.stopPropagation();
            onStock?.(p);
          }}
        >
          {isLowOnStock(p) && '⚠ '}
          {stockText(p, units)}
        </button>
      ),
    },
    {
      key: 'price',
      header: columnLabels.price,
      align: 'right',
      render: (p) => {
        const { price: text, markup } = priceText(p);
        return (
          <span className="flex flex-col items-end whitespace-nowrap tabular-nums">
            {text}
            {markup && <span className="text-[12px] text-success-text">{markup}</span>}
          </span>
        );
      },
    },
    {
      key: 'status',
      header: columnLabels.status,
      align: 'center',
      render: (p) => (
        <Badge variant={p.isActive ? 'success' : 'neutral'}>{p.isActive ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived')}</Badge>
      ),
    },
    { key: 'actions', header: '', align: 'right', render: (p) => <ProductRowActions product={p} {...actions} /> },
  ];
  // Where the list is narrower, archived rows say their status by their struck-through names, and the column goes.
  const offeredColumns = compact ? HIDEABLE_COLUMNS.filter((key) => key !== 'status') : HIDEABLE_COLUMNS;
  const columns = allColumns.filter((column) => !hiddenCols.includes(column.key) && !(compact && column.key === 'status'));

  const searchField = (
    <Input
      containerClassName={wide ? 'min-w-[200px] flex-1 basis-[260px]' : 'min-w-0 flex-1'}
      type="search"
      data-testid="products-search"
      aria-label={t('products.search.placeholder', 'Search by name, SKU, barcode...')}
      placeholder={t('products.search.placeholder', 'Search by name, SKU, barcode...')}
      leftAddon={<Search className="size-4" />}
      value={screen.search}
      onChange={(e) => screen.setSearch(e.target.value)}
    />
  );
  const categorySelect = categories.length > 0 && (
    <Select
      aria-label={t('products.filters.allCategories', 'All categories')}
      value={screen.selectedCategoryId ?? ''}
      onChange={(e) => screen.setSelectedCategoryId(e.target.value || null)}
      options={[{ value: '', label: t('products.filters.allCategories', 'All categories') }, ...categories.map((c) => ({ value: c.id, label: c.name }))]}
    />
  );
  const viewSwitch = (
    <div className="inline-flex rounded-md border border-line p-0.5" role="group">
      {(['table', 'cards'] as const).map((mode) => (
        <button
          key={mode}
          type="button"
          aria-pressed={viewMode === mode || (mode === 'cards' && viewMode !== 'table')}
          title={mode === 'table' ? t('products.view.table', 'Table') : t('products.view.cards', 'Cards')}
          onClick={() => setViewMode(mode)}
          className={classNames(
            'flex size-7 items-center justify-center rounded',
            (mode === 'table' ? viewMode === 'table' : viewMode !== 'table') ? 'bg-primary text-on-primary' : 'text-fg-secondary hover:bg-inset',
          )}
        >
          {mode === 'table' ? <List className="size-4" /> : <LayoutGrid className="size-4" />}
        </button>
      ))}
    </div>
  );
  const sortControls = (
    <div className="flex items-center gap-1">
      <Select aria-label={t('products.sort.name', 'By name')} value={sortBy} onChange={(e) => setSortBy(e.target.value)} options={sortOptions} />
      <Button
        variant="outline"
        size="sm"
        className="h-9"
        title={sortDir === 'asc' ? t('products.sort.asc', 'Ascending') : t('products.sort.desc', 'Descending')}
        aria-label={sortDir === 'asc' ? t('products.sort.asc', 'Ascending') : t('products.sort.desc', 'Descending')}
        onClick={() => setSortDir(sortDir === 'asc' ? 'desc' : 'asc')}
      >
        {sortDir === 'asc' ? <ArrowUpNarrowWide className="size-4" /> : <ArrowDownWideNarrow className="size-4" />}
      </Button>
    </div>
  );
  // The export covers the whole filtered list, so it waits for it.
  const exportMenu = (
    <fieldset disabled={!whole} className="contents">
      <ExportDropdown
        filename="products"
        title={t('products.export.title', 'Product list')}
        headers={productExportHeaders(t)}
        rows={() => productExportRows(shown, categories, units, t)}
      />
    </fieldset>
  );
  const priceFields = (
    <div className="flex flex-wrap items-end gap-2">
      <NumberField label={t('products.filters.priceFrom', 'Price from')} min={0} placeholder="0" value={price.from} onText={(from) => setPrice({ ...price, from })} />
      <NumberField label={t('products.filters.priceTo', 'to')} min={0} placeholder="∞" value={price.to} onText={(to) => setPrice({ ...price, to })} />
      {priceSet && (
        <Button variant="ghost" size="sm" className="h-9" onClick={() => setPrice(NO_PRICE)}>
          {t('products.filters.resetPrice', 'Reset price')}
        </Button>
      )}
    </div>
  );
  const chips = (
    <div className="flex flex-wrap gap-1.5">
      {QUICK_FILTERS.map((filter) => (
        <button
          key={filter}
          type="button"
          aria-pressed={quickFilter === filter}
          onClick={() => setQuickFilter(filter)}
          className={classNames(
            'inline-flex h-7 items-center gap-1.5 rounded-full border px-3 text-[12px]',
            quickFilter === filter ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line bg-base text-fg-secondary hover:bg-subtle',
          )}
        >
          {quickLabels[filter]}
          {counts && <span className="tabular-nums opacity-70">{counts[filter]}</span>}
        </button>
      ))}
    </div>
  );
  const columnsMenu = (
    <div ref={columnsRoot} className="relative">
      <Button
        variant={hiddenCols.length > 0 ? 'secondary' : 'outline'}
        size="sm"
        className="h-9"
        title={t('products.columns.visibility', 'Columns')}
        aria-label={t('products.columns.visibility', 'Columns')}
        aria-expanded={columnsOpen}
        onClick={toggleColumns}
      >
        <Columns3 className="size-4" />
      </Button>
      {columnsOpen && (
        <div className="absolute right-0 top-10 z-20 w-52 rounded-lg border border-line bg-elevated p-2 shadow-[var(--shadow-lg)]">
          <p className="px-1 pb-1 text-[12px] font-semibold text-fg-secondary">{t('products.columns.title', 'Columns')}</p>
          {offeredColumns.map((key) => (
            <label key={key} className="flex items-center gap-2 rounded px-1 py-1 text-[13px] text-fg hover:bg-subtle">
              <input
                type="checkbox"
                checked={!hiddenCols.includes(key)}
                onChange={() => setHiddenCols(hiddenCols.includes(key) ? hiddenCols.filter((c) => c !== key) : [...hiddenCols, key])}
              />
              {columnLabels[key]}
            </label>
          ))}
        </div>
      )}
    </div>
  );
  const filtersLabel = t('products.filters.title', 'Filters');
  const importButton = (
    <Button variant="secondary" size="sm" className="h-9" leftIcon={<Upload className="size-4" />} onClick={onImport}>
      {t('action.import', 'Import')}
    </Button>
  );

  // An empty catalogue says so whatever quick filter or price range is kept from before.
  const catalogueEmpty = whole && screen.search === '' && screen.selectedCategoryId === null && products.length === 0;
  const filtered = !catalogueEmpty && (screen.search !== '' || priceSet || quickFilter !== 'all');
  const body = (() => {
    if (screen.isError) {
      return <EmptyState title={t('common.error', 'Error')} description={String((screen.error as Error | null)?.message ?? '')} />;
    }
    if (!isLoading && shown.length === 0) {
      return filtered ? (
        <EmptyState
          title={t('products.empty.notFound', 'Nothing found')}
          description={t('products.empty.notFoundDescription', 'Try changing the search or the filters')}
          action={{ label: t('products.empty.resetFilters', 'Reset filters'), onClick: () => resetFilters('all') }}
        />
      ) : (
        <EmptyState
          title={t('products.empty.title', 'No products added')}
          description={t('products.empty.description', 'Add your first product')}
          action={{ label: t('products.add', 'Add product'), onClick: screen.openCreate }}
        />
      );
    }
    // Narrow screens have no room for the table's columns and always show cards.
    if (viewMode !== 'table' || !wide) {
      return (
        <ProductCardGrid
          products={shown}
          isLoading={isLoading}
          card={(p) => <ProductCard key={p.id} product={p} units={units} selected={selected.has(p.id)} onToggle={toggle} onOpen={screen.openDetails} {...actions} />}
        />
      );
    }
    return (
      <DataTable
        columns={columns}
        rows={shown}
        rowKey={(p) => p.id}
        isLoading={isLoading}
        onRowClick={screen.openDetails}
        virtual={virtual}
        rowHeight={60}
      />
    );
  })();

  return (
    <div className="flex min-w-0 flex-1 flex-col gap-3">
      {wide && !compact ? (
        <div className="flex flex-wrap items-center gap-2">
          {searchField}
          {categorySelect}
          <BarcodeScanButton className="h-9" onScan={screen.setSearch} />
          <Button variant={filtersOpen ? 'secondary' : 'outline'} size="sm" className="h-9" leftIcon={<SlidersHorizontal className="size-4" />} onClick={() => setFiltersOpen(!filtersOpen)}>
            {filtersLabel}
          </Button>
          {viewSwitch}
          {sortControls}
          {exportMenu}
          {columnsMenu}
          {importButton}
        </div>
      ) : (
        <div className="flex items-center gap-2">
          {searchField}
          <BarcodeScanButton className="h-9" onScan={screen.setSearch} />
          <Button variant="outline" size="sm" className="h-9" leftIcon={<SlidersHorizontal className="size-4" />} onClick={() => setFiltersDialogOpen(true)}>
            {compact ? (
              <>
                {filtersLabel}
                {activeFilterCount > 0 && <span className="ml-1 tabular-nums">{activeFilterCount}</span>}
              </>
            ) : activeFilterCount > 0 ? (
              activeFilterCount
            ) : (
              <span className="sr-only">{filtersLabel}</span>
            )}
          </Button>
          {compact && viewSwitch}
          {compact && viewMode === 'table' && columnsMenu}
          {compact && onManageCategories && (
            <Button variant="outline" size="sm" className="h-9" title={t('categories.title', 'Categories')} aria-label={t('categories.title', 'Categories')} onClick={onManageCategories}>
              <FolderTree className="size-4" />
            </Button>
          )}
        </div>
      )}
      {wide && !compact && filtersOpen && <div className="rounded-lg border border-line bg-subtle p-3">{priceFields}</div>}
      {wide && chips}
      {whole && shown.length > 0 && (
        <label className="flex items-center gap-2 text-[13px] text-fg-secondary">
          <input
            type="checkbox"
            className="size-4"
            checked={allSelected}
            onChange={() => setSelected(allSelected ? new Set() : new Set(shown.map((p) => p.id)))}
          />
          {t('products.selectAll', 'Select all')}
        </label>
      )}
      {body}
      {selected.size > 0 && (
        <BulkActionBar
          count={selected.size}
          categories={categories}
          busy={screen.isBulkSaving}
          onSetCategory={(categoryId) => {
            screen.handleBulkUpdate({ ids: [...selected], data: { categoryId } });
            setSelected(new Set());
          }}
          onRestore={() => {
            screen.handleBulkUpdate({ ids: [...selected], data: { isActive: true } });
            setSelected(new Set());
          }}
          onExport={() => exportSelectedProducts(shown.filter((p) => selected.has(p.id)), categories, t)}
          onDelete={() => {
            screen.handleBulkDelete([...selected]);
            setSelected(new Set());
          }}
          onClear={() => setSelected(new Set())}
        />
      )}
      {(!wide || compact) && (
        <ResponsiveDialog
          open={filtersDialogOpen}
          onClose={() => setFiltersDialogOpen(false)}
          title={filtersLabel}
          footer={
            <>
              {activeFilterCount > 0 && (
                <Button variant="ghost" onClick={() => resetFilters('active')}>
                  {t('products.filters.resetPrice', 'Reset')}
                </Button>
              )}
              <Button onClick={() => setFiltersDialogOpen(false)}>{t('action.close', 'Close')}</Button>
            </>
          }
        >
          <div className="flex flex-col gap-4">
            {!wide && chips}
            {categorySelect}
            {sortControls}
            {priceFields}
            <div className="flex flex-wrap gap-2">
              {exportMenu}
              <Button
                variant="secondary"
                size="sm"
                className="h-9"
                leftIcon={<Upload className="size-4" />}
                onClick={() => {
                  setFiltersDialogOpen(false);
                  onImport();
                }}
              >
                {t('action.import', 'Import')}
              </Button>
            </div>
          </div>
        </ResponsiveDialog>
      )}
    </div>
  );
}
