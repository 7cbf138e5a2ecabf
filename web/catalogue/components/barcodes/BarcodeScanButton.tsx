import { ScanLine } from 'lucide-react';
import { useState } from 'react';
import { Button } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { BarcodeScannerModal } from './BarcodeScannerModal';

// An iPad reports "Macintosh" too, but supports touch.
const DESKTOP_MAC =
  typeof navigator !== 'undefined' && navigator.userAgent.includes('Macintosh') && typeof document !== 'undefined' && !('ontouchend' in document);

export interface BarcodeScanButtonProps {
  onScan(text: string): void;
  className?: string;
}

export function BarcodeScanButton({ onScan, className }: BarcodeScanButtonProps) {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  if (DESKTOP_MAC) return null;
  return (
    <>
      <Button variant="secondary" size="sm" className={className} leftIcon={<ScanLine aria-hidden className="size-4" />} onClick={() => setOpen(true)}>
        {t('barcode.modal.scan', 'Scan')}
      </Button>
      {open && <BarcodeScannerModal open={open} onClose={() => setOpen(false)} onScan={onScan} />}
    </>
  );
}
