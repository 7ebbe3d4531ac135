// The page's Embedded Message dialog opened and closed on a message that its
// line boxes cannot show as stored: CR, LF and NUL in a line, and bytes behind
// an early end mark. Unedited lines keep every byte and the document stays
// unchanged; an edited line is stored packed and the other keeps its bytes.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { test } from 'node:test';
import { tempPath, zq614 } from './fixtures.mjs';
import { openFile, pageUnderTest, runTool } from './page_driver.mjs';

const kMessageAddress = 0x300;

const site = pageUnderTest();

// 32 bytes of 0xFF with `text` (Latin-1) at each offset.
function line(parts) {
  const bytes = Buffer.alloc(32, 0xff);
  for (const [offset, text] of parts) bytes.write(text, offset, 'latin1');
  return bytes;
}

const kMessage = Buffer.concat([
  line([
    [0, 'A\0B\r\n\xffjunk'],
    [16, 'CD\nE'],
  ]),
  line([[16, 'second half only']]),
]);

// A new document's data file with kMessage in it.
function messageFile() {
  zq614(['new', '-o', tempPath('message-new.dat')]);
  zq614(['decode', tempPath('message-new.dat'), '-o', tempPath('message.bin')]);
  const image = readFileSync(tempPath('message.bin'));
  kMessage.copy(image, kMessageAddress);
  writeFileSync(tempPath('message.bin'), image);
  zq614(['encode', tempPath('message.bin'), '-o', tempPath('message.dat')]);
  return tempPath('message.dat');
}

const storedMessage = (page) =>
  page.evaluate(
    (address) => Array.from(window.zq614.document.image().subarray(address, address + 64)),
    kMessageAddress,
  );

// Opens the dialog, moves from line 1 to line 2 (which stores line 1),
// types `edit` over line 2 unless it is empty, and closes with Close.
async function runMessageDialog(page, edit = '') {
  await runTool(page, 'mipMessage');
  await page.waitForSelector('dialog[open] #txtMsg0:focus');
  await page.keyboard.press('Tab');
  await page.waitForSelector('dialog[open] #txtMsg1:focus');
  if (edit) {
    await page.$eval('#txtMsg1', (box) => box.select());
    await page.keyboard.type(edit);
  }
  await page.click('dialog[open] #CmdClose');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

test('closing the message dialog without an edit keeps every byte and leaves the document unchanged', async () => {
  const { page, context, errors } = await site.open();
  await openFile(page, messageFile());
  await page.waitForFunction(() => document.title.endsWith('[FileName: message.dat]'));
  assert.deepEqual(await storedMessage(page), Array.from(kMessage));

  await runMessageDialog(page);
  assert.deepEqual(await storedMessage(page), Array.from(kMessage));
  assert.equal(await page.evaluate(() => window.zq614.document.hasUnsavedEdits()), false);

  await runMessageDialog(page, 'NEW');
  const edited = Buffer.concat([kMessage.subarray(0, 32), line([[0, 'NEW']])]);
  assert.deepEqual(await storedMessage(page), Array.from(edited));
  assert.equal(await page.evaluate(() => window.zq614.document.hasUnsavedEdits()), true);
  assert.deepEqual(errors, []);
  await context.close();
});
