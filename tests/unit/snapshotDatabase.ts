// The automatic backups' IndexedDB database, removed so a test starts without snapshots or settings.
export function deleteSnapshotDatabase(): Promise<void> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.deleteDatabase('velmar-local-backups');
    request.onsuccess = () => resolve();
    request.onerror = () => reject(request.error);
  });
}
