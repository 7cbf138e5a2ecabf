import { Component, type ErrorInfo, type ReactNode } from 'react';
import { AlertTriangle } from 'lucide-react';
import { useTranslate } from '@/i18n/useTranslate';

interface Props {
  children: ReactNode;
  fallback?: ReactNode;
}

function ErrorPanel({ message, onRetry }: { message: string; onRetry: () => void }) {
  const t = useTranslate();
  return (
    <div role="alert" className="flex min-h-screen items-center justify-center bg-[var(--bg-page)] p-6">
      <div className="flex max-w-md flex-col items-center gap-3 text-center">
        <AlertTriangle size={40} className="text-[var(--warning)]" />
        <h1 className="text-lg font-semibold text-[var(--text-primary)]">{t('errorBoundary.title', 'Что-то пошло не так')}</h1>
        <p className="text-sm text-[var(--text-secondary)]">{message}</p>
        <button
          type="button"
          onClick={onRetry}
          className="rounded-[var(--btn-primary-radius)] bg-[var(--btn-primary-bg)] px-4 py-2 text-[var(--btn-primary-text)]"
        >
          {t('errorBoundary.retry', 'Попробовать снова')}
        </button>
      </div>
    </div>
  );
}

// Catches render errors below it; the retry renders the whole subtree again.
export class ErrorBoundary extends Component<Props, { error: Error | null }> {
  override state: { error: Error | null } = { error: null };

  static getDerivedStateFromError(error: unknown): { error: Error } {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('[ErrorBoundary]', error, info.componentStack);
  }

  override render(): ReactNode {
    const { error } = this.state;
    if (!error) return this.props.children;
    if (this.props.fallback !== undefined) return this.props.fallback;
    return <ErrorPanel message={error.message} onRetry={() => this.setState({ error: null })} />;
  }
}
