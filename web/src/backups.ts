// Backups of the radio's memory in the browser's storage (IndexedDB): every
// completed read and write keeps the data file of the image with its date,
// and a write shown first what the radio held before it.
// The module's policy names them and says which go, as in the window: those
// older than a year beyond the newest 50. A record this page did not write is
// skipped, not shown, and never removed.
import type { BackupKind, Zq614Module } from './module';

export interface Backup {
  id: number;
  kind: BackupKind;
  date: string; // ISO 8601
  file: Uint8Array; // the data file, as Save would write it
}

const kDatabase = 'zq614';
const kStore = 'backups';
// Version 2 added the fleet's logs (fleet_logs.ts) beside the backups.
const kVersion = 2;
const kStores = [kStore, 'fleet-logs'];

export function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, kVersion);
    request.onupgradeneeded = () => {
      for (const name of kStores)
        if (!request.result.objectStoreNames.contains(name)) request.result.createObjectStore(name, { keyPath: 'id', autoIncrement: true });
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export function finished(transaction: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    // A failed request's error reaches the transaction first; a failed
    // commit (a full quota) only aborts it.
    transaction.onerror = (event) => reject((event.target as IDBRequest).error ?? transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

// The local clock's [year, month, day, hour, minute, second] of a date.
function clockOf(date: Date): number[] {
  return [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(), date.getMinutes(), date.getSeconds()];
}

// Oldest first: by the time made, then in the order kept.
function byAge(a: Backup, b: Backup): number {
  return Date.parse(a.date) - Date.parse(b.date) || a.id - b.id;
}

// Keeps a backup and removes those the policy drops.
export async function keepBackup(policy: Pick<Zq614Module, 'backupsToDrop'>, kind: Backup['kind'], file: Uint8Array, date = new Date()): Promise<void> {
  const database = await openDatabase();
  try {
    const transaction = database.transaction(kStore, 'readwrite');
    const store = transaction.objectStore(kStore);
    store.add({ kind, date: date.toISOString(), file });
    const records = store.getAll();
    records.onsuccess = () => {
      const backups = (records.result as unknown[]).filter(isBackup).sort(byAge);
      const dropped = policy.backupsToDrop(
        backups.map((backup) => clockOf(new Date(backup.date))),
        clockOf(date),
      );
      for (const index of dropped) store.delete(backups[index].id);
    };
    await finished(transaction);
  } finally {
    database.close();
  }
}

function isBackup(record: unknown): record is Backup {
  if (typeof record !== 'object' || record === null) return false;
  const { id, kind, date, file } = record as Record<string, unknown>;
  return (
    Number.isSafeInteger(id) &&
    (kind === 'read' || kind === 'write' || kind === 'before-write') &&
    typeof date === 'string' &&
    Number.isFinite(Date.parse(date)) &&
    file instanceof Uint8Array
  );
}

export interface StoredBackups {
  backups: Backup[]; // newest first
  skipped: number; // records that are no backup of this page
}

export async function listBackups(): Promise<StoredBackups> {
  const database = await openDatabase();
  try {
    const transaction = database.transaction(kStore, 'readonly');
    const request = transaction.objectStore(kStore).getAll();
    await finished(transaction);
    const records = request.result as unknown[];
    const backups = records.filter(isBackup).sort((a, b) => b.id - a.id);
    return { backups, skipped: records.length - backups.length };
  } finally {
    database.close();
  }
}

// Why the backups could not be kept or read.
export type BackupProblem =
  | { kind: 'full' } // the site's storage quota is used up
  | { kind: 'blocked' } // the browser keeps no data for the site
  | { kind: 'newer' } // a newer version of the page changed the database
  | { kind: 'damaged' } // the database lacks the store of the backups
  | { kind: 'other'; detail: string };

// With site data blocked the browser refuses the database with an error of
// no particular name, so the caller says whether it knows storage blocked.
export function backupProblem(error: unknown, storageBlocked: boolean): BackupProblem {
  const name = error instanceof DOMException || error instanceof Error ? error.name : '';
  if (name === 'QuotaExceededError') return { kind: 'full' };
  if (storageBlocked || name === 'SecurityError') return { kind: 'blocked' };
  if (name === 'VersionError') return { kind: 'newer' };
  if (name === 'NotFoundError') return { kind: 'damaged' };
  const message = error instanceof Error ? error.message : String(error ?? '');
  return { kind: 'other', detail: [name, message].filter(Boolean).join(': ') || 'UnknownError' };
}

// "ZQ-614-read-20250102-030405.dat", as the window names its backups.
export function backupName(policy: Pick<Zq614Module, 'backupName'>, backup: Pick<Backup, 'kind' | 'date'>): string {
  return policy.backupName(backup.kind, clockOf(new Date(backup.date)));
}
