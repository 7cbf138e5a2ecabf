import { Plus, Trash2, Upload, X } from 'lucide-react';
import { useState } from 'react';
import { Button, Input } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { ProductThumbnail } from '../ProductThumbnail';
import { emptyToNull, type ProductTabProps } from './ProductFormFields';
import { pickImageFile } from '../../files/pickImageFile';

export function GalleryImage({ url, onRemove }: { url: string; onRemove(): void }) {
  const t = useTranslate();
  return (
    <div className="relative">
      <ProductThumbnail url={url} size={72} />
      <button
        type="button"
        aria-label={t('action.delete', 'Delete')}
        onClick={onRemove}
        className="absolute -right-1.5 -top-1.5 flex size-5 items-center justify-center rounded-full bg-error text-white"
      >
        <X className="size-3" />
      </button>
    </div>
  );
}

export function ProductMediaTab({ form, update }: ProductTabProps) {
  const t = useTranslate();
  const [galleryUrl, setGalleryUrl] = useState('');
  const images = form.images ?? [];
  const addToGallery = (url: string) => {
    const trimmed = url.trim();
    if (trimmed === '') return;
    update({ images: [...images, trimmed] });
    setGalleryUrl('');
  };
  const photoIsInline = form.photoUrl?.startsWith('data:') ?? false;
  return (
    <div className="flex flex-col gap-5">
      <section className="flex flex-col gap-2">
        <h3 className="text-[13px] font-semibold text-fg">{t('productForm.primaryPhoto', 'Primary photo')}</h3>
        <div className="flex items-start gap-3">
          <ProductThumbnail url={form.photoUrl ?? null} size={88} />
          <div className="flex min-w-0 flex-1 flex-col gap-2">
            <Input
              placeholder="https://example.com/photo.jpg"
              value={photoIsInline ? '' : (form.photoUrl ?? '')}
              onChange={(e) => update({ photoUrl: emptyToNull(e.target.value) })}
            />
            <div className="flex flex-wrap gap-2">
              <Button
                size="sm"
                variant="secondary"
                leftIcon={<Upload className="size-3.5" />}
                onClick={async () => {
                  const picked = await pickImageFile();
                  if (picked) update({ photoUrl: picked });
                }}
              >
                {t('productForm.uploadFile', 'Upload file')}
              </Button>
              {form.photoUrl && (
                <Button size="sm" variant="ghost" leftIcon={<Trash2 className="size-3.5" />} onClick={() => update({ photoUrl: null })}>
                  {t('action.delete', 'Delete')}
                </Button>
              )}
            </div>
          </div>
        </div>
      </section>
      <section className="flex flex-col gap-2">
        <h3 className="text-[13px] font-semibold text-fg">
          {t('productForm.gallery', 'Gallery')} <span className="font-normal text-fg-secondary">{t('productForm.galleryHint', '(for future shop)')}</span>
        </h3>
        {images.length > 0 && (
          <div className="flex flex-wrap gap-3">
            {images.map((url, i) => (
              <GalleryImage key={`${i}-${url.slice(0, 40)}`} url={url} onRemove={() => update({ images: images.filter((_, j) => j !== i) })} />
            ))}
          </div>
        )}
        <div className="flex gap-2">
          <Input
            containerClassName="flex-1"
            placeholder="https://..."
            value={galleryUrl}
            onChange={(e) => setGalleryUrl(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') addToGallery(galleryUrl);
            }}
          />
          <Button size="sm" variant="secondary" className="h-9" leftIcon={<Plus className="size-3.5" />} onClick={() => addToGallery(galleryUrl)}>
            {t('action.add', 'Add')}
          </Button>
          <Button
            size="sm"
            variant="secondary"
            className="h-9"
            title={t('productForm.uploadFile', 'Upload file')}
            onClick={async () => {
              const picked = await pickImageFile();
              if (picked) update({ images: [...images, picked] });
            }}
          >
            {t('productForm.file', 'File')}
          </Button>
        </div>
      </section>
      <section className="flex flex-col gap-2">
        <h3 className="text-[13px] font-semibold text-fg">
          {t('productForm.video', 'Video')} <span className="font-normal text-fg-secondary">{t('productForm.videoHint', '(YouTube / link)')}</span>
        </h3>
        <Input placeholder="https://youtube.com/..." value={form.videoUrl ?? ''} onChange={(e) => update({ videoUrl: emptyToNull(e.target.value) })} />
      </section>
    </div>
  );
}
