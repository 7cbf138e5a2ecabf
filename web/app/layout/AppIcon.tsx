import { classNames } from '@/app/ui/classNames';

// The application icon, served among the page's own files.
export function AppIcon({ className }: { className?: string }) {
  return <img src="/favicon.png" alt="" className={classNames('size-8 shrink-0 rounded-lg', className)} />;
}
