import { useId } from 'react';
import { classNames } from './classNames';

export interface SwitchProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label: string;
  hint?: string;
  disabled?: boolean;
  className?: string;
}

// An on/off control with its label; Space and Enter flip it like any button.
export function Switch({ checked, onChange, label, hint, disabled, className }: SwitchProps) {
  const id = useId();
  return (
    <div className={classNames('flex items-start justify-between gap-4', className)}>
      <div className="min-w-0">
        <label htmlFor={id} className="text-[14px] font-medium text-fg">
          {label}
        </label>
        {hint && (
          <p id={`${id}-hint`} className="mt-0.5 text-[12px] text-fg-tertiary">
            {hint}
          </p>
        )}
      </div>
      <button
        id={id}
        type="button"
        role="switch"
        aria-checked={checked}
        aria-describedby={hint ? `${id}-hint` : undefined}
        disabled={disabled}
        onClick={() => onChange(!checked)}
        className={classNames(
          'inline-flex h-6 w-11 shrink-0 items-center rounded-full',
          'focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-[var(--border-focus)] disabled:cursor-not-allowed disabled:opacity-50',
        )}
      >
        {/* The track stays 24 px high when a narrow screen makes the button a finger's height. */}
        <span
          aria-hidden
          className={classNames(
            'inline-flex h-6 w-11 items-center rounded-full transition-colors duration-[var(--duration-fast)]',
            checked ? 'bg-primary' : 'bg-line-strong',
          )}
        >
          <span
            className={classNames(
              'inline-block size-5 rounded-full bg-white shadow-[var(--shadow-sm)] transition-transform duration-[var(--duration-fast)]',
              checked ? 'translate-x-[22px]' : 'translate-x-0.5',
            )}
          />
        </span>
      </button>
    </div>
  );
}
