import { ImagePlus, X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Button, Textarea } from '@/app/ui';
import { useTranslate } from '@/i18n';

export interface CargoProofSectionProps {
  photo: string | null;
  note: string | null;
  saving: boolean;
  // Opens the picker; the chosen image comes back scaled down, null when none was chosen.
  onPick: () => Promise<string | null>;
  onSave: (photo: string | null, note: string | null) => void;
}

export function CargoProofSection({ photo, note, saving, onPick, onSave }: CargoProofSectionProps) {
  const t = useTranslate();
  const [shown, setShown] = useState(photo);
  const [text, setText] = useState(note ?? '');
  const [dirty, setDirty] = useState(false);
  useEffect(() => {
    setShown(photo);
    setText(note ?? '');
    setDirty(false);
  }, [photo, note]);
  const pick = async () => {
    const picked = await onPick();
    if (picked) {
      setShown(picked);
      setDirty(true);
    }
  };
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-[13px] font-semibold text-fg">{t('cargo.order.proof', 'Delivery proof')}</h3>
      {shown ? (
        <div className="relative w-fit max-w-full">
          <img src={shown} alt={t('cargo.order.proofPhotoAlt', 'Delivery photo')} className="max-h-48 max-w-full rounded-lg border border-line object-contain" />
          <Button
            size="sm"
            variant="secondary"
            className="absolute top-1 right-1"
            aria-label={t('action.delete', 'Delete')}
            onClick={() => {
              setShown(null);
              setDirty(true);
            }}
          >
            <X size={14} />
          </Button>
        </div>
      ) : (
        <Button size="sm" variant="outline" className="w-fit" leftIcon={<ImagePlus size={14} />} onClick={() => void pick()}>
          {t('cargo.order.uploadProof', 'Upload photo')}
        </Button>
      )}
      <Textarea
        rows={2}
        aria-label={t('cargo.order.proofNotePlaceholder', 'Delivery note')}
        placeholder={t('cargo.order.proofNotePlaceholder', 'Delivery note')}
        value={text}
        onChange={(event) => {
          setText(event.target.value);
          setDirty(true);
        }}
      />
      {dirty && (
        <Button size="sm" className="w-fit" loading={saving} disabled={saving} onClick={() => onSave(shown, text.trim() === '' ? null : text.trim())}>
          {t('cargo.order.saveProof', 'Save photo')}
        </Button>
      )}
    </section>
  );
}
