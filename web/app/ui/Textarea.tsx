import { forwardRef, type TextareaHTMLAttributes } from 'react';
import { classNames } from './classNames';
import { Field, describedBy, fieldControlClass, fieldIdFromLabel, type FieldChrome } from './Field';

export interface TextareaProps extends TextareaHTMLAttributes<HTMLTextAreaElement>, FieldChrome {
  containerClassName?: string;
}

export const Textarea = forwardRef<HTMLTextAreaElement, TextareaProps>(function Textarea(
  { label, error, hint, id, rows = 3, className, containerClassName, ...rest },
  ref,
) {
  const fieldId = id ?? fieldIdFromLabel(label);
  return (
    <Field id={fieldId} label={label} error={error} hint={hint} className={containerClassName}>
      <textarea
        ref={ref}
        id={fieldId}
        rows={rows}
        aria-invalid={error ? true : undefined}
        aria-describedby={describedBy(fieldId, error, hint)}
        className={fieldControlClass(Boolean(error), classNames('min-h-[72px] resize-y px-3 py-2', className))}
        {...rest}
      />
    </Field>
  );
});
