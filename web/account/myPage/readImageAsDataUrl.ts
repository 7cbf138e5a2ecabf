export class ImageRefused extends Error {}

// The chosen image as a data URL; a file above the limit, not an image or unreadable is refused.
export function readImageAsDataUrl(file: File, limitBytes: number): Promise<string> {
  if (file.size > limitBytes || !file.type.startsWith('image/')) return Promise.reject(new ImageRefused(file.name));
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : reject(new ImageRefused(file.name)));
    reader.onerror = () => reject(new ImageRefused(file.name));
    reader.readAsDataURL(file);
  });
}
