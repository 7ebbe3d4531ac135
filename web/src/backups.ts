// Backups of the radio's memory in the browser's storage (IndexedDB): every
// completed read and write keeps the data file of the image with its date;
// the newest 50 stay.

export interface Backup {
  id: number;
  kind: 'read' | 'write';
  date: string; // ISO 8601
  file: Uint8Array; // the data file, as Save would write it
}

export const kKeptBackups = 50;
const kDatabase = 'zq614';
const kStore = 'backups';

function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(kStore, { keyPath: 'id', autoIncrement: true });
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function finished(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// Keeps a backup and removes the oldest beyond the newest 50.
export async function keepBackup(kind: Backup['kind'], file: Uint8Array, date = new Date()): Promise<void> {
  const database = await openDatabase();
  try {
    const transaction = database.transaction(kStore, 'readwrite');
    const store = transaction.objectStore(kStore);
    store.add({ kind, date: date.toISOString(), file });
    const keys = store.getAllKeys();
    keys.onsuccess = () => {
      const ids = (keys.result as number[]).sort((a, b) => a - b);
      for (const id of ids.slice(0, Math.max(0, ids.length - kKeptBackups))) store.delete(id);
    };
    await finished(transaction);
  } finally {
    database.close();
  }
}

// The backups, newest first.
export async function listBackups(): Promise<Backup[]> {
  const database = await openDatabase();
  try {
    const transaction = database.transaction(kStore, 'readonly');
    const request = transaction.objectStore(kStore).getAll();
    await finished(transaction);
    return (request.result as Backup[]).sort((a, b) => b.id - a.id);
  } finally {
    database.close();
  }
}

// "ZQ-614-read-20250102-030405.dat", as the window names its backups.
export function backupName(backup: Pick<Backup, 'kind' | 'date'>): string {
  const date = new Date(backup.date);
  const two = (value: number) => String(value).padStart(2, '0');
  const stamp =
    `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
    `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
  return `ZQ-614-${backup.kind}-${stamp}.dat`;
}
