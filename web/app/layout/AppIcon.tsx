import { useState } from 'react';
import { classNames } from '@/app/ui/classNames';

// The application icon; a letter mark stands in while the icon file is missing.
export function AppIcon({ className }: { className?: string }) {
  const [failed, setFailed] = useState(false);
  if (failed) {
    return (
      <span
        aria-hidden
        className={classNames('flex size-8 shrink-0 items-center justify-center rounded-lg bg-primary text-[15px] font-bold text-on-primary', className)}
      >
        V
      </span>
    );
  }
  return <img src="/favicon.png" alt="" className={classNames('size-8 shrink-0 rounded-lg', className)} onError={() => setFailed(true)} />;
}
