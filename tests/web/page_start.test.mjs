// The page's start: the HTML draws the window before the module is in, in
// the language the page starts in; the App takes that frame over without
// moving anything; the module the head compiled is the one used, and a
// server that does not send it as application/wasm still starts the page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { siteDir } from './browser.mjs';
import { pageUnderTest } from './page_driver.mjs';

const site = pageUnderTest();

// A page whose requests for zq614.wasm wait until `release()`; `answer`
// may answer them instead of the server.
async function heldPage({ init = [], answer, viewport } = {}) {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  for (const script of init) await page.evaluateOnNewDocument(script);
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const wasmRequests = [];
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (!request.url().endsWith('/zq614.wasm')) return request.continue();
    wasmRequests.push(request.url());
    await held;
    return answer ? request.respond(answer) : request.continue();
  });
  await page.goto(site.server.url, { waitUntil: 'domcontentloaded' });
  return { page, context, errors, release, wasmRequests };
}

// What the window shows: the visible texts of its parts but the status line,
// where each element with an id, every header cell and button lies, and
// the lists' and boxes' values.
function shown(page) {
  return page.evaluate(() => {
    const parts = [...document.querySelectorAll('#app > :not(#msBar)')].filter((part) => part.checkVisibility());
    const placed = [...document.querySelectorAll('#app :is([id], th, button):not(#msBar *)')].filter((element) => element.checkVisibility());
    return {
      texts: parts.map((part) => part.innerText),
      boxes: Object.fromEntries(placed.map((element, index) => [element.id || `${element.tagName} ${index}`, JSON.stringify(element.getBoundingClientRect())])),
      values: [...document.querySelectorAll('#app select, #app input')].filter((control) => control.checkVisibility()).map((control) => `${control.id}=${control.value}`),
    };
  });
}

test('the window is drawn before the module is in, in the starting language, and stays in place when it arrives', async () => {
  const cases = [
    { name: 'English', init: [], caption: 'Channel Information', header: 'Rx Freq' },
    { name: 'Chinese, chosen before', init: ["localStorage.setItem('zq614.language', 'zh')"], caption: '信道信息', header: '接收频率' },
    { name: 'no Web Serial', init: ['delete Navigator.prototype.serial'], caption: 'Channel Information', header: 'Rx Freq', note: true },
    { name: 'a phone', init: [], caption: 'Channel Information', header: 'Rx Freq', viewport: { width: 390, height: 844 } },
  ];
  for (const { name, init, caption, header, note, viewport } of cases) {
    const { page, context, errors, release, wasmRequests } = await heldPage({ init, viewport });
    await page.waitForFunction(() => document.querySelector('#Channelgrid')?.checkVisibility());
    const frame = await shown(page);
    assert.equal(await page.$eval('#app', (root) => root.getAttribute('aria-busy')), 'true', name);
    await page.click('#CboSetting1');
    assert.equal(await page.evaluate(() => document.activeElement?.id), '', `${name}: the frame takes no input yet`);
    assert.equal(await page.$$eval('#Channelgrid', (grids) => grids.filter((grid) => grid.checkVisibility()).length), 1, `${name}: one language shows`);
    assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.innerText), header, name);
    assert.ok(frame.texts.some((text) => text.includes(caption)), name);
    assert.equal(await page.$eval('#no-serial', (banner) => banner.checkVisibility()), !!note, `${name}: the note on Web Serial`);

    release();
    await page.waitForSelector('#app[aria-busy=false]');
    assert.deepEqual(await shown(page), frame, `${name}: nothing moved or changed`);
    assert.equal(await page.$$eval('#Channelgrid tbody tr', (lines) => lines.length), 16, `${name}: one grid`);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'Channelgrid', `${name}: the grid has the focus`);
    assert.equal(await page.evaluate(() => performance.getEntriesByName('zq614-usable').length), 1, name);
    assert.deepEqual(wasmRequests.length, 1, `${name}: the module is fetched once`);
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});

test('a server that does not send the module as application/wasm still starts the page, which then works', async () => {
  const answer = { status: 200, contentType: 'application/octet-stream', body: readFileSync(join(siteDir, 'zq614.wasm')) };
  const { page, context, errors, release } = await heldPage({ answer });
  release();
  await page.waitForSelector('#app[aria-busy=false]');
  await page.click('#cell-3-1');
  await page.keyboard.type('446.1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#cell-3-1').textContent === '446.10000');
  assert.deepEqual(errors, []);
  await context.close();
});
