import type { ReactNode } from 'react';
import { classNames } from './classNames';

// The label in lower case, each run of white space replaced by "-".
export function fieldIdFromLabel(label: string | undefined): string | undefined {
  return label ? label.trim().toLowerCase().replace(/\s+/g, '-') : undefined;
}

export interface FieldChrome {
  label?: string;
  error?: string;
  hint?: string;
}

export function fieldControlClass(hasError: boolean, extra?: string): string {
  return classNames(
    'w-full bg-[var(--input-bg)] text-[var(--input-text)] text-[14px] placeholder:text-[var(--input-placeholder)]',
    'rounded-[var(--input-radius)] border outline-none transition-[border-color,box-shadow] duration-[var(--duration-fast)]',
    'disabled:cursor-not-allowed disabled:opacity-60',
    hasError
      ? 'border-error focus:shadow-[0_0_0_3px_color-mix(in_srgb,var(--error)_18%,transparent)]'
      : 'border-[var(--input-border)] hover:border-[var(--input-hover-border)] focus:border-[var(--input-focus-border)] focus:shadow-[var(--input-focus-ring)]',
    extra,
  );
}

interface FieldProps extends FieldChrome {
  id?: string;
  // For a control that is not a form element and names its label with aria-labelledby: the label becomes a
  // text with this id instead of a <label> for `id`.
  labelId?: string;
  children: ReactNode;
  className?: string;
}

const LABEL_CLASS = 'text-[13px] font-medium text-fg-secondary';

export function Field({ id, labelId, label, error, hint, children, className }: FieldProps) {
  return (
    <div className={classNames('flex flex-col gap-1.5', className)}>
      {label &&
        (labelId ? (
          <span id={labelId} className={LABEL_CLASS}>
            {label}
          </span>
        ) : (
          <label htmlFor={id} className={LABEL_CLASS}>
            {label}
          </label>
        ))}
      {children}
      {error ? (
        <p id={id ? `${id}-error` : undefined} className="text-[12px] text-error-text">
          {error}
        </p>
      ) : hint ? (
        <p id={id ? `${id}-hint` : undefined} className="text-[12px] text-fg-tertiary">
          {hint}
        </p>
      ) : null}
    </div>
  );
}

export function describedBy(id: string | undefined, error?: string, hint?: string): string | undefined {
  if (!id) return undefined;
  if (error) return `${id}-error`;
  return hint ? `${id}-hint` : undefined;
}
