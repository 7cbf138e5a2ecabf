import { Input, type InputProps } from '@/app/ui';

// A number field that takes fractions (0.5 kg) without the browser flagging them.
export function DecimalInput(props: Omit<InputProps, 'type' | 'step' | 'inputMode' | 'min'>) {
  return <Input type="number" min={0} step="any" inputMode="decimal" {...props} />;
}
