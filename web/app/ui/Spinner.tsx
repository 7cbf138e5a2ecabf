import { classNames } from './classNames';

const SIZES = { sm: 16, md: 24, lg: 32 } as const;

export interface SpinnerProps {
  size?: keyof typeof SIZES;
  className?: string;
}

export function Spinner({ size = 'md', className }: SpinnerProps) {
  const px = SIZES[size];
  return (
    <span
      role="status"
      aria-live="polite"
      className={classNames('inline-block shrink-0 animate-spin rounded-full border-2 border-line border-t-primary', className)}
      style={{ width: px, height: px }}
    />
  );
}
