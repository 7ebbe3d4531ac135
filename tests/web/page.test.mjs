// The page end to end in headless Chromium: its own Read and Write run the
// clone protocol through a fake Web Serial port answered by the virtual
// radio; cells are edited with real key events; files go through the file
// input and the download path; the language and the offline reload.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { serveSite } from './browser.mjs';
import { clonedRanges, imageOf as imageOfFile, loadModule, makeFixtures, nativeRows, tempPath, workDir, zq614 } from './fixtures.mjs';
import { answer, clickCell, menuChecked, messageText, openFile, openPage, pageUnderTest, progress, RadioLine, rows, runTool, transfer } from './page_driver.mjs';

let module;
let files;
const site = pageUnderTest();

before(async () => {
  module = await loadModule();
  files = makeFixtures();
});

const imageOf = (file) => imageOfFile(module, file);

// Closes the completion message and waits for the clone dialog to go.
async function closeCompletion(page) {
  await answer(page, 'ok');
  await page.waitForFunction(() => !document.querySelector('#frmClone'));
}

describe('read, edit and write through Web Serial', () => {
  test('a verified read shows the radio, edited cells are written and verified as zq614 makes them', async () => {
    const line = new RadioLine(module, imageOf(files.programmed));
    const { page, context, errors } = await site.open({ line });
    assert.equal(await menuChecked(page, 'miTVerify'), true, 'transfers are verified at first');
    assert.equal(await transfer(page, 'miTRead', { untilMessage: true }), 'Reading Completed');
    // Both passes, the second shown as the verification.
    assert.deepEqual(await progress(page), { value: 98, max: 98, verifying: true });
    await closeCompletion(page);
    assert.deepEqual(line.opens[0], { baudRate: 9600, dataBits: 8, stopBits: 2, parity: 'none', flowControl: 'none', bufferSize: 1024 });
    assert.deepEqual(await rows(page), nativeRows(files.programmed));
    assert.match(await page.title(), /\[FileName: ZQ-614\.dat\]$/);

    // Channel 9 is empty: "4" lies below the band, warned about, then made
    // the lower edge with a new channel's defaults; its power set Low.
    await clickCell(page, 9, 1);
    await page.keyboard.type('4');
    await page.keyboard.press('Enter');
    assert.equal(await messageText(page), 'Frequency is out of range.');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#cell-9-1').textContent === '400.00000');
    assert.deepEqual((await rows(page))[8], ['400.00000', '400.00000', 'None', 'None', 'High', 'Wide', 'Yes', 'Off']);
    await clickCell(page, 9, 5);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    // Channel 10: a receive frequency snapped to the raster, then receive only.
    await clickCell(page, 10, 1);
    await page.keyboard.type('446.0062');
    await page.keyboard.press('Enter');
    await clickCell(page, 10, 2);
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    assert.deepEqual((await rows(page)).slice(8, 10), [
      ['400.00000', '400.00000', 'None', 'None', 'Low', 'Wide', 'Yes', 'Off'],
      ['446.00625', '', 'None', '', 'High', 'Wide', 'Yes', 'Off'],
    ]);

    // The write shows its changes first: the bar runs through the read
    // before it, the write and the verification.
    assert.equal(await transfer(page, 'miTWrite', { untilMessage: true }), 'Writing Completed');
    assert.deepEqual(await progress(page), { value: 147, max: 147, verifying: true });
    await closeCompletion(page);
    assert.equal(line.opens.length, 2);
    assert.equal(await page.evaluate(() => window.zq614PortRequests), 1, 'the port is remembered');
    writeFileSync(
      tempPath('edits.csv'),
      'Location,Frequency,Duplex,Offset,Power,Mode\n9,400.000000,,0.000000,1.0W,FM\n10,446.006250,off,0.000000,5.0W,FM\n',
    );
    zq614(['import-csv', tempPath('edits.csv'), '--into', files.programmed, '-o', tempPath('edited.dat')]);
    assert.deepEqual(clonedRanges(line.memory()), clonedRanges(imageOf(tempPath('edited.dat'))));
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('faults: Retry completes, Cancel leaves the document as it was', async () => {
    const line = new RadioLine(module, imageOf(files.programmed));
    const { page, context } = await site.open({ line });
    const empty = await rows(page);

    // The radio's answer to block 5 differs between the two reads: the
    // verification names the first address that differs, and the document
    // keeps what it had.
    line.setFaults('corrupt-block:5');
    assert.match(
      await transfer(page, 'miTRead', { untilMessage: true }),
      /^Verification failed: the second read found 0x[0-9A-F]{2} at address 0x0040, but the first found 0x[0-9A-F]{2}\./,
    );
    await answer(page, 'cancel');
    await page.waitForFunction(() => !document.querySelector('#frmClone'));
    assert.deepEqual(await rows(page), empty);
    assert.match(await page.title(), /Untitled\.dat/);

    // Without verification, one pass; the choice is remembered.
    await runTool(page, 'miTVerify');
    await page.reload();
    await page.waitForSelector('#app[aria-busy=false]');
    assert.equal(await menuChecked(page, 'miTVerify'), false);
    line.setFaults('bad-block:5');
    assert.match(await transfer(page, 'miTRead', { untilMessage: true }), /^The radio stopped answering during the transfer \(.+\n\nplease check all connections and communication port settings\.$/);
    assert.equal((await progress(page)).max, 49);
    await answer(page, 'cancel');
    await page.waitForFunction(() => !document.querySelector('#frmClone'));
    assert.deepEqual(await rows(page), empty);

    for (const fault of ['no-handshake', 'hangup:10']) {
      line.setFaults(fault);
      await transfer(page, 'miTRead', { untilMessage: true });
      await answer(page, 'retry');
      assert.equal(await messageText(page), 'Reading Completed', fault);
      await closeCompletion(page);
      assert.deepEqual(await rows(page), nativeRows(files.programmed), fault);
    }

    // A write that the radio stores wrongly fails its verification in the
    // page's language; Retry writes again.
    await runTool(page, 'miTVerify');
    await runTool(page, 'miTPreview'); // straight to the radio, so that the fault meets the write
    await runTool(page, 'miLChinese');
    line.setFaults('corrupt-block:7');
    assert.match(await transfer(page, 'miTWrite', { untilMessage: true }), /^校验失败：对讲机地址 0x0060 处为 0x[0-9A-F]{2}，但写入的是 0x[0-9A-F]{2}。/);
    await answer(page, 'retry');
    assert.equal(await messageText(page), '写入完毕');
    await closeCompletion(page);
    assert.deepEqual(clonedRanges(line.memory()), clonedRanges(imageOf(files.programmed)));

    line.refuseOpen = 'Failed to open serial port.';
    await runTool(page, 'miTWrite');
    await page.click('#cmdOK');
    assert.match(await messageText(page), /^端口 WCH CH340 \(1a86:7523\)：正被另一个程序或此页面的另一个标签页使用——请关闭它后重试/);
    await answer(page, 'ok');
    await page.click('#cmdCancel');
    await context.close();
  });
});

describe('files', () => {
  test('open through the file input, refuse a wrong file, save as a download', async () => {
    const downloads = mkdtempSync(join(workDir, 'downloads-'));
    const { page, context } = await site.open({ downloads });
    await openFile(page, files.programmed);
    await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
    assert.deepEqual(await rows(page), nativeRows(files.programmed));

    writeFileSync(tempPath('not-a-radio.dat'), 'SLQFEO but not compressed');
    await openFile(page, tempPath('not-a-radio.dat'));
    assert.equal(await messageText(page), 'Incorrect File Type.');
    await answer(page, 'ok');
    assert.match(await page.title(), /programmed\.dat/);
    assert.deepEqual(await rows(page), nativeRows(files.programmed));

    await runTool(page, 'miFSave');
    const saved = join(downloads, 'programmed.dat');
    for (let wait = 0; wait < 100 && !existsSync(saved); ++wait) await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(readdirSync(downloads), ['programmed.dat']);
    writeFileSync(tempPath('programmed-shown.bin'), imageOf(files.programmed));
    assert.deepEqual(readFileSync(saved), zq614(['encode', tempPath('programmed-shown.bin'), '-o', '-']));
    await context.close();
  });

  test('a CSV import lists the row it cannot represent and takes the others', async () => {
    writeFileSync(tempPath('page.csv'), 'Location,Frequency,Duplex,Offset\n2,446.1,,0\n3,999,,0\n');
    const { page, context } = await site.open();
    const [chooser] = await Promise.all([page.waitForFileChooser(), runTool(page, 'miFImportCsv')]);
    await chooser.accept([tempPath('page.csv')]);
    const report = await messageText(page);
    assert.match(report, /These rows of page\.csv cannot be represented/);
    assert.match(report, /Line 3: Frequency 999 MHz is outside 400-470 MHz/);
    await answer(page, 'ok');
    const shown = await rows(page);
    assert.deepEqual([shown[1][0], shown[2][0]], ['446.10000', '']);
    await context.close();
  });
});

test('the language follows the browser, is switched and remembered', async () => {
  const { page, context } = await site.open();
  assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.textContent), 'Rx Freq');
  await runTool(page, 'miLChinese');
  assert.equal(await page.$eval('#Channelgrid thead th:nth-child(2)', (cell) => cell.textContent), '接收频率');
  assert.equal(await page.$eval('[data-tool=mnuFile]', (item) => item.getAttribute('aria-label')), '文件(F)');
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.equal(await page.$eval('#fraChannel-caption', (caption) => caption.textContent), '信道信息');
  await context.close();
});

test('after the first visit the page opens without the server', async () => {
  const own = await serveSite();
  const { page, context } = await openPage(site.browser, own.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  own.stop();
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.equal((await rows(page)).length, 16);
  await context.close();
});
