// What the page remembers, when the browser will not keep it: site data
// blocked, a remembered value the page did not write, and a full storage.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { launchBrowser, root } from './browser.mjs';
import { loadModule, nativeRows } from './fixtures.mjs';
import { menuChecked, openPage, pageUnderTest, RadioLine, rows, runTool, transfer } from './page_driver.mjs';

const kSample = join(root, 'src/sim/demo/demo-radio.dat');
const kNoSerial = 'delete Navigator.prototype.serial';

let module;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
});

const status = (page) => page.$eval('#msBarPanel2', (panel) => panel.textContent);

test('with site data blocked the page starts, says once that it remembers nothing, and works', async () => {
  const blocked = await launchBrowser({ siteData: false });
  try {
    const { page, errors } = await openPage(blocked, site.server.url, { init: [kNoSerial] });
    assert.equal(await page.evaluate(() => document.querySelectorAll('#Channelgrid tbody tr').length), 16);
    assert.match(await status(page), /^This browser keeps no data for this page, so the language, the port/);

    assert.equal(await transfer(page, 'miTRead'), 'Reading Completed');
    assert.deepEqual(await rows(page), nativeRows(kSample));
    await page.waitForFunction(() => document.querySelector('#msBarPanel2').textContent.startsWith('Automatic backup problem'));
    assert.equal(
      await status(page),
      "Automatic backup problem (the transfer itself is complete): the browser keeps no data for this site — allow site data for it in the browser's settings",
    );

    await runTool(page, 'miTVerify');
    assert.equal(await menuChecked(page, 'miTVerify'), false);
    await runTool(page, 'miLChinese');
    assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.textContent), '接收频率');
    assert.match(await status(page), /^Automatic backup problem/, 'the blocked storage is told once');

    await runTool(page, 'miFBackups');
    await page.waitForSelector('dialog[open].backups-dialog');
    assert.equal(
      await page.$eval('dialog[open].backups-dialog p', (note) => note.textContent),
      '无法读取此浏览器中保存的备份：浏览器不为此网站保存数据——请在浏览器设置中允许此网站保存数据。',
    );
    await page.keyboard.press('Escape');
    assert.deepEqual(errors, []);
  } finally {
    await blocked.close();
  }
});

test('a remembered port that is damaged is ignored and replaced when a port is used', async () => {
  for (const value of ['not json{', '', '{"usbVendorId":null,"usbProductId":null}', '[1,2]']) {
    const line = new RadioLine(module, new module.Document().image());
    const init = [`localStorage.setItem('zq614.portInfo', ${JSON.stringify(value)})`];
    const { page, context, errors } = await site.open({ line, init });
    assert.equal(await page.$eval('#msBarPanel1', (panel) => panel.textContent), 'Port: USB programming cable', value);
    assert.equal(await transfer(page, 'miTRead'), 'Reading Completed', value);
    assert.equal(await page.$eval('#msBarPanel1', (panel) => panel.textContent), 'Port: USB programming cable WCH CH340 (1a86:7523)', value);
    assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('zq614.portInfo'))), { usbVendorId: 0x1a86, usbProductId: 0x7523 });
    assert.deepEqual(errors, [], value);
    await context.close();
  }
});

test('with the storage full the language and Verify transfers still change, and the page says once that they are not kept', async () => {
  const { page, context, errors } = await site.open();
  // Fills localStorage to its last byte.
  await page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    for (let index = 0; chunk.length; ++index) {
      try {
        localStorage.setItem(`fill${index}`, chunk);
      } catch {
        chunk = chunk.slice(0, chunk.length >> 1);
      }
    }
  });
  await runTool(page, 'miLChinese');
  assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.textContent), '接收频率');
  assert.match(await status(page), /^此选择现已生效，但浏览器为此网站提供的存储空间已满/);

  await page.$eval('#msBarPanel2', (panel) => (panel.textContent = ''));
  await runTool(page, 'miTVerify');
  assert.equal(await menuChecked(page, 'miTVerify'), false);
  assert.equal(await status(page), '', 'told once');

  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.textContent), 'Rx Freq', 'not remembered');
  assert.deepEqual(errors, []);
  await context.close();
});
