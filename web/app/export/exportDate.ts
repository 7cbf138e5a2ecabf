// Today's date in UTC as "YYYY-MM-DD", used in every export file name.
export function exportDate(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}

export function exportFileName(baseName: string, extension: string, now?: Date): string {
  return `${baseName}-${exportDate(now)}.${extension}`;
}
