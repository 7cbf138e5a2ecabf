import { forwardRef, type InputHTMLAttributes, type ReactNode } from 'react';
import { classNames } from './classNames';
import { Field, describedBy, fieldControlClass, fieldIdFromLabel, type FieldChrome } from './Field';

export interface InputProps extends InputHTMLAttributes<HTMLInputElement>, FieldChrome {
  leftAddon?: ReactNode;
  rightAddon?: ReactNode;
  containerClassName?: string;
}

export const Input = forwardRef<HTMLInputElement, InputProps>(function Input(
  { label, error, hint, id, leftAddon, rightAddon, className, containerClassName, ...rest },
  ref,
) {
  const fieldId = id ?? fieldIdFromLabel(label);
  return (
    <Field id={fieldId} label={label} error={error} hint={hint} className={containerClassName}>
      <div className="relative flex items-center">
        {leftAddon && <span className="pointer-events-none absolute left-3 flex items-center text-fg-tertiary">{leftAddon}</span>}
        <input
          ref={ref}
          id={fieldId}
          aria-invalid={error ? true : undefined}
          aria-describedby={describedBy(fieldId, error, hint)}
          className={fieldControlClass(Boolean(error), classNames('h-9 px-3', leftAddon && 'pl-9', rightAddon && 'pr-9', className))}
          {...rest}
        />
        {rightAddon && <span className="absolute right-3 flex items-center text-fg-tertiary">{rightAddon}</span>}
      </div>
    </Field>
  );
});
