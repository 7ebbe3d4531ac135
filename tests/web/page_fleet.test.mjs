// Program Many Radios on the page: every chosen cable at once, each radio
// read, compared and written only when it differs, with its own bytes kept;
// a row per radio and a log line per radio; a silent radio fails with the
// diagnosis once its time is up.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { imageOf, loadModule, makeFixtures, workDir } from './fixtures.mjs';
import { downloaded, openFile, pageUnderTest, RadioLine } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

// A radio holding another programming, with a byte of channel 1's record
// that the program does not interpret.
const kOwnByte = 16 + 14;
function otherRadio() {
  const document = new module.Document();
  document.enterFrequency(1, 0, '439', 'en');
  document.enterFrequency(2, 0, '440', 'en');
  const image = document.image();
  document.delete();
  image[kOwnByte] = 0x5a;
  return image;
}

function channelRows(image) {
  const document = new module.Document();
  document.takeRead(image);
  const rows = Array.from({ length: 16 }, (_, index) => document.rowTexts(index + 1, 'en'));
  document.delete();
  return rows;
}

// A line where nothing answers.
function silentLine() {
  const line = { opens: [], refuseOpen: '', fed: 0 };
  line.radio = {
    feed: () => {
      ++line.fed;
      return [];
    },
  };
  return line;
}

// Opens Program Many Radios on the page with `lines` behind its cables, all
// allowed already, and runs one round.
async function runRound(lines, downloads) {
  const opened = await site.open({ lines, downloads, init: [`window.zq614FakePortCount = ${lines.length}; window.zq614FakePortAllowed = true;`] });
  const { page } = opened;
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  await page.click('#MainBar [data-tool="mnuTransfer"]');
  await page.click('.popup-menu [data-tool="miTFleet"]');
  await page.waitForSelector('#frmFleet[open] [data-button="start"]:not([disabled])');
  assert.equal(await page.$$eval('#frmFleet input[data-port]', (inputs) => inputs.filter((input) => input.checked).length), lines.length);
  await page.click('#frmFleet [data-button="start"]');
  await page.waitForSelector('#frmFleet [data-button="nextRound"]:not([disabled])', { timeout: 20000 });
  const rows = await page.$$eval('#frmFleet .fleet-units tbody tr', (lines) =>
    lines.map((line) => ({ ...line.dataset, cells: [...line.cells].map((cell) => cell.textContent) })),
  );
  return { ...opened, rows };
}

test('a radio holding the programming is the same, one that differs is written onto its own memory, and the log has a line for each', async () => {
  const programmed = imageOf(module, files.programmed);
  const same = new RadioLine(module, programmed);
  const other = new RadioLine(module, otherRadio());
  const downloads = mkdtempSync(join(workDir, 'fleet-'));
  const { page, context, errors, rows } = await runRound([same, other], downloads);

  assert.deepEqual(rows.map(({ unit, port, result }) => ({ port, result, unit: unit !== undefined })).sort((a, b) => a.port - b.port), [
    { port: '1', result: 'same', unit: true },
    { port: '2', result: 'written', unit: true },
  ]);
  assert.deepEqual(rows.map((row) => row.unit).sort(), ['1', '2']);
  const written = rows.find((row) => row.port === '2');
  assert.equal(written.cells[1], '2: WCH CH340 (1a86:7523)');
  assert.equal(written.cells[3], 'written');
  assert.ok(Number(written.cells[4]) > 0, 'the changes are counted');
  assert.deepEqual(channelRows(other.memory()), channelRows(programmed), "the radio's channels are the document's");
  assert.equal(other.memory()[kOwnByte], 0x5a, "the byte the program does not interpret stays the radio's own");

  await page.click('#frmFleet [data-button="downloadLog"]');
  const finished = () => readdirSync(downloads).filter((file) => !file.endsWith('.crdownload'));
  for (let wait = 0; wait < 100 && !finished().length; ++wait) await new Promise((resolve) => setTimeout(resolve, 50));
  const [name] = finished();
  assert.match(name, /^zq614-fleet-\d{8}-\d{6}\.csv$/);
  const log = (await downloaded(join(downloads, name))).toString().trim().split('\n');
  assert.equal(log[0], 'time,port,unit,identity,result,changes,verified,seconds,backup,detail');
  assert.equal(log.length, 3);
  for (const row of rows) {
    const line = log.find((text) => text.split(',')[2] === row.unit);
    assert.ok(line, `a log line for unit ${row.unit}`);
    const fields = line.split(',');
    assert.equal(fields[1], `${row.port}: WCH CH340 (1a86:7523)`);
    assert.equal(fields[4], row.result);
    assert.match(fields[8], /^ZQ-614-read-\d{8}-\d{6}\.dat$/, 'the radio as read is kept among the backups');
  }
  assert.equal(log.find((text) => text.split(',')[4] === 'written').split(',')[6], 'yes', 'the write was verified');
  const kept = await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open('zq614');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const logs = request.result.transaction('fleet-logs').objectStore('fleet-logs').getAll();
          logs.onsuccess = () => resolve(logs.result.map(({ name, text }) => ({ name, text })));
        };
      }),
  );
  assert.deepEqual(kept, [{ name, text: `${log.join('\n')}\n` }], 'the browser keeps the log beside the backups');

  await page.click('#frmFleet [data-button="finish"]');
  await page.waitForSelector('dialog[open].message-box');
  assert.match(await page.$eval('dialog[open].message-box .message-text', (text) => text.textContent), /^1 written, 1 same, 0 failed in /);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a silent radio fails with the diagnosis after its attempts', async () => {
  const silent = silentLine();
  const { context, errors, rows } = await runRound([silent]);
  assert.equal(rows.length, 1);
  assert.equal(rows[0].result, 'failed');
  assert.match(rows[0].cells[6], /^The radio does not answer on port 1: WCH CH340 \(1a86:7523\)\./);
  assert.ok(Number(rows[0].cells[5]) >= 4, 'it was given about 5 s');
  assert.ok(silent.fed > 1, 'the handshake was tried again');
  assert.deepEqual(errors, []);
  await context.close();
});
