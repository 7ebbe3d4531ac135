// The questions before New and Open: New asks to clear all, Open asks to save
// the changes first; Cancel keeps the document, Yes saves before the file
// chooser opens, OK clears the channels.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { makeFixtures, workDir } from './fixtures.mjs';
import { answer, clickCell, downloaded, openFile, pageUnderTest, rows, runTool } from './page_driver.mjs';

let files;
const site = pageUnderTest();

before(() => {
  files = makeFixtures();
});

async function buttons(page) {
  await page.waitForSelector('dialog[open] .message-text');
  return page.$$eval('dialog[open] [data-button]', (found) => found.map((button) => button.dataset.button));
}

test('New asks to clear all and Open to save the changes; Cancel keeps the document, Yes saves first, OK clears', async () => {
  const downloads = mkdtempSync(join(workDir, 'save-first-'));
  const { page, context } = await site.open({ downloads });
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  const programmed = await rows(page);

  await runTool(page, 'miFNew');
  assert.deepEqual(await buttons(page), ['ok', 'cancel']);
  await answer(page, 'cancel');
  assert.deepEqual(await rows(page), programmed);

  await clickCell(page, 9, 1);
  await page.keyboard.type('446.5');
  await page.keyboard.press('Enter');
  await runTool(page, 'miFOpen');
  assert.deepEqual(await buttons(page), ['yes', 'no', 'cancel']);
  await answer(page, 'cancel');
  assert.equal((await rows(page))[8][0], '446.50000');

  const chooser = page.waitForFileChooser();
  await runTool(page, 'miFOpen');
  await answer(page, 'yes');
  assert.ok((await downloaded(join(downloads, 'programmed.dat'))).length > 0);
  await (await chooser).cancel();

  await runTool(page, 'miFNew');
  assert.deepEqual(await buttons(page), ['ok', 'cancel']);
  await answer(page, 'ok');
  assert.ok((await rows(page)).every((cells) => cells[0] === ''));
  await context.close();
});
