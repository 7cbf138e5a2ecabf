import type { ReportViewMode } from '@/app/featureContract';
import { ExportDropdown } from '@/app/export';
import { Card, CardGrid, DataTable, EmptyState, type TableColumn } from '@/app/ui';
import type { LowStockRow } from '../types';
import { ProductCell } from './ProductCell';

export interface LowStockReportProps {
  texts: { product: string; sku: string; fact: string; minimum: string; deficit: string; emptyTitle: string; emptyDescription: string; exportTitle: string };
  viewMode: ReportViewMode;
  rows: readonly LowStockRow[];
  loading: boolean;
  // A quantity in the product's unit and packages.
  quantity: (row: LowStockRow, qty: number) => string;
}

export function LowStockReport({ texts, viewMode, rows, loading, quantity }: LowStockReportProps) {
  const deficit = (row: LowStockRow) => `-${quantity(row, row.deficit)}`;
  const columns: TableColumn<LowStockRow>[] = [
    {
      key: 'product',
      header: texts.product,
      render: (row) => <ProductCell name={row.name} sku={row.sku} />,
    },
    { key: 'fact', header: texts.fact, align: 'right', render: (row) => <span className="text-error-text">{quantity(row, row.totalStock)}</span> },
    { key: 'minimum', header: texts.minimum, align: 'right', render: (row) => quantity(row, row.minStock) },
    { key: 'deficit', header: texts.deficit, align: 'right', render: (row) => <span className="font-medium text-warning-text">{deficit(row)}</span> },
  ];
  if (!loading && rows.length === 0) return <EmptyState title={texts.emptyTitle} description={texts.emptyDescription} />;
  return (
    <div className="flex flex-col gap-3" data-testid="lowstock-report">
      <div className="flex justify-end">
        <ExportDropdown
          filename="low-stock"
          title={texts.exportTitle}
          headers={[texts.product, texts.sku, texts.fact, texts.minimum, texts.deficit]}
          rows={() => rows.map((row) => [row.name, row.sku, quantity(row, row.totalStock), quantity(row, row.minStock), deficit(row)])}
        />
      </div>
      {viewMode === 'list' ? (
        <DataTable columns={columns} rows={[...rows]} rowKey={(row) => row.id} isLoading={loading} virtual={rows.length > 50} />
      ) : (
        <CardGrid
          items={rows}
          isLoading={false}
          estimatedRowHeight={140}
          card={(row) => (
            <Card key={row.id} className="flex min-w-0 flex-col gap-1">
              <p className="text-[14px] font-medium text-fg [overflow-wrap:anywhere]">{row.name}</p>
              {row.sku && <p className="text-[12px] text-fg-tertiary">{row.sku}</p>}
              <dl className="mt-1 grid grid-cols-3 gap-2 text-[12px]">
                <div>
                  <dt className="text-fg-tertiary">{texts.fact}</dt>
                  <dd className="text-[14px] text-error-text">{quantity(row, row.totalStock)}</dd>
                </div>
                <div>
                  <dt className="text-fg-tertiary">{texts.minimum}</dt>
                  <dd className="text-[14px] text-fg">{quantity(row, row.minStock)}</dd>
                </div>
                <div>
                  <dt className="text-fg-tertiary">{texts.deficit}</dt>
                  <dd className="text-[14px] font-medium text-warning-text">{deficit(row)}</dd>
                </div>
              </dl>
            </Card>
          )}
        />
      )}
    </div>
  );
}
