import { ImageIcon } from 'lucide-react';
import { useState } from 'react';

// A missing or broken picture shows the neutral placeholder.
export function ProductThumbnail({ url, size = 40, alt = '' }: { url: string | null; size?: number; alt?: string }) {
  const [broken, setBroken] = useState<string | null>(null);
  const style = { width: size, height: size };
  if (!url || broken === url) {
    return (
      <span style={style} className="flex shrink-0 items-center justify-center rounded-md bg-inset text-fg-tertiary" aria-hidden>
        <ImageIcon className="size-1/2" />
      </span>
    );
  }
  return <img src={url} alt={alt} loading="lazy" style={style} className="shrink-0 rounded-md bg-inset object-cover" onError={() => setBroken(url)} />;
}
