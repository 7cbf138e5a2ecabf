import { Check } from 'lucide-react';
import { classNames } from '@/app/ui/classNames';
import { useTranslate } from '@/i18n/useTranslate';
import { listBusinessTypeConfigs, type BusinessType } from './businessTypes';
import { menuIcon } from './menuIcons';

interface BusinessTypePickerProps {
  value: BusinessType;
  onChange: (type: BusinessType) => void;
  labelledBy?: string;
}

// One button per business type in picker order, with its icon, label and description as tooltip.
export function BusinessTypePicker({ value, onChange, labelledBy }: BusinessTypePickerProps) {
  const t = useTranslate();
  return (
    <div role="radiogroup" aria-labelledby={labelledBy} className="grid grid-cols-2 gap-2 sm:grid-cols-4">
      {listBusinessTypeConfigs().map((config) => {
        const Icon = menuIcon(config.icon);
        const selected = config.type === value;
        return (
          <button
            key={config.type}
            type="button"
            role="radio"
            aria-checked={selected}
            data-testid={`btype-${config.type}`}
            title={t(`btypeDesc.${config.type}`, config.description)}
            onClick={() => onChange(config.type)}
            className={classNames(
              'relative flex min-h-20 flex-col items-center justify-center gap-1.5 rounded-lg border p-2 text-center text-[13px] transition-colors',
              'focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]',
              selected ? 'border-primary bg-primary-subtle text-primary-text' : 'border-line bg-base text-fg-secondary hover:border-line-strong hover:text-fg',
            )}
          >
            {selected && <Check size={14} className="absolute right-1.5 top-1.5" aria-hidden />}
            <Icon size={20} aria-hidden />
            <span className="leading-tight">{t(`btype.${config.type}`, config.label)}</span>
          </button>
        );
      })}
    </div>
  );
}
