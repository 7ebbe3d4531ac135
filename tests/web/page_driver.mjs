// Driving the page as a user does: menus by tool id, dialogs by their
// buttons, the grid's cells by channel and column; and a fake serial port
// whose radio is the module's virtual radio, run by the test.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { root } from './browser.mjs';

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
// port served by `line`; downloads go to `downloads`.
export async function openPage(browser, url, { line, downloads, noSavePicker = true } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (line) {
    await page.evaluateOnNewDocument(fakeSerial);
    await page.exposeFunction('zq614FakeOpen', (options) => {
      line.opens.push(options);
      return line.refuseOpen;
    });
    await page.exposeFunction('zq614FakeFeed', (bytes) =>
      line.radio.feed(Uint8Array.from(bytes)).map((reply) => ({ bytes: Array.from(reply.bytes), hangUp: reply.hangUp })),
    );
  }
  if (noSavePicker) await page.evaluateOnNewDocument('delete window.showSaveFilePicker');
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
