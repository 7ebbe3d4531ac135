// The page's store of backups when it holds what the page did not write, was
// changed by a newer page, is damaged, or is full.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageUnderTest, runTool, transfer } from './page_driver.mjs';

const site = pageUnderTest();

// Opens the page's database at `version`; `store` says whether an upgrade
// makes the store of backups, `records` go into it.
function prepareDatabase(page, { version = 1, store = true, records = [] }) {
  return page.evaluate(
    (version, store, records) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('zq614', version);
        request.onupgradeneeded = () => {
          if (store) request.result.createObjectStore('backups', { keyPath: 'id', autoIncrement: true });
        };
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          if (!records.length) return resolve(request.result.close());
          const transaction = request.result.transaction('backups', 'readwrite');
          for (const record of records) {
            // JSON cannot carry a BigInt or bytes: "bigint:N" and arrays stand for them.
            const date = typeof record.date === 'string' && record.date.startsWith('bigint:') ? BigInt(record.date.slice(7)) : record.date;
            transaction.objectStore('backups').add({ ...record, date, file: Uint8Array.from(record.file) });
          }
          transaction.oncomplete = () => resolve(request.result.close());
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    version,
    store,
    records,
  );
}

async function backupsDialog(page) {
  await runTool(page, 'miFBackups');
  await page.waitForSelector('dialog[open].backups-dialog');
  const shown = await page.$eval('dialog[open].backups-dialog', (dialog) => ({
    notes: [...dialog.querySelectorAll('.dialog-body > p')].map((note) => note.textContent),
    names: [...dialog.querySelectorAll('.backup-list tbody tr')].map((line) => line.cells[2].textContent),
  }));
  await page.keyboard.press('Escape');
  return shown;
}

test('records that are no backup are left out and counted; the good ones are listed', async () => {
  const { page, context, errors } = await site.open();
  const file = [1, 2, 3];
  await prepareDatabase(page, {
    records: [
      { kind: 'read', date: '2025-01-02T03:04:05.000Z', file },
      { kind: 'write', date: 'bigint:1735787045000', file },
      { kind: 'write', date: 'yesterday', file },
      { kind: 'write', date: 1735787045000, file },
      { kind: 'erase', date: '2025-01-02T03:04:05.000Z', file },
      { kind: 'write', date: '2025-02-03T04:05:06.000Z', file },
    ],
  });
  const shown = await backupsDialog(page);
  assert.deepEqual(shown.notes, ['This browser keeps the backups of the last year, and the newest 50 for longer.', 'Damaged backups, not shown: 4.']);
  assert.deepEqual(
    shown.names.map((name) => name.replace(/\d{8}-\d{6}/, 'STAMP')),
    ['ZQ-614-write-STAMP.dat', 'ZQ-614-read-STAMP.dat'],
  );
  assert.deepEqual(errors, []);
  await context.close();
});

test('a database the page cannot read is named as such when the Backups dialog opens', async () => {
  const cases = [
    [{ version: 3 }, 'a newer version of this page has changed how they are stored — reload the page to get that version'],
    [{ version: 2, store: false }, "the browser's database of this site is damaged — clearing this site's data in the browser's settings repairs it, and removes the backups"],
  ];
  for (const [database, reason] of cases) {
    const { page, context, errors } = await site.open();
    await prepareDatabase(page, database);
    const shown = await backupsDialog(page);
    assert.deepEqual(shown, { notes: [`The backups kept in this browser could not be read: ${reason}.`], names: [] });
    assert.equal(await page.$eval('#msBarPanel2', (panel) => panel.textContent), '', 'no transfer is spoken of');
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('with the storage full a transfer completes and says why its backup was not kept', async () => {
  const { page, context, errors } = await site.open({ init: ['delete Navigator.prototype.serial'] });
  const session = await page.createCDPSession();
  await session.send('Storage.overrideQuotaForOrigin', { origin: new URL(site.server.url).origin, quotaSize: 1 });
  assert.equal(await transfer(page, 'miTRead'), 'Reading Completed');
  await page.waitForFunction(() => document.querySelector('#msBarPanel2').textContent !== '');
  assert.equal(
    await page.$eval('#msBarPanel2', (panel) => panel.textContent),
    "Automatic backup problem (the transfer itself is complete): the browser's storage for this site is full — free space by clearing other sites' data, or this site's (which removes its backups)",
  );
  assert.deepEqual(errors, []);
  await context.close();
});
