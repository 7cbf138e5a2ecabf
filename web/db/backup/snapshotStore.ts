// The IndexedDB database that keeps the automatic snapshots and their settings on this device.
const DATABASE_NAME = 'velmar-local-backups';
const DATABASE_VERSION = 1;

export const SETTINGS_STORE = 'settings';
export const SNAPSHOTS_STORE = 'snapshots';
export const SETTINGS_KEY = 'auto-backup-settings';
export type BackupStoreName = typeof SETTINGS_STORE | typeof SNAPSHOTS_STORE;

function openBackupDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DATABASE_NAME, DATABASE_VERSION);
    request.onupgradeneeded = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains(SETTINGS_STORE)) database.createObjectStore(SETTINGS_STORE);
      if (!database.objectStoreNames.contains(SNAPSHOTS_STORE)) {
        database.createObjectStore(SNAPSHOTS_STORE, { keyPath: 'id' }).createIndex('createdAt', 'createdAt');
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// One request in its own transaction; resolves with the request's result once the transaction has
// committed, so a write is reported only when it is stored.
export async function withBackupStore<T>(
  storeName: BackupStoreName,
  mode: IDBTransactionMode,
  makeRequest: (store: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  const database = await openBackupDatabase();
  return new Promise<T>((resolve, reject) => {
    let transaction: IDBTransaction;
    let request: IDBRequest<T>;
    try {
      transaction = database.transaction(storeName, mode);
      request = makeRequest(transaction.objectStore(storeName));
    } catch (error) {
      database.close();
      reject(error);
      return;
    }
    transaction.oncomplete = () => {
      database.close();
      resolve(request.result);
    };
    const fail = () => {
      database.close();
      reject(request.error ?? transaction.error ?? new Error('The backup storage request failed'));
    };
    transaction.onerror = fail;
    transaction.onabort = fail;
  });
}
