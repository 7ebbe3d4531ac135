// Channel plans on the page: File ▸ New from Channel Plan makes what
// `zq614 new --plan` makes, in one step Undo takes back; a plan file that is
// no plan is refused with its line and field; Program ▸ Check Against Plan
// lists its findings and marks their cells until the document changes.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { before, test } from 'node:test';
import { makeFixtures, nativeRows, tempPath, zq614, zq614Path } from './fixtures.mjs';
import { answer, clickCell, messageText, openFile, pageUnderTest, rows } from './page_driver.mjs';

const site = pageUnderTest();
let files;

before(() => {
  files = makeFixtures();
});

// The page's own commands are not in the window's layout: they are found
// in their menus by tool id.
async function runPageTool(page, menu, tool) {
  await page.click(`#MainBar [data-tool="${menu}"]`);
  await page.click(`.popup-menu [data-tool="${tool}"]`);
  await page.waitForSelector('dialog[open].plan-dialog');
}

async function selectByText(page, name, text) {
  const value = await page.$eval(
    `dialog[open] select[name="${name}"]`,
    (select, wanted) => [...select.options].find((option) => option.text === wanted)?.value,
    text,
  );
  assert.ok(value !== undefined, `no ${name} "${text}"`);
  await page.select(`dialog[open] select[name="${name}"]`, value);
}

// A button of the plan dialog, under whatever opens over it.
async function press(page, button) {
  await page.click(`dialog[open].plan-dialog [data-button="${button}"]`);
}

// OK of the message box open over the plan dialog.
async function dismissMessage(page) {
  await page.click('dialog[open].message-box [data-button="ok"]');
  await page.waitForFunction(() => !document.querySelector('dialog[open].message-box'));
}

async function typeFrequency(page, channel, text) {
  await clickCell(page, channel, 1);
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function marks(page) {
  return page.$$eval('#Channelgrid td.plan-finding', (cells) => cells.map((cell) => [cell.id, cell.title]));
}

test('New from Channel Plan makes what zq614 new --plan makes, and Undo brings the document back', async () => {
  const { page, context, errors } = await site.open();
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  const before = await rows(page);

  await runPageTool(page, 'mnuFile', 'miFNewPlan');
  const about = await page.$eval('dialog[open] .plan-about', (element) => element.textContent);
  assert.match(about, /Region: .*\nRule: .*\nDate: \d{4}-\d\d-\d\d/);
  assert.ok(await page.$eval('dialog[open] .plan-caveat', (element) => element.textContent.length > 0));
  await selectByText(page, 'plan', 'PMR446');
  await page.select('dialog[open] select[name="from"]', '2'); // the third
  await selectByText(page, 'tone', '67.0');
  const preview = await page.$$eval('dialog[open] .plan-channels tbody tr', (lines) => lines.map((line) => [...line.cells].map((cell) => cell.textContent)));
  await press(page, 'ok');
  await answer(page, 'ok'); // New's "clear all" question

  zq614(['new', '--plan', 'pmr446', '--from', '3', '--tone', '67.0', '-o', tempPath('pmr446-3.dat')]);
  const expected = nativeRows(tempPath('pmr446-3.dat'));
  assert.deepEqual(await rows(page), expected);
  assert.equal(preview.length, 16, "the preview lists the plan's channels");
  assert.deepEqual(preview[2], ['3', 'PMR 3', '446.03125', '12.5 kHz', '0.5 W e.r.p.']);

  await page.click('#MainBar [data-tool="mnuEdit"]');
  await page.click('.popup-menu [data-tool="miEUndo"]');
  assert.deepEqual(await rows(page), before);
  assert.match(await page.title(), /programmed\.dat/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a plan file that is no plan is refused with its line and field, and nothing changes', async () => {
  const { page, context, errors } = await site.open();
  const bad = tempPath('bad-plan.json');
  writeFileSync(
    bad,
    '{"id": "mine",\n "name": {"en": "Mine", "zh": "Mine"},\n "region": {"en": "Here", "zh": "Here"}, "rule": "r", "date": "2024-01-01",\n "sources": 5, "caveat": {"en": "c", "zh": "c"}, "channels": []}\n',
  );
  let refusal = '';
  try {
    execFileSync(zq614Path, ['new', '--plan', bad, '-o', tempPath('bad.dat')], { stdio: 'pipe' });
  } catch (error) {
    refusal = error.stderr.toString().trim().split(`${bad}: `)[1];
  }
  assert.match(refusal, /line 4, sources/);

  const before = await rows(page);
  await runPageTool(page, 'mnuFile', 'miFNewPlan');
  const plans = await page.$$eval('dialog[open] select[name="plan"] option', (options) => options.map((option) => option.text));
  const chooser = page.waitForFileChooser();
  await page.click('dialog[open] [data-button="openPlan"]');
  await (await chooser).accept([bad]);
  assert.equal(await messageText(page), `bad-plan.json: ${refusal} Nothing was changed: correct the file or choose another plan.`);
  await dismissMessage(page);
  assert.deepEqual(await page.$$eval('dialog[open] select[name="plan"] option', (options) => options.map((option) => option.text)), plans);
  await answer(page, 'cancel');
  assert.deepEqual(await rows(page), before);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Check Against Plan lists the findings by channel and marks their cells until the document changes', async () => {
  const { page, context, errors } = await site.open();
  await runPageTool(page, 'mnuFile', 'miFNewPlan');
  await selectByText(page, 'plan', 'PMR446');
  await press(page, 'ok');
  await answer(page, 'ok');
  await typeFrequency(page, 2, '440.5');

  await runPageTool(page, 'mnuProgram', 'miPCheckPlan');
  await selectByText(page, 'plan', 'PMR446');
  await page.click('dialog[open] [data-button="check"]');
  await page.waitForSelector('dialog[open] .plan-summary');
  const listed = await page.$$eval('dialog[open] .plan-finding-list tbody tr', (lines) => lines.map((line) => [line.dataset.channel, line.dataset.kind, line.cells[1].textContent]));
  assert.deepEqual(listed, [['2', 'not-in-plan', '440.50000 MHz is no channel of PMR446']]);
  await answer(page, 'close');
  // The finding comes first in the title, then what Mark changes says.
  assert.deepEqual(await marks(page), [['cell-2-1', '440.50000 MHz is no channel of PMR446\nBefore: 446.01875']]);

  await typeFrequency(page, 2, '446.01875');
  assert.deepEqual(await marks(page), []);
  await runPageTool(page, 'mnuProgram', 'miPCheckPlan');
  await selectByText(page, 'plan', 'PMR446');
  await page.click('dialog[open] [data-button="check"]');
  await page.waitForSelector('dialog[open] .plan-summary');
  assert.equal(await page.$eval('dialog[open] .plan-summary', (element) => element.textContent), 'No findings against PMR446.');
  await answer(page, 'close');
  assert.deepEqual(errors, []);
  await context.close();
});
