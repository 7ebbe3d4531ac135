// The grid marks the cells changed since the document was created, opened,
// read, saved or written: a tint, and what the cell showed in its title.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { loadModule } from './fixtures.mjs';
import { clickCell, downloaded, menuChecked, pageUnderTest, RadioLine, runTool, transfer } from './page_driver.mjs';

let module;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
});

// The marked cells as [id, title].
const marks = (page) => page.$$eval('#Channelgrid td.changed', (cells) => cells.map((cell) => [cell.id, cell.title]));

// Types a receive frequency in megahertz with two decimals ("440.50").
async function typeFrequency(page, channel, text) {
  await clickCell(page, channel, 1);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await page.waitForFunction((id, shown) => document.querySelector(id).textContent === shown, {}, `#cell-${channel}-1`, `${text}000`);
}

test('an edit marks its cells with what they showed until Save or a write, and undo brings the marks back', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'zq614-marks-'));
  const line = new RadioLine(module, new module.Document().image());
  const { page, context, errors } = await site.open({ line, downloads });
  assert.deepEqual(await marks(page), []);

  await typeFrequency(page, 3, '440.50');
  const programmed = await marks(page);
  assert.deepEqual(
    programmed.map(([id]) => id),
    [1, 2, 3, 4, 5, 6, 7, 8].map((col) => `cell-3-${col}`),
  );
  assert.ok(programmed.every(([, title]) => title === 'Before: empty'));

  await runTool(page, 'miFSave');
  await downloaded(join(downloads, 'Untitled.dat'));
  assert.deepEqual(await marks(page), [], 'Save takes the marks away');

  await typeFrequency(page, 3, '441.00');
  assert.deepEqual((await marks(page))[0], ['cell-3-1', 'Before: 440.50000']);
  await transfer(page, 'miTWrite');
  assert.deepEqual(await marks(page), [], 'a completed write takes the marks away');

  await runTool(page, 'miEUndo');
  await page.waitForFunction(() => document.querySelector('#cell-3-1').textContent === '440.50000');
  assert.deepEqual((await marks(page))[0], ['cell-3-1', 'Before: 441.00000']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Mark changes is on at first; off, no cell is marked, and the next visit remembers it', async () => {
  const { page, context, errors } = await site.open();
  assert.equal(await menuChecked(page, 'miSMarkChanges'), true);
  await typeFrequency(page, 1, '440.50');
  assert.notDeepEqual(await marks(page), []);

  await runTool(page, 'miSMarkChanges');
  assert.equal(await menuChecked(page, 'miSMarkChanges'), false);
  assert.deepEqual(await marks(page), []);
  assert.equal(await page.$eval('#cell-1-1', (cell) => cell.hasAttribute('title')), false);
  await typeFrequency(page, 2, '441.00');
  assert.deepEqual(await marks(page), []);

  page.on('dialog', (dialog) => void dialog.accept()); // leave without saving
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.equal(await menuChecked(page, 'miSMarkChanges'), false);
  await typeFrequency(page, 1, '442.00');
  assert.deepEqual(await marks(page), []);
  await runTool(page, 'miSMarkChanges');
  assert.equal(await menuChecked(page, 'miSMarkChanges'), true);
  assert.deepEqual((await marks(page))[0], ['cell-1-1', 'Before: empty']);
  assert.deepEqual(errors, []);
  await context.close();
});
