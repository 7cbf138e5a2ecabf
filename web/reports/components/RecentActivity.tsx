import { Card, classNames, EmptyState, Skeleton } from '@/app/ui';
import type { RecentOperation } from '../types';
import { operationLook, TONE_BOX } from './operationLook';

export interface RecentActivityProps {
  title: string;
  loading: boolean;
  emptyTitle: string;
  emptyHint: string;
  operations: readonly RecentOperation[];
  typeLabel: (type: string) => string;
  whenLabel: (createdAt: string) => string;
  money: (value: number) => string;
  itemsLabel: string;
}

export function RecentActivity({ title, loading, emptyTitle, emptyHint, operations, typeLabel, whenLabel, money, itemsLabel }: RecentActivityProps) {
  return (
    <Card data-testid="recent-activity" className="min-w-0">
      <h2 className="mb-3 text-[15px] font-semibold text-fg">{title}</h2>
      {loading ? (
        <div className="flex flex-col gap-3">
          {Array.from({ length: 4 }, (_, i) => (
            <Skeleton key={i} className="h-10 w-full" />
          ))}
        </div>
      ) : operations.length === 0 ? (
        <EmptyState title={emptyTitle} description={emptyHint} />
      ) : (
        <ul className="flex flex-col lines-between">
          {operations.map((operation) => {
            const { icon: Icon, tone } = operationLook(operation.type);
            return (
              <li key={operation.id} className="flex items-center gap-3 py-2">
                <span className={classNames('flex size-8 shrink-0 items-center justify-center rounded-lg', TONE_BOX[tone])} aria-hidden>
                  <Icon className="size-4" />
                </span>
                <div className="min-w-0 flex-1">
                  <p className="text-[13px] font-medium text-fg [overflow-wrap:anywhere]">
                    {typeLabel(operation.type)} · {operation.warehouseName}
                  </p>
                  <p className="text-[12px] text-fg-secondary [overflow-wrap:anywhere]">
                    {operation.documentNumber} · {whenLabel(operation.createdAt)}
                  </p>
                </div>
                <div className="shrink-0 text-right">
                  <p className="text-[13px] font-medium tabular-nums text-fg">{money(operation.totalValue)}</p>
                  <p className="text-[12px] text-fg-tertiary">
                    {operation.itemCount} {itemsLabel}
                  </p>
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}
