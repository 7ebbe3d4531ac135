// The WebAssembly module against the native build: the same data files give
// the same image, the same cell and panel texts and the same file bytes.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';
import { loadModule, makeFixtures, shownJson, tempPath, zq614 } from './fixtures.mjs';

let module;
let files;

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

function opened(name) {
  const document = new module.Document();
  const changes = document.open(readFileSync(files[name]), `${name}.dat`);
  assert.ok(changes, `${name}.dat is accepted`);
  return document;
}

describe('the module shows a data file as zq614 show does', () => {
  // random-3.dat holds a frequency field whose digits read as a number too
  // large for a double: both show the upper band edge.
  for (const name of ['new', 'programmed', 'random-1', 'random-2', 'random-3']) {
    for (const language of ['en', 'zh']) {
      test(`${name}.dat in ${language}`, () => {
        const document = opened(name);
        const native = JSON.parse(zq614(['show', files[name], '--json', '--lang', language]).toString());
        assert.deepEqual(shownJson(document, language), native);
        document.delete();
      });
    }
  }
});

describe('the module writes the bytes the native build writes', () => {
  for (const name of ['new', 'programmed', 'random-1']) {
    test(`${name}.dat: the image as shown, saved`, () => {
      const document = opened(name);
      writeFileSync(tempPath(`${name}-shown.bin`), document.image());
      const native = zq614(['encode', tempPath(`${name}-shown.bin`), '-o', '-']);
      assert.deepEqual(Buffer.from(document.fileBytes()), native);
      document.delete();
    });
  }

  test('the CHIRP CSV export', () => {
    const document = opened('programmed');
    assert.equal(document.exportCsv(), zq614(['export-csv', files.programmed, '-o', '-']).toString());
    document.delete();
  });

  test('a CSV import with a row the radio cannot hold', () => {
    const csv = 'Location,Frequency,Duplex,Offset\n2,446.1,,0\n3,999,,0\n5,439.1234,,0\n';
    writeFileSync(tempPath('import.csv'), csv);
    zq614(['import-csv', tempPath('import.csv'), '--into', files.new, '-o', tempPath('imported.dat'), '--skip-invalid']);
    const native = new module.Document();
    native.open(readFileSync(tempPath('imported.dat')), 'imported.dat');

    const document = opened('new');
    document.readCsvRows(csv);
    // The rejected row and the adjusted one are put to the user first.
    assert.equal(document.rowsQuestion('import.csv', '', '', 'en').prompt, 'ask');
    assert.ok(!('error' in document.applyRows('en')));
    assert.deepEqual(shownJson(document, 'en'), shownJson(native, 'en'));
    document.delete();
    native.delete();
  });
});

test('a rejected file leaves the document as it was', () => {
  const document = opened('programmed');
  const before = document.image();
  const bytes = readFileSync(files.programmed);
  for (const bad of [bytes.subarray(0, bytes.length - 1), new Uint8Array([1, 2, 3]), new Uint8Array(0)])
    assert.equal(document.open(bad, 'bad.dat'), null);
  assert.deepEqual(document.image(), before);
  assert.equal(document.fileName(), 'programmed.dat');
  document.delete();
});

test('a verified read through the protocol and the virtual radio brings the radio memory', () => {
  const radioFile = opened('programmed');
  const radio = new module.VirtualRadio(radioFile.image());
  const transfer = new module.Transfer();
  // The timers fire at once and every request is answered in one piece.
  let actions = transfer.start('read', new module.Document().image(), true);
  const seen = [];
  let outcome;
  for (let steps = 0; !outcome && steps < 10000; ++steps) {
    const next = [];
    for (const action of actions) {
      seen.push(action.kind);
      if (action.kind === 'send') for (const reply of radio.feed(action.bytes)) next.push(...transfer.received(reply.bytes));
      else if (action.kind === 'armStep') next.push(...transfer.stepTimer());
      else if (action.kind === 'completed' || action.kind === 'failed') outcome = action;
    }
    actions = next;
  }
  assert.equal(outcome?.kind, 'completed');
  assert.equal(seen.filter((kind) => kind === 'verifying').length, 1);
  const document = new module.Document();
  document.takeRead(transfer.image());
  assert.deepEqual(shownJson(document, 'en'), shownJson(radioFile, 'en'));
  assert.equal(document.fileName(), 'ZQ-614.dat');
  [radioFile, radio, transfer, document].forEach((object) => object.delete());
});
