// The logs of Program Many Radios in the browser's storage, beside the
// backups (backups.ts opens the database): a record per run, its CSV text
// put again as each radio ends.
import { finished, openDatabase } from './backups';

const kStore = 'fleet-logs';

export interface FleetLogRecord {
  id?: number;
  name: string; // "zq614-fleet-20261218-140309.csv"
  date: string; // ISO 8601, when the run began
  text: string;
}

// Keeps the record (a new one the first time) and answers its id.
export async function keepFleetLog(record: FleetLogRecord): Promise<number> {
  const database = await openDatabase();
  try {
    const transaction = database.transaction(kStore, 'readwrite');
    // A new record has no id: the store gives it one.
    const { id, ...fields } = record;
    const request = transaction.objectStore(kStore).put(id === undefined ? fields : record);
    await finished(transaction);
    return request.result as number;
  } finally {
    database.close();
  }
}
