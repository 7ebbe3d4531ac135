// Driving the page as a user does: menus by tool id, dialogs by their
// buttons, the grid's cells by channel and column; and a fake serial port
// whose radio is the module's virtual radio, run by the test.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { launchBrowser, root, serveSite } from './browser.mjs';

const fakeSerial = readFileSync(join(root, 'tests/web/fake_serial.js'), 'utf8');
const layout = JSON.parse(readFileSync(join(root, 'src/ui/layouts/ToolE.tb3'), 'utf8'));

// The menu path to a tool: the bands that lead to it from the menu bar.
function menuPath(tool) {
  const bandOf = (id) => layout.bands.find((band) => band.type === 'menu' && band.tools.includes(id));
  const opener = (band) => layout.tools.find((candidate) => candidate.band === band.name);
  const path = [tool];
  for (let band = bandOf(tool); band; band = bandOf(opener(band).id)) {
    path.unshift(opener(band).id);
    if (layout.bands.find((candidate) => candidate.type === 'menubar').tools.includes(path[0])) break;
  }
  return path;
}

export class RadioLine {
  constructor(module, memory) {
    this.module = module;
    this.radio = new module.VirtualRadio(memory);
    this.refuseOpen = '';
    this.opens = [];
  }

  // The faults of the next transfer, each shown once.
  setFaults(...faults) {
    const error = this.radio.setFaults(faults);
    if (error) throw new Error(error);
  }

  memory() {
    return this.radio.memory();
  }
}

// A page in a browser context of its own (its own storage), with the fake
// port served by `line`; downloads go to `downloads`; the `init` scripts run
// before the page's own.
// The site served and a browser started for a whole test file (its first
// test waits for them, its last stops them); open() opens the page in a
// fresh browser context as openPage does.
export function pageUnderTest(browserOptions) {
  const shared = {
    open: (options) => openPage(shared.browser, shared.server.url, options),
  };
  before(async () => {
    shared.server = await serveSite();
    shared.browser = await launchBrowser(browserOptions);
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// `lines` serve several fake ports, one line each (set zq614FakePortCount
// in an `init` script).
export async function openPage(browser, url, { line, lines = line ? [line] : [], downloads, noSavePicker = true, init = [] } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (lines.length) {
    await page.evaluateOnNewDocument(fakeSerial);
    await page.exposeFunction('zq614FakeOpen', (options, index = 0) => {
      lines[index].opens.push(options);
      return lines[index].refuseOpen;
    });
    await page.exposeFunction('zq614FakeFeed', (bytes, index = 0) =>
      lines[index].radio.feed(Uint8Array.from(bytes)).map((reply) => ({ bytes: Array.from(reply.bytes), hangUp: reply.hangUp })),
    );
  }
  if (noSavePicker) await page.evaluateOnNewDocument('delete window.showSaveFilePicker');
  for (const script of init) await page.evaluateOnNewDocument(script);
  if (downloads) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  }
  await page.goto(url);
  await page.waitForSelector('#app[aria-busy=false]');
  return { page, context, errors };
}

export async function runTool(page, tool) {
  const path = menuPath(tool);
  await page.click(`#MainBar [data-tool="${path[0]}"]`);
  for (const id of path.slice(1)) await page.click(`.popup-menu [data-tool="${id}"]`);
}

// The open message box's text, once one is open.
export async function messageText(page) {
  await page.waitForSelector('dialog[open] .message-text');
  return page.$eval('dialog[open] .message-text', (element) => element.textContent);
}

export async function answer(page, button) {
  await page.waitForSelector(`dialog[open] [data-button="${button}"]`);
  await page.click(`dialog[open] [data-button="${button}"]`);
  await page.waitForFunction((id) => !document.querySelector(`dialog[open] [data-button="${id}"]`), {}, button);
}

export async function rows(page) {
  return page.$$eval('#Channelgrid tbody tr', (lines) =>
    lines.map((line) => [...line.querySelectorAll('td')].map((cell) => cell.textContent)),
  );
}

export async function clickCell(page, channel, column) {
  await page.click(`#cell-${channel}-${column}`);
}

// Runs Read or Write from the menu through OK to the completion message
// and closes it; with `untilMessage` it stops at the first message (the
// completion, the failure question or a port's problem).
export async function transfer(page, tool, { untilMessage = false } = {}) {
  await runTool(page, tool);
  await page.waitForSelector('#frmClone[open] #cmdOK');
  await page.click('#cmdOK');
  // A write shows its changes first (unless turned off): Write goes on.
  const first = await page.waitForFunction(() =>
    document.querySelector('dialog[open] .message-text') ? 'message' : document.querySelector('dialog[open] [data-button="write"]') ? 'changes' : false,
  );
  if ((await first.jsonValue()) === 'changes') await answer(page, 'write');
  const text = await messageText(page);
  if (untilMessage) return text;
  await answer(page, 'ok');
  await page.waitForFunction(() => !document.querySelector('#frmClone'));
  return text;
}

// The clone dialog's bar: where it stands, and whether it says "Verifying...".
export async function progress(page) {
  return page.$eval('#frmClone', (dialog) => ({
    value: dialog.querySelector('#PrgValue').value,
    max: dialog.querySelector('#PrgValue').max,
    verifying: !dialog.querySelector('#PrgText').hidden,
  }));
}

// Whether a checkable menu command is checked, as its menu shows it.
export async function menuChecked(page, tool) {
  const path = menuPath(tool);
  await page.click(`#MainBar [data-tool="${path[0]}"]`);
  const checked = await page.$eval(`.popup-menu [data-tool="${tool}"]`, (item) => item.getAttribute('aria-checked'));
  await page.keyboard.press('Escape');
  return checked === 'true';
}

// File > Open with the file chooser; the question about unsaved changes, if
// it comes, is answered No.
export async function openFile(page, path) {
  const chooser = page.waitForFileChooser();
  await runTool(page, 'miFOpen');
  const first = await Promise.race([
    chooser.then(() => 'chooser'),
    page.waitForSelector('dialog[open] [data-button="no"]').then(() => 'question'),
  ]);
  if (first === 'question') await answer(page, 'no');
  await (await chooser).accept([path]);
}

// Presses keys together: 'Control+z', 'Shift+F10', 'Alt+ArrowUp'.
export async function pressChord(page, chord) {
  const keys = chord.split('+');
  for (const key of keys) await page.keyboard.down(key);
  for (const key of keys.reverse()) await page.keyboard.up(key);
}

// Selects channels first..last in the grid with the keyboard alone.
export async function selectRows(page, first, last = first) {
  await page.focus('#Channelgrid');
  await page.keyboard.down('Control');
  await page.keyboard.press('Home');
  await page.keyboard.up('Control');
  for (let row = 1; row < first; ++row) await page.keyboard.press('ArrowDown');
  await page.keyboard.down('Shift');
  for (let row = first; row < last; ++row) await page.keyboard.press('ArrowDown');
  await page.keyboard.up('Shift');
}

export async function selectedRows(page) {
  return page.$$eval('#Channelgrid tbody tr[aria-selected=true]', (lines) => lines.map((line) => Number(line.dataset.row)));
}

// Opens the grid's context menu with `opener` ('ContextMenu' or
// 'Shift+F10') and chooses the item at the end of `captions` with the
// arrow keys, Right opening each submenu on the way, and Enter.
export async function contextCommand(page, opener, ...captions) {
  await pressChord(page, opener);
  await page.waitForSelector('#mnuChannel');
  for (const [index, caption] of captions.entries()) {
    for (let step = 0; ; ++step) {
      const focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
      if (focused === caption) break;
      if (step === 30) throw new Error(`no menu item "${caption}" (the focus is on "${focused}")`);
      await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press(index === captions.length - 1 ? 'Enter' : 'ArrowRight');
  }
  await page.waitForFunction(() => !document.querySelector('#mnuChannel'));
}

// The text of the selected item of an optional feature's list, or null.
export async function settingText(page, index) {
  return page.$eval(`#CboSetting${index}`, (list) => (list.selectedIndex < 0 ? null : list.options[list.selectedIndex].text));
}

// Drops files from the disk on an element as a user drags them there.
export async function dropFiles(page, selector, paths) {
  const box = await (await page.$(selector)).boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const session = await page.createCDPSession();
  const data = { items: [], files: paths, dragOperationsMask: 1 };
  for (const type of ['dragEnter', 'dragOver', 'drop']) await session.send('Input.dispatchDragEvent', { type, ...at, data });
  await session.detach();
}

// Waits for a file to appear in a download folder and answers its bytes.
export async function downloaded(path) {
  for (let wait = 0; wait < 100 && !existsSync(path); ++wait) await new Promise((resolve) => setTimeout(resolve, 50));
  return readFileSync(path);
}

// Where the keyboard focus is: the focused element's id ("CboModel0"), with
// the current cell when the grid has it ("Channelgrid cell-3-2"), else its
// tool id ("mnuFile") or its tag name ("BODY").
export async function focusedAt(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    if (active?.id === 'Channelgrid') return `Channelgrid ${active.getAttribute('aria-activedescendant')}`;
    return active?.id || active?.dataset?.tool || active?.tagName;
  });
}
