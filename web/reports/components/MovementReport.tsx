import type { ReportViewMode } from '@/app/featureContract';
import { ExportDropdown, type TableRows } from '@/app/export';
import { Card, CardGrid, classNames, DataTable, DateField, EmptyState, Select, Spinner, type TableColumn } from '@/app/ui';
import { formatNumber } from '@/i18n';
import type { MovementFilterInput } from '../rules/movementFilter';
import type { MovementRow, MovementTotals } from '../types';
import { operationLook, TONE_TEXT } from './operationLook';
import { ProductCell } from './ProductCell';

export interface MovementReportTexts {
  allProducts: string;
  allWarehouses: string;
  from: string;
  to: string;
  exportTitle: string;
  headers: { date: string; type: string; document: string; product: string; sku: string; warehouse: string; qty: string; price: string; sum: string };
  rows: string;
  in: string;
  out: string;
  empty: string;
  // "The newest 500 of N" when more lines match than are shown.
  newestOf: (shown: number, total: number) => string;
}

export interface MovementReportProps {
  texts: MovementReportTexts;
  viewMode: ReportViewMode;
  filter: MovementFilterInput;
  products: readonly { id: string; name: string }[];
  warehouses: readonly { id: string; name: string }[];
  rows: readonly MovementRow[];
  totals: MovementTotals | undefined;
  loading: boolean;
  onFilter: (changes: Partial<MovementFilterInput>) => void;
  typeLabel: (type: string) => string;
  dateTime: (iso: string) => string;
  quantity: (qty: number) => string;
  money: (value: number) => string;
}

export function MovementReport(props: MovementReportProps) {
  const { texts, viewMode, filter, rows, totals, loading, onFilter, typeLabel, dateTime, quantity, money } = props;
  const h = texts.headers;
  const exportRows = (): TableRows =>
    rows.map((row) => [dateTime(row.createdAt), typeLabel(row.type), row.documentNumber, row.productName, row.sku, row.warehouseName, quantity(row.qty), money(row.price), money(row.total)]);
  const typeCell = (type: string) => <span className={classNames('whitespace-nowrap text-[13px] font-medium', TONE_TEXT[operationLook(type).tone])}>{typeLabel(type)}</span>;
  const columns: TableColumn<MovementRow>[] = [
    { key: 'date', header: h.date, render: (row) => <span className="whitespace-nowrap text-[13px] text-fg-secondary">{dateTime(row.createdAt)}</span> },
    { key: 'type', header: h.type, render: (row) => typeCell(row.type) },
    { key: 'document', header: h.document, render: (row) => <span className="whitespace-nowrap">{row.documentNumber}</span> },
    {
      key: 'product',
      header: h.product,
      render: (row) => <ProductCell name={row.productName} sku={row.sku} />,
    },
    { key: 'warehouse', header: h.warehouse, render: (row) => row.warehouseName },
    { key: 'qty', header: h.qty, align: 'right', render: (row) => quantity(row.qty) },
    { key: 'price', header: h.price, align: 'right', render: (row) => money(row.price) },
    { key: 'sum', header: h.sum, align: 'right', render: (row) => money(row.total) },
  ];
  return (
    <div className="flex flex-col gap-3" data-testid="movement-report">
      <div className="flex flex-wrap items-end gap-2">
        <Select
          aria-label={h.product}
          containerClassName="min-w-0 flex-1 basis-48"
          value={filter.productId}
          onChange={(event) => onFilter({ productId: event.target.value })}
          options={[{ value: '', label: texts.allProducts }, ...props.products.map((p) => ({ value: p.id, label: p.name }))]}
        />
        <Select
          aria-label={h.warehouse}
          containerClassName="min-w-0 flex-1 basis-40"
          value={filter.warehouseId}
          onChange={(event) => onFilter({ warehouseId: event.target.value })}
          options={[{ value: '', label: texts.allWarehouses }, ...props.warehouses.map((w) => ({ value: w.id, label: w.name }))]}
        />
        <DateField aria-label={texts.from} title={texts.from} containerClassName="basis-36" value={filter.from} onValue={(value) => onFilter({ from: value })} />
        <DateField aria-label={texts.to} title={texts.to} containerClassName="basis-36" value={filter.to} onValue={(value) => onFilter({ to: value })} />
        <ExportDropdown filename="movement-report" title={texts.exportTitle} headers={[h.date, h.type, h.document, h.product, h.sku, h.warehouse, h.qty, h.price, h.sum]} rows={exportRows} />
      </div>
      {totals && totals.count > 0 && (
        <div className="flex flex-wrap gap-x-6 gap-y-1 rounded-lg bg-inset px-4 py-2 text-[13px]" data-testid="movement-totals">
          <span>
            {texts.rows}: <b>{formatNumber(totals.count)}</b>
          </span>
          <span className="text-success-text">
            {texts.in}: <b>{money(totals.inTotal)}</b>
          </span>
          <span className="text-error-text">
            {texts.out}: <b>{money(totals.outTotal)}</b>
          </span>
          {totals.count > rows.length && rows.length > 0 && <span className="text-fg-secondary">{texts.newestOf(rows.length, totals.count)}</span>}
        </div>
      )}
      {viewMode === 'list' ? (
        <DataTable columns={columns} rows={[...rows]} rowKey={(row) => row.id} isLoading={loading} emptyTitle={texts.empty} virtual={rows.length > 50} />
      ) : loading ? (
        <Spinner className="m-8" />
      ) : rows.length === 0 ? (
        <EmptyState title={texts.empty} />
      ) : (
        <CardGrid
          items={rows}
          isLoading={false}
          estimatedRowHeight={170}
          card={(row) => (
            <Card key={row.id} className="flex min-w-0 flex-col gap-1" data-testid="movement-card">
              <div className="flex items-center justify-between gap-2">
                {typeCell(row.type)}
                <span className="text-[12px] text-fg-tertiary">{dateTime(row.createdAt)}</span>
              </div>
              <p className="text-[14px] font-medium text-fg [overflow-wrap:anywhere]">{row.productName}</p>
              {row.sku && <p className="text-[12px] text-fg-tertiary">{row.sku}</p>}
              <p className="text-[13px] text-fg-secondary">{row.warehouseName}</p>
              <div className="flex items-center justify-between gap-2 text-[13px]">
                <span>{quantity(row.qty)}</span>
                <span className="font-medium tabular-nums">{money(row.total)}</span>
              </div>
              {row.documentNumber && <p className="text-[12px] text-fg-tertiary">№ {row.documentNumber}</p>}
            </Card>
          )}
        />
      )}
    </div>
  );
}
