// Counts above 99 read "99+".
export function countBadgeText(count: number): string {
  return count > 99 ? '99+' : String(count);
}

// "/" is active only on itself; every other path also for everything below it.
export function isPathActive(itemPath: string, currentPath: string): boolean {
  if (itemPath === '/') return currentPath === '/';
  return currentPath === itemPath || currentPath.startsWith(`${itemPath}/`);
}
