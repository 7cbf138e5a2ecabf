import type { ReportViewMode } from '@/app/featureContract';
import { ExportDropdown } from '@/app/export';
import { Badge, type BadgeVariant, Card, CardGrid, classNames, DataTable, EmptyState, Spinner, type TableColumn } from '@/app/ui';
import { formatNumber } from '@/i18n';
import { summariseAbc } from '../rules/abcClasses';
import type { AbcClass, AbcRow } from '../types';
import { ProductCell } from './ProductCell';

const BADGES: Record<AbcClass, BadgeVariant> = { A: 'success', B: 'warning', C: 'neutral' };
const ROW_BACKGROUND: Record<AbcClass, string> = { A: 'bg-success-subtle/40', B: 'bg-warning-subtle/40', C: '' };

export interface AbcReportProps {
  texts: { product: string; sku: string; klass: string; revenue: string; share: string; cumulativeShare: string; products: string; revenueShare: string; empty: string; exportTitle: string };
  viewMode: ReportViewMode;
  rows: readonly AbcRow[];
  loading: boolean;
  money: (value: number) => string;
  percent: (value: number) => string;
}

export function AbcReport({ texts, viewMode, rows, loading, money, percent }: AbcReportProps) {
  if (loading) return <Spinner className="m-8" />;
  if (rows.length === 0) return <EmptyState title={texts.empty} />;
  const ranked = rows.map((row, index) => ({ ...row, rank: index + 1 }));
  const columns: TableColumn<(typeof ranked)[number]>[] = [
    { key: 'rank', header: '#', width: '48px', render: (row) => <span className="text-fg-tertiary">{row.rank}</span> },
    {
      key: 'product',
      header: texts.product,
      render: (row) => <ProductCell name={row.name} sku={row.sku} />,
    },
    { key: 'class', header: texts.klass, render: (row) => <Badge variant={BADGES[row.class]}>{row.class}</Badge> },
    { key: 'revenue', header: texts.revenue, align: 'right', render: (row) => money(row.revenue) },
    { key: 'share', header: texts.share, align: 'right', render: (row) => percent(row.share) },
    { key: 'cumulative', header: texts.cumulativeShare, align: 'right', render: (row) => percent(row.cumShare) },
  ];
  return (
    <div className="flex flex-col gap-3" data-testid="abc-report">
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
        {summariseAbc(rows).map((summary) => (
          <Card key={summary.abcClass} className="flex min-w-0 flex-col gap-1" data-testid={`abc-tile-${summary.abcClass}`}>
            <Badge variant={BADGES[summary.abcClass]} className="self-start">
              {summary.abcClass}
            </Badge>
            <p className="text-[13px] text-fg-secondary">
              {formatNumber(summary.count)} {texts.products}
            </p>
            <p className="text-[18px] font-semibold tabular-nums text-fg [overflow-wrap:anywhere]">{money(summary.revenue)}</p>
            <p className="text-[12px] text-fg-tertiary">
              {summary.sharePercent}% {texts.revenueShare}
            </p>
          </Card>
        ))}
      </div>
      <div className="flex justify-end">
        <ExportDropdown
          filename="abc-analysis"
          title={texts.exportTitle}
          headers={[texts.klass, texts.product, texts.sku, texts.revenue, texts.share, texts.cumulativeShare]}
          rows={() => rows.map((row) => [row.class, row.name, row.sku, money(row.revenue), percent(row.share), percent(row.cumShare)])}
        />
      </div>
      {viewMode === 'list' ? (
        <DataTable columns={columns} rows={ranked} rowKey={(row) => row.id} virtual={ranked.length > 50} />
      ) : (
        <CardGrid
          items={ranked}
          isLoading={false}
          estimatedRowHeight={150}
          card={(row) => (
            <Card key={row.id} className={classNames('flex min-w-0 flex-col gap-1', ROW_BACKGROUND[row.class])} data-abc-card>
              <div className="flex items-center justify-between gap-2">
                <span className="text-[12px] text-fg-tertiary">#{row.rank}</span>
                <Badge variant={BADGES[row.class]}>
                  {texts.klass} {row.class}
                </Badge>
              </div>
              <p className="text-[14px] font-medium text-fg [overflow-wrap:anywhere]">{row.name}</p>
              {row.sku && <p className="text-[12px] text-fg-tertiary">{row.sku}</p>}
              <p className="text-[14px] font-semibold tabular-nums">{money(row.revenue)}</p>
              <p className="text-[12px] text-fg-secondary">
                {texts.share}: {percent(row.share)} · {texts.cumulativeShare}: {percent(row.cumShare)}
              </p>
            </Card>
          )}
        />
      )}
    </div>
  );
}
