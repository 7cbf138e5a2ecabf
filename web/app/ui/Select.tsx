import { ChevronDown } from 'lucide-react';
import { forwardRef, type SelectHTMLAttributes } from 'react';
import { classNames } from './classNames';
import { Field, describedBy, fieldControlClass, fieldIdFromLabel } from './Field';

export interface SelectOption {
  value: string;
  label: string;
  disabled?: boolean;
}

export interface SelectProps extends SelectHTMLAttributes<HTMLSelectElement> {
  label?: string;
  error?: string;
  options: SelectOption[];
  placeholder?: string;
  containerClassName?: string;
}

export const Select = forwardRef<HTMLSelectElement, SelectProps>(function Select(
  { label, error, id, options, placeholder, className, containerClassName, ...rest },
  ref,
) {
  const fieldId = id ?? fieldIdFromLabel(label);
  return (
    <Field id={fieldId} label={label} error={error} className={containerClassName}>
      <div className="relative flex items-center">
        <select
          ref={ref}
          id={fieldId}
          aria-invalid={error ? true : undefined}
          aria-describedby={describedBy(fieldId, error)}
          className={fieldControlClass(Boolean(error), classNames('h-9 appearance-none pl-3 pr-9', className))}
          {...rest}
        >
          {placeholder !== undefined && (
            <option value="" disabled>
              {placeholder}
            </option>
          )}
          {options.map((option) => (
            <option key={option.value} value={option.value} disabled={option.disabled}>
              {option.label}
            </option>
          ))}
        </select>
        <ChevronDown aria-hidden className="pointer-events-none absolute right-3 size-4 text-fg-tertiary" />
      </div>
    </Field>
  );
});
