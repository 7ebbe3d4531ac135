// The page's backups in IndexedDB after completed transfers, their dialog,
// and a browser without Web Serial, where the virtual radio still reads.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { clonedRanges, imageOf, loadModule, makeFixtures, nativeRows, tempPath, workDir, zq614 } from './fixtures.mjs';
import { answer, clickCell, downloaded, messageText, pageUnderTest, RadioLine, rows, runTool, transfer } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

// The backups as the page stored them, oldest first.
function storedBackups(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('zq614');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const all = request.result.transaction('backups').objectStore('backups').getAll();
          all.onsuccess = () => {
            request.result.close();
            resolve(all.result.map((backup) => ({ ...backup, file: Array.from(backup.file) })).sort((a, b) => a.id - b.id));
          };
        };
      }),
  );
}

// Adds `count` backups of `file` to the page's store, as transfers would,
// a second apart from `daysAgo` days ago on.
function seedBackups(page, count, file, daysAgo) {
  return page.evaluate(
    (count, file, daysAgo) =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('zq614');
        request.onsuccess = () => {
          const transaction = request.result.transaction('backups', 'readwrite');
          for (let index = 0; index < count; ++index) {
            const date = new Date(Date.now() - daysAgo * 86_400_000 + index * 1000).toISOString();
            transaction.objectStore('backups').add({ kind: 'write', date, file: Uint8Array.from(file) });
          }
          transaction.oncomplete = () => resolve(request.result.close());
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    count,
    file,
    daysAgo,
  );
}

// Runs a transfer to its end and waits for its backup to be kept.
async function transferKept(page, tool) {
  await page.$eval('#msBarPanel2', (status) => (status.textContent = ''));
  await transfer(page, tool);
  await page.waitForFunction(() => document.querySelector('#msBarPanel2').textContent !== '');
  return page.$eval('#msBarPanel2', (status) => status.textContent);
}

async function backupRows(page) {
  await page.waitForSelector('dialog[open].backups-dialog');
  return page.$$eval('dialog[open] .backup-list tbody tr', (lines) => lines.map((line) => [...line.cells].slice(0, 3).map((cell) => cell.textContent)));
}

// The local time a backup's name carries: "ZQ-614-read-20250102-030405.dat".
function nameTime(name) {
  const [, y, mo, d, h, mi, s] = /-(\d{4})(\d\d)(\d\d)-(\d\d)(\d\d)(\d\d)\.dat$/.exec(name).map(Number);
  return new Date(y, mo - 1, d, h, mi, s).getTime();
}

test('every completed read and write keeps a backup; the dialog lists, downloads and opens them; a year of them stays, and the newest 50 for longer', async () => {
  const line = new RadioLine(module, imageOf(module, files.programmed));
  const downloads = mkdtempSync(join(workDir, 'backups-'));
  const { page, context, errors } = await site.open({ line, downloads });
  await runTool(page, 'miTVerify'); // one pass each is enough here
  await runTool(page, 'miTPreview'); // writes go straight to the radio; the write shown first is below

  // A read that fails keeps nothing.
  line.setFaults('no-handshake');
  await transfer(page, 'miTRead', { untilMessage: true });
  await answer(page, 'cancel');
  await page.waitForFunction(() => !document.querySelector('#frmClone'));

  assert.match(await transferKept(page, 'miTRead'), /^Backup saved: ZQ-614-read-\d{8}-\d{6}\.dat$/);
  await clickCell(page, 1, 1);
  await page.keyboard.type('440.5');
  await page.keyboard.press('Enter');
  assert.match(await transferKept(page, 'miTWrite'), /^Backup saved: ZQ-614-write-/);
  const [read, written, ...others] = await storedBackups(page);
  assert.deepEqual([read.kind, written?.kind, others.length], ['read', 'write', 0]);
  writeFileSync(tempPath('backup-read.dat'), Uint8Array.from(read.file));
  writeFileSync(tempPath('backup-write.dat'), Uint8Array.from(written.file));
  assert.deepEqual(nativeRows(tempPath('backup-read.dat')), nativeRows(files.programmed));
  const edited = nativeRows(files.programmed);
  edited[0][0] = '440.50000';
  assert.deepEqual(nativeRows(tempPath('backup-write.dat')), edited);

  // Newest first, each with its date, what it was and its name.
  await runTool(page, 'miFBackups');
  const listed = await backupRows(page);
  assert.deepEqual(
    listed.map(([, kind, name]) => [kind, name.replace(/\d{8}-\d{6}/, 'STAMP')]),
    [
      ['written to the radio', 'ZQ-614-write-STAMP.dat'],
      ['read from the radio', 'ZQ-614-read-STAMP.dat'],
    ],
  );
  for (const [date, , name] of listed) {
    assert.equal(new Date(date).getTime(), nameTime(name), `${date} is the time of ${name}`);
    assert.ok(Math.abs(nameTime(name) - Date.now()) < 60_000, `${name} is of now`);
  }
  const readName = listed[1][2];
  await page.click(`dialog[open] button[aria-label="Download ${readName}"]`);
  assert.deepEqual(await downloaded(join(downloads, readName)), Buffer.from(read.file));
  assert.deepEqual(clonedRanges(zq614(['decode', join(downloads, readName), '-o', '-'])), clonedRanges(imageOf(module, files.programmed)));

  // Opening it asks about the unsaved edit first, then shows it.
  await page.click(`dialog[open] button[aria-label="Open ${readName}"]`);
  await answer(page, 'no');
  await page.waitForFunction((name) => document.title.endsWith(`[FileName: ${name}]`), {}, readName);
  assert.deepEqual(await rows(page), nativeRows(files.programmed));

  // Backups older than a year go once 50 newer ones are kept: first the
  // oldest, then every one of them.
  await seedBackups(page, 48, read.file, 800);
  await transferKept(page, 'miTRead');
  const kept = await storedBackups(page);
  assert.equal(kept.length, 50);
  assert.deepEqual([kept[0].id, kept[1].id, kept[2].id], [read.id, written.id, written.id + 2], 'the oldest went');
  assert.equal(kept[49].kind, 'read');
  await seedBackups(page, 55, read.file, 180);
  await transferKept(page, 'miTRead');
  const year = await storedBackups(page);
  assert.equal(year.length, 2 + 1 + 55 + 1, 'every backup of the last year stays');
  assert.ok(year.every((backup) => Date.now() - Date.parse(backup.date) < 365 * 86_400_000));
  await runTool(page, 'miFBackups');
  const all = await backupRows(page);
  assert.equal(all.length, 59);
  assert.match(all[0][2], /^ZQ-614-read-/);
  await page.keyboard.press('Escape');
  assert.deepEqual(errors, []);
  await context.close();
});

test('without Web Serial the banner names the browsers that can, and the virtual radio reads', async () => {
  const image = Buffer.from(imageOf(module, files.programmed)).toString('base64');
  const { page, context, errors } = await site.open({
    init: [`delete Navigator.prototype.serial; localStorage.setItem('zq614.virtualRadio', '${image}');`],
  });
  assert.equal(await page.evaluate(() => 'serial' in navigator), false);
  const banner = await page.$eval('#no-serial', (note) => ({ shown: note.checkVisibility(), text: note.textContent }));
  assert.ok(banner.shown);
  assert.match(banner.text, /^This browser gives this page no serial ports, .*Chrome, Edge and Opera on /);
  assert.equal(await page.$eval('#msBarPanel1', (status) => status.textContent), 'Port: virtual radio');

  // The cable cannot be chosen here.
  await runTool(page, 'miSPort');
  assert.deepEqual(await page.$$eval('dialog[open] input[name=port]', (options) => options.map((option) => [option.value, option.disabled, option.checked])), [
    ['cable', true, false],
    ['virtual', false, true],
  ]);
  await page.keyboard.press('Escape');

  assert.equal(await transfer(page, 'miTRead'), 'Reading Completed');
  assert.deepEqual(await rows(page), nativeRows(files.programmed));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a write shown first keeps what the radio held, shows the changes and writes only on Write', async () => {
  const held = imageOf(module, files.programmed);
  const line = new RadioLine(module, held);
  const { page, context, errors } = await site.open({ line });
  await runTool(page, 'miTVerify'); // one pass each is enough here
  await transfer(page, 'miTRead');
  await clickCell(page, 1, 1);
  await page.keyboard.type('440.5');
  await page.keyboard.press('Enter');
  const radioRx = nativeRows(files.programmed)[0][0];

  // The changes, then Cancel: nothing is written, and the page says so.
  const showChanges = async () => {
    await runTool(page, 'miTWrite');
    await page.waitForSelector('#frmClone[open] #cmdOK');
    await page.click('#cmdOK');
    await page.waitForSelector('dialog[open] [data-button="write"]');
  };
  await showChanges();
  const shown = await page.$$eval('dialog[open] .difference-list tbody tr', (lines) =>
    lines.map((line) => [line.dataset.channel, line.dataset.field, ...[...line.cells].map((cell) => cell.textContent)]),
  );
  assert.deepEqual(shown, [['1', 'rx', 'CH 1', 'Rx Freq', '440.50000', radioRx]]);
  await answer(page, 'cancel');
  assert.equal(await messageText(page), 'Nothing was written to the radio.');
  await answer(page, 'ok');
  await page.waitForFunction(() => !document.querySelector('#frmClone'));
  assert.deepEqual(clonedRanges(line.memory()), clonedRanges(held));

  // Write: the radio takes the document; each write shown first kept what
  // the radio held before it.
  await transfer(page, 'miTWrite');
  assert.notDeepEqual(clonedRanges(line.memory()), clonedRanges(held));
  const kept = await storedBackups(page);
  assert.deepEqual(
    kept.map((backup) => backup.kind),
    ['read', 'before-write', 'before-write', 'write'],
  );
  writeFileSync(tempPath('backup-before-write.dat'), Uint8Array.from(kept[1].file));
  assert.deepEqual(nativeRows(tempPath('backup-before-write.dat')), nativeRows(files.programmed));

  // The radio now holds the programming: the page says so, and Cancel is
  // the default.
  await showChanges();
  assert.equal(await page.$eval('dialog[open] .no-differences', (note) => note.textContent), 'The radio already holds this programming.');
  assert.equal(await page.$eval('dialog[open] [data-button="write"]', (button) => button.textContent.replace('&', '')), 'Write anyway');
  await page.keyboard.press('Enter');
  assert.equal(await messageText(page), 'Nothing was written to the radio.');
  await answer(page, 'ok');
  assert.deepEqual(errors, []);
  await context.close();
});
