// File ▸ Compare with File and Transfer ▸ Compare with Radio: the differences
// dialog lists what the other side shows differently, row for row as
// `zq614 diff` finds it, and the document stays exactly as it was.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { before, test } from 'node:test';
import { imageOf, loadModule, makeFixtures, tempPath, zq614 } from './fixtures.mjs';
import { answer, messageText, openFile, pageUnderTest, pressChord, RadioLine, runTool } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

// `zq614 diff a b` as the dialog's rows: [data-channel, data-field, this
// document's side, the other side].
function nativeDifferences(a, b) {
  let printed;
  try {
    printed = zq614(['diff', a, b, '--json']);
  } catch (error) {
    printed = error.stdout; // exit status 1: they differ
  }
  const diff = JSON.parse(printed.toString());
  const side = (programmed) => (programmed ? 'programmed' : 'empty');
  return [
    ...diff.channels.map(({ ch, field, a, b }) => (field === 'programmed' ? [String(ch), field, side(a), side(b)] : [String(ch), field, a, b])),
    ...diff.settings.map(({ name, a, b }) => ['', name, String(a ?? ''), String(b ?? '')]),
    ...diff.message.map(({ line, a, b }) => ['', `message${line}`, a, b]),
  ];
}

// What the user sees of the document, and what File and Edit would do with it.
function documentState(page) {
  return page.evaluate(() => {
    const shown = window.zq614.document;
    return {
      title: document.title,
      rows: [...document.querySelectorAll('#Channelgrid tbody tr')].map((line) => line.textContent),
      image: Array.from(shown.image()),
      canUndo: shown.canUndo(),
      differsFromSaved: shown.differsFromSaved(),
      hasUnsavedEdits: shown.hasUnsavedEdits(),
    };
  });
}

async function compareWithFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), runTool(page, 'miFCompare')]);
  await chooser.accept([path]);
}

// The open differences dialog: its title, columns, rows, the sentence in
// place of the table, the note and the buttons.
async function differencesDialog(page) {
  await page.waitForSelector('dialog[open].differences-dialog');
  return page.$eval('dialog[open].differences-dialog', (dialog) => ({
    title: dialog.querySelector('.dialog-title').textContent,
    columns: [...dialog.querySelectorAll('thead th')].map((cell) => cell.textContent),
    rows: [...dialog.querySelectorAll('tbody tr')].map((line) => [line.dataset.channel, line.dataset.field, ...[...line.cells].slice(2).map((cell) => cell.textContent)]),
    firstRow: [...(dialog.querySelector('tbody tr')?.cells ?? [])].map((cell) => cell.textContent),
    same: dialog.querySelector('.no-differences')?.textContent,
    note: dialog.querySelector('.compared-as-shown').textContent,
    buttons: [...dialog.querySelectorAll('.dialog-buttons button')].map((button) => button.dataset.button),
    focused: document.activeElement?.dataset.button,
  }));
}

async function closed(page) {
  await page.waitForFunction(() => !document.querySelector('dialog.differences-dialog'));
}

const kNote = 'Compared as the channel grid, the optional features and the embedded message show them; bytes the program does not show are not compared.';

test('Compare with File lists every difference as zq614 diff finds it, or says there is none; the document stays as it was', async () => {
  const { page, context, errors } = await site.open();
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  await page.click('#cell-2-1');
  await page.keyboard.type('440.5');
  await page.keyboard.press('Enter');
  const before = await documentState(page);
  writeFileSync(tempPath('edited.bin'), Uint8Array.from(before.image));
  zq614(['encode', tempPath('edited.bin'), '-o', tempPath('edited.dat')]);

  await compareWithFile(page, files['random-1']);
  const shown = await differencesDialog(page);
  assert.equal(shown.title, 'Differences');
  assert.deepEqual(shown.columns, ['Channel or setting', 'Field', 'This document', 'random-1.dat']);
  assert.deepEqual(shown.rows, nativeDifferences(tempPath('edited.dat'), files['random-1']));
  assert.deepEqual(new Set(shown.rows.map(([channel, field]) => (channel ? field : field.startsWith('message') ? 'message' : 'setting'))), new Set(['rx', 'tx', 'dec', 'enc', 'power', 'wn', 'scan', 'bcl', 'programmed', 'setting', 'message']));
  assert.deepEqual(shown.firstRow, ['CH 1', 'Rx Freq', '446.00000', '400.00000']);
  assert.equal(shown.note, kNote);
  assert.deepEqual([shown.buttons, shown.focused], [['close'], 'close']);
  await page.keyboard.press('Escape');
  await closed(page);
  assert.deepEqual(await documentState(page), before);

  // The same programming as shown: a sentence instead of the table.
  await compareWithFile(page, tempPath('edited.dat'));
  const same = await differencesDialog(page);
  assert.deepEqual([same.same, same.columns, same.note], ['No differences: both hold the same programming as shown.', [], kNote]);
  await pressChord(page, 'Alt+l'); // C&lose
  await closed(page);
  assert.deepEqual(await documentState(page), before);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Compare with File refuses what Open refuses, with the same message, and changes nothing', async () => {
  const { page, context, errors } = await site.open();
  const before = await documentState(page);
  writeFileSync(tempPath('not-a-radio.dat'), 'SLQFEO but not compressed');
  writeFileSync(tempPath('empty.dat'), '');
  for (const path of [tempPath('not-a-radio.dat'), tempPath('empty.dat')]) {
    await compareWithFile(page, path);
    assert.equal(await messageText(page), 'Incorrect File Type.', basename(path));
    await answer(page, 'ok');
    assert.equal(await page.$('dialog.differences-dialog'), null);
    assert.deepEqual(await documentState(page), before, basename(path));
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('Compare with Radio reads through the clone dialog into a copy: a failed read shows nothing, a completed one the differences; nothing is kept', async () => {
  const line = new RadioLine(module, imageOf(module, files.programmed));
  const { page, context, errors } = await site.open({ line });
  const before = await documentState(page);

  line.setFaults('bad-block:5');
  await runTool(page, 'miTCompare');
  await page.waitForSelector('#frmClone[open] #cmdOK');
  await page.click('#cmdOK');
  assert.match(await messageText(page), /^The radio stopped answering during the transfer .+\n\nplease check all connections and communication port settings\.$/);
  await answer(page, 'cancel');
  await page.waitForFunction(() => !document.querySelector('#frmClone'));
  assert.equal(await page.$('dialog.differences-dialog'), null);
  assert.deepEqual(await documentState(page), before);

  await runTool(page, 'miTCompare');
  await page.waitForSelector('#frmClone[open] #cmdOK');
  await page.click('#cmdOK');
  assert.equal(await messageText(page), 'Reading Completed');
  await answer(page, 'ok');
  const shown = await differencesDialog(page);
  assert.equal(shown.columns[3], 'The radio');
  assert.deepEqual(shown.rows, nativeDifferences(files.new, files.programmed));
  await answer(page, 'close');
  assert.deepEqual(await documentState(page), before);

  await runTool(page, 'miFBackups');
  await page.waitForSelector('dialog[open].backups-dialog');
  assert.equal(await page.$eval('dialog[open].backups-dialog p', (note) => note.textContent), 'No backups yet: every completed read and write keeps one here.');
  assert.deepEqual(errors, []);
  await context.close();
});
