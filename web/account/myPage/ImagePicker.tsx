import { ImagePlus } from 'lucide-react';
import { useId, useRef } from 'react';
import { readImageAsDataUrl } from './readImageAsDataUrl';

interface ImagePickerProps {
  label: string;
  value: string | null;
  limitBytes: number;
  onChange: (dataUrl: string | null) => void;
  onRefused: () => void;
  wide?: boolean;
}

// A preview that opens the file choice (images only); the chosen file is kept as a data URL.
export function ImagePicker({ label, value, limitBytes, onChange, onRefused, wide = false }: ImagePickerProps) {
  const input = useRef<HTMLInputElement>(null);
  const labelId = useId();
  const choose = async (file: File | undefined) => {
    if (!file) return;
    try {
      onChange(await readImageAsDataUrl(file, limitBytes));
    } catch {
      onRefused();
    }
  };
  return (
    <div className="flex flex-col gap-1.5">
      <span id={labelId} className="text-[13px] font-medium text-fg-secondary">
        {label}
      </span>
      <div className="flex items-end gap-2">
        <button
          type="button"
          aria-labelledby={labelId}
          onClick={() => input.current?.click()}
          className={`flex items-center justify-center overflow-hidden rounded-lg border border-dashed border-line-strong bg-subtle text-fg-tertiary hover:border-primary hover:text-primary focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-[var(--border-focus)] ${wide ? 'h-24 w-full max-w-[240px]' : 'size-24'}`}
        >
          {value ? <img src={value} alt="" className="size-full object-cover" /> : <ImagePlus aria-hidden className="size-6" />}
        </button>
        {value && (
          <button
            type="button"
            aria-label={`${label}: —`}
            onClick={() => onChange(null)}
            className="flex size-8 items-center justify-center rounded-md border border-line text-fg-secondary hover:bg-subtle focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]"
          >
            —
          </button>
        )}
      </div>
      <input
        ref={input}
        type="file"
        accept="image/*"
        className="hidden"
        data-testid={`image-input-${label}`}
        onChange={(event) => {
          void choose(event.target.files?.[0]);
          event.target.value = '';
        }}
      />
    </div>
  );
}
