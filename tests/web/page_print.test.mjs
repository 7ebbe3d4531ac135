// The channel sheet that File > Print puts into the page's print section: the
// caption and the date, the programmed channels as the grid shows them, the
// optional features as the panel shows them in two halves side by side, and
// the message lines with control characters as "?", in the page's language.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { test } from 'node:test';
import { makeFixtures, tempPath, zq614 } from './fixtures.mjs';
import { openFile, pageUnderTest, rows, runTool } from './page_driver.mjs';

const site = pageUnderTest();

// The programmed fixture with a first message line holding control
// characters and Latin-1 letters.
function messageFile(programmed) {
  zq614(['decode', programmed, '-o', tempPath('sheet.bin')]);
  const image = readFileSync(tempPath('sheet.bin'));
  Buffer.from('NET\x01CONTROL\xe9\x7f', 'latin1').copy(image, 0x300);
  writeFileSync(tempPath('sheet.bin'), image);
  zq614(['encode', tempPath('sheet.bin'), '-o', tempPath('sheet.dat')]);
  return tempPath('sheet.dat');
}

// Prints and reads the sheet back: its texts, and each table's rows as the
// cells' texts with header cells in brackets.
async function printedSheet(page) {
  await runTool(page, 'miFPrint');
  return page.$eval('#channel-sheet', (sheet) => ({
    texts: [...sheet.children].filter((element) => element.tagName !== 'TABLE').map((element) => `${element.tagName} ${element.textContent}`),
    tables: Object.fromEntries(
      [...sheet.querySelectorAll('table')].map((table) => [
        table.className,
        [...table.rows].map((row) => [...row.cells].map((cell) => (cell.tagName === 'TH' ? `[${cell.textContent}]` : cell.textContent))),
      ]),
    ),
  }));
}

// The panel's features: the lists' captions and chosen items in the lists'
// order, then the timers'.
async function panelFeatures(page) {
  return page.evaluate(() => {
    const ids = [...Array.from({ length: 12 }, (_, index) => `CboSetting${index}`), 'txtSetting0', 'txtSetting1'];
    return ids.map((id) => {
      const control = document.getElementById(id);
      const value = control.tagName === 'SELECT' ? (control.selectedOptions[0]?.text ?? '') : control.value;
      return [document.querySelector(`label[for="${id}"]`).textContent, value];
    });
  });
}

function today() {
  const now = new Date();
  const two = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

test('printing puts the channel sheet of the document into the print section, in the language', async () => {
  const files = makeFixtures();
  const { page, context, errors } = await site.open({ init: ['window.print = () => {}'] });
  await openFile(page, messageFile(files.programmed));
  await page.waitForFunction(() => document.title.endsWith('[FileName: sheet.dat]'));

  const english = await printedSheet(page);
  assert.deepEqual(english.texts, [
    'H1 ZQ-614[400 - 470 MHz][FileName: sheet.dat]',
    `P Printed: ${today()}`,
    'H2 Channel Information',
    'H2 Optional Features',
    'H2 Embedded Message',
  ]);
  const [headers, ...channels] = english.tables['sheet-channels'];
  assert.deepEqual(headers, ['[CH.]', '[Rx Freq]', '[Tx Freq]', '[Dec.]', '[Enc.]', '[TX Power]', '[W/N]', '[Scan Add]', '[BCL]']);
  const grid = (await rows(page)).map((cells, index) => [`[${index + 1}]`, ...cells]).filter((row) => row[1] !== '');
  assert.ok(grid.length > 1);
  assert.deepEqual(channels, grid);

  const panel = (await panelFeatures(page)).map(([caption, value]) => [`[${caption}]`, value]);
  assert.equal(panel.length, 14);
  assert.deepEqual(
    english.tables['sheet-features'],
    panel.slice(0, 7).map((left, index) => [...left, ...panel[7 + index]]),
  );
  assert.deepEqual(english.tables['sheet-message'], [
    ['[1]', 'NET?CONTROLé?'],
    ['[2]', ''],
  ]);

  await runTool(page, 'miLChinese');
  const chinese = await printedSheet(page);
  assert.equal(chinese.texts[1], `P 打印日期：${today()}`);
  assert.equal(chinese.tables['sheet-channels'][0][1], '[接收频率]');
  assert.deepEqual(chinese.tables['sheet-features'][5].slice(0, 1), ['[语音通知]']);

  await page.evaluate(() => window.zq614.document.clearChannels(Array.from({ length: 16 }, (_, index) => index + 1), 'zh'));
  await runTool(page, 'miLEnglish');
  const empty = await printedSheet(page);
  assert.equal(empty.texts[3], 'P No channel is programmed.');
  assert.equal(empty.tables['sheet-channels'], undefined);
  assert.deepEqual(errors, []);
  await context.close();
});
