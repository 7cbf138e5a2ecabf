import { lazy, Suspense, useId } from 'react';
import { Field } from './Field';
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
    <Field label={label} labelId={labelId} hint={hint} className={className}>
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
    </Field>
  );
}
