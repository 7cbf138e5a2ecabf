import type { HTMLAttributes } from 'react';
import { classNames } from './classNames';

export interface CardProps extends HTMLAttributes<HTMLDivElement> {
  padding?: boolean;
  hoverable?: boolean;
}

export function Card({ padding = true, hoverable = false, className, children, ...rest }: CardProps) {
  return (
    <div
      className={classNames(
        'velmar-card rounded-[var(--card-radius)] bg-[var(--card-bg)] shadow-[var(--card-shadow)] [border:var(--card-border)]',
        padding && 'p-[var(--card-padding)]',
        hoverable &&
          'cursor-pointer transition-[box-shadow,transform] duration-[var(--duration-fast)] hover:-translate-y-px hover:shadow-[var(--card-hover-shadow,var(--card-shadow))]',
        className,
      )}
      {...rest}
    >
      {children}
    </div>
  );
}
