import { lazy, Suspense, useId } from 'react';
import { classNames } from './classNames';
import { Spinner } from './Spinner';

export interface RichTextFieldProps {
  label?: string;
  hint?: string;
  value: string;
  onChange: (html: string) => void;
  placeholder?: string;
  className?: string;
}

// The editor and its libraries load the first time such a field is shown.
const RichTextEditor = lazy(() => import('./RichTextEditor'));

export function RichTextField({ label, hint, value, onChange, placeholder, className }: RichTextFieldProps) {
  const labelId = useId();
  return (
    <div className={classNames('flex flex-col gap-1.5', className)}>
      {label && (
        <span id={labelId} className="text-[13px] font-medium text-fg-secondary">
          {label}
        </span>
      )}
      <div className="velmar-rte overflow-hidden rounded-[var(--input-radius)] border border-[var(--input-border)] focus-within:border-[var(--input-focus-border)] focus-within:shadow-[var(--input-focus-ring)]">
        <Suspense
          fallback={
            <div className="flex h-[196px] items-center justify-center bg-[var(--input-bg)]">
              <Spinner />
            </div>
          }
        >
          <RichTextEditor value={value} onChange={onChange} placeholder={placeholder} labelledBy={label ? labelId : undefined} />
        </Suspense>
      </div>
      {hint && <p className="text-[12px] text-fg-tertiary">{hint}</p>}
    </div>
  );
}
