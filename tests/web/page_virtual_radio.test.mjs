// The page's virtual radio on a first visit: it holds the sample programming
// of the window's demo radio until something is written to it, keeps what is
// written across visits, and takes the sample back from the port dialog.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { root } from './browser.mjs';
import { nativeRows } from './fixtures.mjs';
import { clickCell, pageUnderTest, rows, runTool, transfer } from './page_driver.mjs';

const kSample = join(root, 'src/sim/demo/demo-radio.dat');

const site = pageUnderTest();

// Leaves the page with its unsaved edits.
async function reload(page) {
  page.once('dialog', (dialog) => dialog.accept());
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
}

// Reads the virtual radio into a new document and answers the grid's rows.
async function readRadio(page) {
  assert.equal(await transfer(page, 'miTRead'), 'Reading Completed');
  return rows(page);
}

test('the first Read shows the sample channels; a write is kept across visits until the sample is put back', async () => {
  const { page, context, errors } = await site.open({ init: ['delete Navigator.prototype.serial'] });
  const sample = nativeRows(kSample);
  assert.equal(sample.filter((row) => row[0] !== '').length, 8);
  assert.deepEqual(await readRadio(page), sample);
  assert.deepEqual(
    await page.evaluate(() => window.zq614.document.messageLines()),
    ['ZQ-614 VIRTUAL RADIO', 'DEMO: CHANNELS 1-8'],
  );

  await clickCell(page, 9, 1);
  await page.keyboard.type('440.5');
  await page.keyboard.press('Enter');
  assert.equal(await transfer(page, 'miTWrite'), 'Writing Completed');
  await reload(page);
  const written = await readRadio(page);
  assert.equal(written[8][0], '440.50000');

  // The port dialog puts the sample back at once; OK or Cancel after it.
  await runTool(page, 'miSPort');
  await page.waitForSelector('dialog[open] #CmdSample');
  await page.click('dialog[open] #CmdSample');
  assert.equal(
    await page.$eval('dialog[open] #fraPort [role=status]', (note) => note.textContent),
    'The virtual radio holds the sample channels again; Transfer ▸ Read shows them.',
  );
  await page.keyboard.press('Escape');
  assert.deepEqual(await readRadio(page), sample);
  await reload(page);
  assert.deepEqual(await readRadio(page), sample, 'the write is forgotten');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a remembered memory that is damaged gives the sample', async () => {
  for (const value of ['not base64!', btoa('too short')]) {
    const init = ['delete Navigator.prototype.serial', `localStorage.setItem('zq614.virtualRadio', ${JSON.stringify(value)})`];
    const { page, context, errors } = await site.open({ init });
    assert.deepEqual(await readRadio(page), nativeRows(kSample), value);
    assert.deepEqual(errors, [], value);
    await context.close();
  }
});
