import { Barcode, ImageOff } from 'lucide-react';
import { useTranslate } from '@/i18n';
import { type Product } from '../../types';
import { productImageUrl } from '../../rules/productFigures';

// Small marks for what a product still lacks; `chips` writes the text beside the icon.
export function ProductQualityHints({ product, chips = false }: { product: Product; chips?: boolean }) {
  const t = useTranslate();
  const hints = [
    !productImageUrl(product) && { key: 'photo', icon: <ImageOff className="size-3.5" />, text: t('products.quality.noPhoto', 'No photo') },
    !product.barcode && { key: 'barcode', icon: <Barcode className="size-3.5" />, text: t('products.quality.noBarcode', 'No barcode') },
  ].filter((hint): hint is { key: string; icon: React.JSX.Element; text: string } => Boolean(hint));
  if (hints.length === 0) return null;
  return (
    <span className="inline-flex flex-wrap items-center gap-1 text-fg-tertiary">
      {hints.map((hint) =>
        chips ? (
          <span key={hint.key} className="inline-flex items-center gap-1 rounded bg-subtle px-1.5 py-0.5 text-[11px]">
            {hint.icon}
            {hint.text}
          </span>
        ) : (
          <span key={hint.key} title={hint.text} aria-label={hint.text}>
            {hint.icon}
          </span>
        ),
      )}
    </span>
  );
}
