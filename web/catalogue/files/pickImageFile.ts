// Pictures are scaled down before they are stored in the product row and queued, so one photo cannot fill
// the outbox or local storage.
export const MAX_IMAGE_SIDE = 1280;
const QUALITY = 0.85;

// WebP where the canvas can write it (a canvas that cannot answers PNG), else JPEG.
function storedType(): string {
  const probe = document.createElement('canvas');
  probe.width = probe.height = 1;
  return probe.toDataURL('image/webp').startsWith('data:image/webp') ? 'image/webp' : 'image/jpeg';
}

// Runs on this thread: the library's worker would load its own script from elsewhere.
export async function imageFileToDataUrl(file: File): Promise<string> {
  const { default: imageCompression } = await import('browser-image-compression');
  const fileType = storedType();
  const scaled = await imageCompression(file, { maxWidthOrHeight: MAX_IMAGE_SIDE, fileType, initialQuality: QUALITY, useWebWorker: false });
  const dataUrl = await imageCompression.getDataUrlFromFile(scaled);
  if (!dataUrl.startsWith(`data:${fileType}`)) throw new Error('Unreadable image');
  return dataUrl;
}

// Opens the system picker; null when cancelled or unreadable.
export function pickImageFile(): Promise<string | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/*';
    input.addEventListener('change', () => {
      const file = input.files?.[0];
      if (!file) return resolve(null);
      imageFileToDataUrl(file).then(resolve, () => resolve(null));
    });
    input.addEventListener('cancel', () => resolve(null));
    input.click();
  });
}
