// What the page says where it once said nothing or the wrong thing: an empty
// data file, a download written, a paste too large to be channel rows, and a
// clipboard the browser does not let the page read.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { loadModule, makeFixtures, nativeRows, tempPath, workDir } from './fixtures.mjs';
import { answer, downloaded, messageText, openFile, pageUnderTest, rows, runTool, selectRows } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

const status = (page) => page.$eval('#msBarPanel2', (panel) => panel.textContent);

test('an empty data file is refused as the command line refuses it, and the document stays', async () => {
  const { page, context } = await site.open();
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  writeFileSync(tempPath('empty.dat'), '');
  await openFile(page, tempPath('empty.dat'));
  assert.equal(await messageText(page), 'Incorrect File Type.');
  await answer(page, 'ok');
  assert.match(await page.title(), /\[FileName: programmed\.dat\]$/);
  assert.deepEqual(await rows(page), nativeRows(files.programmed));
  await context.close();
});

test('Save and Export CSV as downloads say in the status line what they wrote', async () => {
  const downloads = mkdtempSync(join(workDir, 'messages-'));
  const { page, context } = await site.open({ downloads });
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));

  await runTool(page, 'miFSave');
  assert.equal(await status(page), 'Saved as programmed.dat in your downloads');
  await downloaded(join(downloads, 'programmed.dat'));
  assert.deepEqual(nativeRows(join(downloads, 'programmed.dat')), nativeRows(files.programmed));

  await runTool(page, 'miLChinese');
  await runTool(page, 'miFExportCsv');
  const programmed = nativeRows(files.programmed).filter((row) => row[0] !== '').length;
  await page.waitForFunction(() => document.querySelector('#msBarPanel2').textContent.startsWith('已将'));
  assert.equal(await status(page), `已将已编程的信道（${programmed} 个）导出到 下载内容中的 programmed.csv`);
  assert.match((await downloaded(join(downloads, 'programmed.csv'))).toString(), /^Location,Name,Frequency/);
  await context.close();
});

// Pastes as Ctrl+V does: a paste event carrying `text`.
function pasteText(page, text) {
  return page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

test('a paste larger than a CSV file may be is refused before it is read; one at the limit is read', async () => {
  const { maxFileSize } = module.profile();
  const { page, context, errors } = await site.open();
  await selectRows(page, 1);
  // Half as many characters as the limit has bytes, but each takes two in UTF-8.
  const row = 'Location,Frequency,Duplex,Offset\n1,446.1,,0\n';
  for (const text of ['x'.repeat(maxFileSize + 1), row + 'é'.repeat((maxFileSize - row.length) / 2 + 1)]) {
    await pasteText(page, text);
    assert.equal(await messageText(page), 'The clipboard holds more than 1 MiB, so it holds no channel rows; nothing was pasted.');
    await answer(page, 'ok');
  }
  assert.equal(await page.evaluate(() => window.zq614.document.canUndo()), false);

  await pasteText(page, row + '\n'.repeat(maxFileSize - row.length));
  await page.waitForFunction(() => document.querySelector('#cell-1-1').textContent === '446.10000');
  assert.deepEqual(errors, []);
  await context.close();
});

test('Edit > Paste without clipboard access says so and how to paste', async () => {
  const { page, context } = await site.open();
  await context.overridePermissions(new URL(site.server.url).origin, []);
  await runTool(page, 'miEPaste');
  assert.equal(
    await messageText(page),
    "The browser did not let this page read the clipboard, so nothing was pasted. Press Ctrl+V (⌘V on a Mac) to paste, or allow clipboard access for this site in the browser's settings.",
  );
  await answer(page, 'ok');
  await context.close();
});
