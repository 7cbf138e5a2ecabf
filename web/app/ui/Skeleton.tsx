import type { CSSProperties } from 'react';
import { Card } from './Card';
import { classNames } from './classNames';

export function Skeleton({ className, style }: { className?: string; style?: CSSProperties }) {
  return <div aria-hidden className={classNames('animate-pulse rounded-md bg-inset', className)} style={style} />;
}

export function StatCardsSkeleton({ count = 4 }: { count?: number }) {
  return (
    <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
      {Array.from({ length: count }, (_, i) => (
        <Card key={i} className="flex flex-col gap-3">
          <Skeleton className="h-3 w-1/2" />
          <Skeleton className="h-6 w-3/4" />
          <Skeleton className="h-3 w-1/3" />
        </Card>
      ))}
    </div>
  );
}
