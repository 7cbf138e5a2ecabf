import { useEffect, useRef } from 'react';

export interface QrCodeProps {
  // The text the code carries.
  value: string;
  // Drawn width in CSS pixels.
  size?: number;
  // Quiet zone in modules.
  margin?: number;
  className?: string;
  label?: string;
}

// A QR code drawn on a canvas. The library is loaded with the first code drawn, so screens that never show
// one do not carry it; a drawing failure leaves the canvas blank.
export function QrCode({ value, size = 200, margin = 1, className, label }: QrCodeProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    let current = true;
    void import('qrcode')
      .then((qr) => {
        if (current && canvas.current) return qr.toCanvas(canvas.current, value, { width: size, margin });
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [value, size, margin]);
  return <canvas ref={canvas} width={size} height={size} role="img" aria-label={label ?? value} data-qr-value={value} className={className} style={{ width: size, height: size }} />;
}
