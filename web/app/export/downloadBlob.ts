import { toast } from '@/app/ui/toast';
import { fillPlaceholders, translate } from '@/i18n';

const RELEASE_DELAY_MS = 10_000;

// Hands the content to the browser's download mechanism under the file name.
export function downloadBlob(content: Blob, fileName: string): void {
  const url = URL.createObjectURL(content);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  try {
    link.click();
  } finally {
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), RELEASE_DELAY_MS);
  }
  toast.success(fillPlaceholders(translate('export.saved', 'Файл «{name}» сохранён в папку «Загрузки»'), { name: fileName }));
}
