import { CameraOff } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { Button, Modal } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { startCameraScan } from '../../camera/cameraScanner';
import { useLatest } from '@/app/ui/useLatest';

export interface BarcodeScannerModalProps {
  open: boolean;
  onClose(): void;
  onScan(text: string): void;
}

type ScanError = 'noAccess' | 'noAccessCamera' | null;

export function BarcodeScannerModal({ open, onClose, onScan }: BarcodeScannerModalProps) {
  const t = useTranslate();
  const video = useRef<HTMLVideoElement>(null);
  const [error, setError] = useState<ScanError>(null);
  const latest = useLatest({ onClose, onScan });

  useEffect(() => {
    if (!open) return;
    setError(null);
    const element = video.current;
    if (!element) return;
    let delivered = false;
    return startCameraScan(element, {
      onCode: (text) => {
        if (delivered) return;
        delivered = true;
        latest.current.onScan(text);
        latest.current.onClose();
      },
      onStartFailed: () => setError('noAccessCamera'),
      onDecodeFailed: (cause) => {
        console.warn('Barcode decoding failed:', cause);
        setError('noAccess');
      },
    });
  }, [open, latest]);

  const message =
    error === 'noAccessCamera' ? t('barcode.error.noAccessCamera', 'No camera access') : t('barcode.error.noAccess', 'Camera is unavailable');
  return (
    <Modal open={open} onClose={onClose} title={t('barcode.modal.title', 'Scan barcode')} size="sm">
      <div className="flex flex-col gap-3">
        {error && (
          <div role="alert" className="flex h-60 flex-col items-center justify-center gap-2 rounded-lg bg-subtle text-fg-secondary">
            <CameraOff aria-hidden className="size-8" />
            <span>{message}</span>
          </div>
        )}
        <video
          ref={video}
          data-testid="barcode-video"
          className={error ? 'hidden' : 'h-60 w-full rounded-lg bg-black object-cover'}
          muted
          playsInline
        />
        <Button variant="ghost" className="w-full" onClick={onClose}>
          {t('barcode.modal.cancel', 'Cancel')}
        </Button>
      </div>
    </Modal>
  );
}
