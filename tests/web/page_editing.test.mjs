// Editing on the page with the keyboard: undo and redo, the clipboard's
// rows, the context menu's row commands, the band of a typed frequency; a
// file dropped on the page; leaving it with unsaved changes.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { loadModule, makeFixtures, nativeRows, tempPath, workDir, zq614 } from './fixtures.mjs';
import { answer, clickCell, contextCommand, downloaded, dropFiles, messageText, openFile, pageUnderTest, pressChord, rows, runTool, selectedRows, selectRows, settingText } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

// A page showing the programmed fixture.
async function programmedPage(options) {
  const opened = await site.open(options);
  await openFile(opened.page, files.programmed);
  await opened.page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  return opened;
}

async function typeFrequency(page, channel, column, text) {
  await clickCell(page, channel, column);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

const kPriorityChannel = 10; // the Priority CH. list among the optional features

test('undo and redo take back a cell edit and a panel choice in turn', async () => {
  const { page, context } = await programmedPage();
  const programmed = nativeRows(files.programmed);
  await typeFrequency(page, 1, 1, '440.5');
  await page.select('#CboSetting1', '7'); // SQ Level
  await page.focus('#Channelgrid');
  const state = async () => [(await rows(page))[0][0], await settingText(page, 1)];
  assert.deepEqual(await state(), ['440.50000', '7']);
  await pressChord(page, 'Control+z');
  assert.deepEqual(await state(), ['440.50000', '3']);
  await runTool(page, 'miEUndo');
  assert.deepEqual(await state(), [programmed[0][0], '3']);
  await pressChord(page, 'Control+y');
  assert.deepEqual(await state(), ['440.50000', '3']);
  await runTool(page, 'miERedo');
  assert.deepEqual(await state(), ['440.50000', '7']);
  await context.close();
});

test('Copy gives the CHIRP rows zq614 exports for the channels; Paste puts them into others, by keys and by the menu', async () => {
  const { page, context, errors } = await programmedPage();
  await context.overridePermissions(new URL(site.server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(() => window.addEventListener('copy', (event) => (window.copiedText = event.clipboardData.getData('text/plain'))));

  // Channels 4 and 5 hold DCS tones, a split and both powers.
  await selectRows(page, 4, 5);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC', { commands: ['Copy'] });
  await page.keyboard.up('Control');
  const copied = await page.evaluate(() => window.copiedText);
  const only = new module.Document();
  only.open(readFileSync(files.programmed), 'only.dat');
  only.clearChannels([1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16], 'en');
  writeFileSync(tempPath('only-4-5.dat'), only.fileBytes());
  only.delete();
  assert.equal(copied, zq614(['export-csv', tempPath('only-4-5.dat'), '-o', '-']).toString().replaceAll(',', '\t'));

  const programmed = nativeRows(files.programmed);
  await selectRows(page, 12);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['Paste'] });
  await page.keyboard.up('Control');
  await page.waitForFunction(() => document.querySelector('#cell-13-1').textContent !== '');
  assert.deepEqual(await selectedRows(page), [12, 13]);
  // The menu's Paste reads the clipboard's text: the CHIRP rows alone.
  await selectRows(page, 14);
  await runTool(page, 'miEPaste');
  await page.waitForFunction(() => document.querySelector('#cell-15-1').textContent !== '');
  const shown = await rows(page);
  assert.deepEqual(shown.slice(11, 15), [programmed[3], programmed[4], programmed[3], programmed[4]]);
  assert.deepEqual(shown.slice(0, 11), programmed.slice(0, 11));
  assert.deepEqual(errors, []);
  await context.close();
});

test("the context menu's row commands with the keyboard alone; Priority CH. follows its channel", async () => {
  const { page, context } = await programmedPage();
  const programmed = nativeRows(files.programmed);
  await page.select('#CboSetting9', 'Fixed'); // Priority
  await page.select(`#CboSetting${kPriorityChannel}`, '4');

  await selectRows(page, 4);
  await contextCommand(page, 'Shift+F10', 'Move Down');
  let shown = await rows(page);
  assert.deepEqual(shown.slice(3, 5), [programmed[4], programmed[3]]);
  assert.equal(await settingText(page, kPriorityChannel), '5');
  assert.deepEqual(await selectedRows(page), [5]);
  await contextCommand(page, 'ContextMenu', 'Move Up');
  await pressChord(page, 'Alt+ArrowUp');
  shown = await rows(page);
  assert.deepEqual(shown.slice(2, 4), [programmed[3], programmed[2]]);
  assert.equal(await settingText(page, kPriorityChannel), '3');
  assert.deepEqual(await selectedRows(page), [3]);

  // Power for channels 1-3 at once, then 6 and 7 cleared.
  await selectRows(page, 1, 3);
  await contextCommand(page, 'ContextMenu', 'Set TX Power', 'Low');
  shown = await rows(page);
  assert.deepEqual(shown.slice(0, 3).map((row) => row[4]), ['Low', 'Low', 'Low']);
  await selectRows(page, 6, 7);
  await contextCommand(page, 'Shift+F10', 'Clear Channels');
  shown = await rows(page);
  assert.deepEqual(shown.slice(5, 8), [Array(8).fill(''), Array(8).fill(''), programmed[7]]);
  await context.close();
});

test('a typed frequency outside 400-470 MHz is warned about and made the nearest edge', async () => {
  const { page, context } = await programmedPage();
  const programmed = nativeRows(files.programmed);
  for (const [channel, column, typed, clamped] of [
    [1, 1, '471', '470.00000'],
    [2, 2, '399.99', '400.00000'],
    [3, 1, '4700', '470.00000'],
  ]) {
    await typeFrequency(page, channel, column, typed);
    assert.equal(await messageText(page), 'Frequency is out of range.', typed);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    const expected = [...programmed[channel - 1]];
    expected[column - 1] = clamped;
    assert.deepEqual((await rows(page))[channel - 1], expected, typed);
  }
  await context.close();
});

test('a dropped data file opens; anything else is refused and the document stays', async () => {
  const { page, context } = await site.open();
  const empty = await rows(page);
  writeFileSync(tempPath('channels.csv'), 'Location,Frequency\n1,446.1\n');
  for (const refused of [tempPath('channels.csv'), tempPath('random-1.bin')]) {
    await dropFiles(page, '#Channelgrid', [refused]);
    // The question about the document's changes may come first: No.
    await page.waitForSelector('dialog[open] .message-text');
    if (await page.$('dialog[open] [data-button="no"]')) await answer(page, 'no');
    assert.equal(await messageText(page), 'Incorrect File Type.', refused);
    await answer(page, 'ok');
    assert.deepEqual(await rows(page), empty);
    assert.match(await page.title(), /\[FileName: Untitled\.dat\]$/);
  }
  await dropFiles(page, '#Channelgrid', [files.programmed]);
  await page.waitForSelector('dialog[open] [data-button="no"]');
  await answer(page, 'no');
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  assert.deepEqual(await rows(page), nativeRows(files.programmed));
  await context.close();
});

test('leaving the page with unsaved changes asks, and right after a save does not', async () => {
  const downloads = mkdtempSync(join(workDir, 'leave-'));
  const { page, context } = await programmedPage({ downloads });
  const asked = [];
  page.on('dialog', (dialog) => {
    asked.push(dialog.type());
    void dialog.dismiss();
  });
  await typeFrequency(page, 9, 1, '446.5');
  await page.evaluate(() => setTimeout(() => location.reload()));
  for (let wait = 0; wait < 200 && !asked.length; ++wait) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.deepEqual(asked, ['beforeunload']);
  // Staying keeps the edit.
  assert.equal((await rows(page))[8][0], '446.50000');

  await runTool(page, 'miFSave');
  await downloaded(join(downloads, 'programmed.dat'));
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.deepEqual(asked, ['beforeunload']);
  assert.equal((await rows(page))[8][0], '');
  await context.close();
});
