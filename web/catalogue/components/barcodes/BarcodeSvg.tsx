import JsBarcode from 'jsbarcode';
import { useLayoutEffect, useRef } from 'react';
import { barcodeFormatFor, type BarcodeFormat } from '../../rules/barcodeFormat';

export interface BarcodeSvgProps {
  value: string | null | undefined;
  format?: BarcodeFormat;
  className?: string;
}

// A value the symbology cannot encode (a wrong EAN-13 check digit, say) leaves the picture empty.
export function BarcodeSvg({ value, format, className }: BarcodeSvgProps) {
  const svg = useRef<SVGSVGElement>(null);
  useLayoutEffect(() => {
    const element = svg.current;
    if (!element || !value) return;
    try {
      JsBarcode(element, value, {
        format: format ?? barcodeFormatFor(value),
        displayValue: true,
        fontSize: 12,
        fontOptions: 'bold',
        margin: 8,
        background: 'transparent',
        lineColor: getComputedStyle(element).color || '#000',
        width: 1.5,
        height: 50,
      });
      element.removeAttribute('width');
      element.removeAttribute('height');
    } catch {
      element.replaceChildren();
    }
  }, [value, format]);
  if (!value) return null;
  return (
    <div className={className}>
      <svg ref={svg} className="block h-auto w-full text-fg" data-testid="barcode-svg" role="img" aria-label={value} />
    </div>
  );
}
