// The keyboard focus on the page, as in the window: Tab out of a cell's
// editor and the Tab order, leaving the menu bar, closing a dialog opened from
// the bars or the context menu; Enter in the Communication Port dialog; the
// grid rules the page shares with the window (Escape, Enc. without Tx Freq,
// Enter after BCL, the 10th character).
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { makeFixtures, nativeRows } from './fixtures.mjs';
import { clickCell, focusedAt, openFile, pageUnderTest, pressChord, rows, runTool } from './page_driver.mjs';

let files;
const site = pageUnderTest();

before(async () => {
  files = makeFixtures();
});

async function programmedPage() {
  const opened = await site.open();
  await openFile(opened.page, files.programmed);
  await opened.page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  return opened;
}

const cellText = (page, channel, column) => page.$eval(`#cell-${channel}-${column}`, (cell) => cell.textContent);

// The current cell, reached with the keyboard from channel 1's Rx Freq.
async function goToCell(page, channel, column) {
  await page.focus('#Channelgrid');
  await pressChord(page, 'Control+Home');
  for (let row = 1; row < channel; ++row) await page.keyboard.press('ArrowDown');
  for (let col = 1; col < column; ++col) await page.keyboard.press('ArrowRight');
}

test("Tab in a cell's editor enters it and goes on as in the window: Tab to the first list, Shift+Tab to the grid", async () => {
  const { page, context, errors } = await programmedPage();
  const programmed = nativeRows(files.programmed);
  // [editor, channel, column, keys typed, Tab or Shift+Tab, focus after]
  const cases = [
    ['frequency', 2, 2, '450', 'Shift+Tab', 'Channelgrid cell-2-2'],
    ['list', 6, 6, 'ArrowDown', 'Shift+Tab', 'Channelgrid cell-6-6'],
    ['frequency', 9, 1, '441', 'Tab', 'CboModel0'],
    ['list', 5, 5, 'ArrowDown', 'Tab', 'CboModel0'],
  ];
  for (const [editor, channel, column, keys, chord, focus] of cases) {
    const name = `${editor} editor, ${chord}`;
    await clickCell(page, channel, column);
    const box = editor === 'frequency' ? '#txtChannel' : '#CboChannel';
    await page.waitForFunction((selector) => document.activeElement?.matches(selector), {}, box);
    let entered = `${keys}.00000`;
    if (editor === 'frequency') await page.keyboard.type(keys);
    else {
      await page.keyboard.press(keys);
      entered = await page.$eval(box, (list) => list.options[list.selectedIndex].text);
      assert.notEqual(entered, programmed[channel - 1][column - 1], name);
    }
    await pressChord(page, chord);
    assert.equal(await focusedAt(page), focus, name);
    assert.equal(await cellText(page, channel, column), entered, name);
    assert.equal(await page.$(box), null, `${name}: the editor is closed`);
  }
  // The focus is where keys work: Enter moves on through the panels.
  await page.keyboard.press('Enter');
  assert.equal(await focusedAt(page), 'CboModel1');
  assert.deepEqual(errors, []);
  await context.close();
});

test('leaving the menu bar, and closing a dialog opened from the bars, gives the focus back to the grid cell it left', async () => {
  const { page, context } = await site.open();
  const steps = {
    'F10, Escape': async () => {
      await page.keyboard.press('F10');
      assert.equal(await focusedAt(page), 'mnuFile', 'F10 goes to the menu bar');
      await page.keyboard.press('Escape');
    },
    'F10, Down, Escape, Escape': async () => {
      await page.keyboard.press('F10');
      await page.keyboard.press('ArrowDown');
      await page.waitForSelector('.popup-menu');
      await page.keyboard.press('Escape');
      assert.equal(await focusedAt(page), 'mnuFile', 'the menu closes back to the bar');
      await page.keyboard.press('Escape');
    },
    'Alt+F, Right, Escape': async () => {
      await pressChord(page, 'Alt+f');
      await page.waitForSelector('.popup-menu');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Escape');
    },
    'Alt+M (a menu of disabled items), Escape': async () => {
      await pressChord(page, 'Alt+m');
      await page.waitForSelector('.popup-menu');
      await page.keyboard.press('Escape');
    },
    'About from the menu with the mouse, OK': async () => {
      await runTool(page, 'miHAbout');
      await page.waitForSelector('dialog[open] #CmdClose');
      await page.keyboard.press('Enter');
    },
    'Embedded Message from the menu with F10, Escape': async () => {
      await page.keyboard.press('F10');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
      await page.waitForSelector('.popup-menu [data-tool="mipMessage"]:focus');
      await page.keyboard.press('Enter');
      await page.waitForSelector('dialog[open] #txtMsg0');
      await page.keyboard.press('Escape');
    },
    'About from the toolbar, OK': async () => {
      await page.click('#barStandard [data-tool="miHAbout"]');
      await page.waitForSelector('dialog[open] #CmdClose');
      await page.keyboard.press('Enter');
    },
  };
  let channel = 2;
  for (const [name, run] of Object.entries(steps)) {
    await goToCell(page, channel, 3);
    await run();
    await page.waitForFunction(() => !document.querySelector('dialog[open], .popup-menu'), { timeout: 5000 });
    assert.equal(await focusedAt(page), `Channelgrid cell-${channel}-3`, name);
    ++channel;
  }
  await context.close();
});

test('Enter in the Communication Port dialog is OK', async () => {
  const { page, context } = await site.open();
  const port = () => page.$eval('#msBarPanel1', (panel) => panel.textContent);
  const before = await port();
  await runTool(page, 'miSPort');
  await page.waitForSelector('dialog[open] input[name=port]:focus');
  // The other choice, then Enter.
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 5000 });
  assert.notEqual(await port(), before);
  await context.close();
});

test('Escape on the context menu opened over a list editor leaves the focus where Alt+Up, Ctrl+C and Ctrl+V work', async () => {
  const { page, context, errors } = await programmedPage();
  await context.overridePermissions(new URL(site.server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const programmed = nativeRows(files.programmed);
  await clickCell(page, 5, 5);
  await page.waitForSelector('#CboChannel:focus');
  await page.keyboard.press('ContextMenu');
  await page.waitForSelector('#mnuChannel');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('#mnuChannel'));
  assert.equal(await focusedAt(page), 'Channelgrid cell-5-5');

  await pressChord(page, 'Alt+ArrowUp');
  await page.waitForFunction(() => document.querySelector('#cell-4-1').textContent !== document.querySelector('#cell-5-1').textContent);
  let shown = await rows(page);
  assert.deepEqual(shown.slice(3, 5), [programmed[4], programmed[3]]);
  // Channel 4 now holds what channel 5 held; it goes to channel 12.
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC', { commands: ['Copy'] });
  await page.keyboard.up('Control');
  for (let row = 4; row < 12; ++row) await page.keyboard.press('ArrowDown');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['Paste'] });
  await page.keyboard.up('Control');
  await page.waitForFunction(() => document.querySelector('#cell-12-1').textContent !== '');
  shown = await rows(page);
  assert.deepEqual(shown[11], programmed[4]);
  assert.deepEqual(errors, []);
  await context.close();
});

// The grid rules the page and the window share (src/session/grid_entry.h,
// specified by tests/session/grid_entry_test.cpp), as the page obeys them.
test('the grid rules as in the window: Escape in the frequency editor, Enc. without Tx Freq, Enter after BCL, the 10th character refused', async () => {
  const { page, context, errors } = await programmedPage();
  const programmed = nativeRows(files.programmed);
  const editorValue = () => page.$eval('#txtChannel', (box) => box.value);
  const editorCell = () => page.$eval('#txtChannel', (box) => box.closest('td').id);
  const focusIs = (at) => page.waitForFunction((want) => {
    const active = document.activeElement;
    const where = active?.id === 'Channelgrid' ? `Channelgrid ${active.getAttribute('aria-activedescendant')}` : active?.id;
    return where === want;
  }, { timeout: 5000 }, at);

  // Escape takes back the text the editor opened with; the editor stays
  // open, and Enter then enters nothing.
  await clickCell(page, 1, 1);
  await focusIs('txtChannel');
  await page.keyboard.type('441');
  assert.equal(await editorValue(), '441');
  await page.keyboard.press('Escape');
  assert.equal(await focusedAt(page), 'txtChannel', 'Escape leaves the editor open');
  assert.equal(await editorValue(), programmed[0][0], 'Escape takes back the typed text');
  await page.keyboard.press('Enter');
  await focusIs('Channelgrid cell-1-2');
  assert.deepEqual((await rows(page))[0], programmed[0]);

  // The 10th character is refused, typed or pasted.
  await clickCell(page, 2, 1);
  await focusIs('txtChannel');
  await page.keyboard.type('439.125007');
  assert.equal(await editorValue(), '439.12500');
  await page.keyboard.press('7');
  assert.equal(await editorValue(), '439.12500', 'a 10th character after nine');
  await page.keyboard.press('Enter');
  await focusIs('Channelgrid cell-2-2');
  assert.equal((await rows(page))[1][0], '439.12500');

  // Channel 3 without Tx Freq: its Enc. is empty, and a click on it opens
  // the Tx Freq editor.
  await clickCell(page, 3, 2);
  await focusIs('txtChannel');
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Enter');
  await focusIs('Channelgrid cell-3-3');
  assert.deepEqual([(await rows(page))[2][1], (await rows(page))[2][3]], ['', '']);
  await clickCell(page, 3, 4);
  await focusIs('txtChannel');
  assert.equal(await editorCell(), 'cell-3-2', 'Enc. without Tx Freq opens Tx Freq');
  assert.equal(await editorValue(), '');
  await page.keyboard.press('Escape');
  await page.keyboard.press('Enter');
  await focusIs('Channelgrid cell-3-3');

  // Enter after BCL: the list's Enter goes on to the next channel's Rx Freq,
  // after the last channel to the first.
  await clickCell(page, 4, 8);
  await focusIs('CboChannel');
  await page.keyboard.press('Enter');
  await focusIs('Channelgrid cell-5-1');
  await clickCell(page, 16, 8);
  const last = (await rows(page))[15];
  if (last[0] !== '') {
    await focusIs('CboChannel');
    await page.keyboard.press('Enter');
    await focusIs('Channelgrid cell-1-1');
  } else {
    // An empty channel's BCL: the click goes to its Rx Freq.
    await focusIs('txtChannel');
    assert.equal(await editorCell(), 'cell-16-1');
  }
  // Enter on an empty channel's list cell goes to its Rx Freq; on a
  // programmed one it opens the list.
  const empty = programmed.findIndex((row) => row[0] === '') + 1;
  assert.ok(empty > 0, 'the fixture has an empty channel');
  await page.focus('#Channelgrid');
  await pressChord(page, 'Control+Home');
  for (let row = 1; row < empty; ++row) await page.keyboard.press('ArrowDown');
  await pressChord(page, 'End');
  await focusIs(`Channelgrid cell-${empty}-8`);
  await page.keyboard.press('Enter');
  await focusIs(`Channelgrid cell-${empty}-1`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Tab order: the grid follows the last control of the panels; Tab from an editor goes round to the first list', async () => {
  const { page, context } = await programmedPage();
  const order = await page.evaluate(() =>
    [...document.querySelectorAll('#Picture1 select, #Picture1 input, #Channelgrid')]
      .filter((control) => !control.disabled && control.offsetParent !== null)
      .map((control) => control.id),
  );
  assert.equal(order.at(-1), 'Channelgrid');
  assert.equal(order[0], 'CboModel0');
  await goToCell(page, 2, 3);
  await pressChord(page, 'Shift+Tab');
  assert.equal(await focusedAt(page), order.at(-2), 'Shift+Tab from the grid: the last control of the panels');
  await page.keyboard.press('Tab');
  assert.equal(await focusedAt(page), 'Channelgrid cell-2-3', 'Tab from there: the grid, on the cell it left');
  // An editor follows the grid: its Tab goes round to the first list.
  await page.keyboard.press('Enter');
  await page.waitForSelector('#CboChannel:focus');
  await page.keyboard.press('Tab');
  assert.equal(await focusedAt(page), 'CboModel0');
  await context.close();
});
