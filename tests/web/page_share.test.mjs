// Sharing on the page: a page opened with a programming's link shows that
// programming as "Shared programming" and drops the link from its address;
// a link that holds no programming is refused in the words the command-line
// tool uses and leaves the document as it was; Share gives the link the
// tool makes for the same data file, and its QR code's PNG reads back as it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { crc32 } from 'node:zlib';
import { before, test } from 'node:test';
import { makeFixtures, nativeRows, tempPath, workDir, zq614, zq614Path } from './fixtures.mjs';
import { answer, downloaded, messageText, openFile, openPage, pageUnderTest, rows, runTool } from './page_driver.mjs';

let files;
const site = pageUnderTest();

before(() => {
  files = makeFixtures();
});

function linkOf(file, base) {
  return zq614(['link', file, '--base', base]).toString().trim();
}

function base64url(bytes) {
  return Buffer.from(bytes).toString('base64url');
}

// The words `zq614 open-link` refuses a link with.
function nativeRefusal(link) {
  try {
    execFileSync(zq614Path, ['open-link', link, '-o', tempPath('refused.dat')], { stdio: 'pipe' });
  } catch (error) {
    return error.stderr.toString().trim().replace(/^zq614: open-link: /, '');
  }
  throw new Error(`zq614 open-link took ${link}`);
}

async function pageState(page) {
  return { rows: await rows(page), title: await page.title(), hash: await page.evaluate(() => location.hash) };
}

test('a page opened with a programming link shows the programming as a new document, and the link leaves the address', async () => {
  const link = linkOf(files.programmed, site.server.url);
  const { page, errors } = await openPage(site.browser, link);
  await page.waitForFunction(() => document.title.includes('Shared programming'));
  assert.deepEqual(await rows(page), nativeRows(files.programmed));
  assert.equal(await page.evaluate(() => location.href), site.server.url);
  assert.match(await page.$eval('#msBarPanel2', (element) => element.textContent), /from a link/);
  // A reload opens no link again.
  await page.reload();
  await page.waitForSelector('#app[aria-busy=false]');
  assert.ok(!(await page.title()).includes('Shared programming'));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test('links that hold no programming are refused with the reason and the document stays', async () => {
  const link = linkOf(files.programmed, site.server.url);
  const fragment = link.indexOf('#zq614=1.') + '#zq614=1'.length;
  const front = link.slice(0, fragment);
  const [data, sum] = link.slice(fragment + 1).split('.');
  const changed = data[40] === 'A' ? 'B' : 'A';
  const notData = Buffer.from('a text file, not a data file\n');
  const notDataSum = Buffer.alloc(4);
  notDataSum.writeUInt32BE(crc32(notData));
  const cases = [
    ['a changed character', `${front}.${data.slice(0, 40)}${changed}${data.slice(41)}.${sum}`],
    ['truncated', link.slice(0, link.length - 30)],
    ['another version', `${front.replace(/=1$/, '=2')}.${data}.${sum}`],
    ['not base64url', `${front}.${data.slice(0, 40)}*${data.slice(41)}.${sum}`],
    ['no data file', `${front}.${base64url(notData)}.${base64url(notDataSum)}`],
  ];
  // Opened with the link: the new document stays.
  {
    const { page } = await openPage(site.browser, cases[0][1]);
    assert.equal(await messageText(page), nativeRefusal(cases[0][1]));
    await answer(page, 'ok');
    assert.deepEqual(await rows(page), nativeRows(files.new));
    assert.ok(!(await page.title()).includes('Shared programming'));
    assert.equal(await page.evaluate(() => location.hash), '');
    await page.browserContext().close();
  }
  // Given to the page showing a file: the file stays.
  const { page, errors } = await openPage(site.browser, site.server.url);
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  const before = await pageState(page);
  for (const [fault, bad] of cases) {
    await page.evaluate((hash) => (location.hash = hash), bad.slice(bad.indexOf('#')));
    assert.equal(await messageText(page), nativeRefusal(bad), fault);
    await answer(page, 'ok');
    assert.deepEqual(await pageState(page), before, fault);
  }
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test('a link given to a page with unsaved changes asks first; Cancel keeps the document', async () => {
  const { page } = await openPage(site.browser, site.server.url);
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  await page.evaluate(() => window.zq614.document.enterFrequency(1, 0, '439', 'en'));
  const before = await rows(page);
  const link = linkOf(files.new, site.server.url);
  await page.evaluate((hash) => (location.hash = hash), link.slice(link.indexOf('#')));
  await answer(page, 'cancel');
  assert.deepEqual(await rows(page), before);
  assert.equal(await page.evaluate(() => location.hash), '');
  await page.browserContext().close();
});

test('File > Open Link... takes the bare form', async () => {
  const { page } = await openPage(site.browser, site.server.url);
  await runTool(page, 'miFOpenLink');
  await page.waitForSelector('dialog[open] input.open-link');
  await page.type('dialog[open] input.open-link', linkOf(files.programmed, ''));
  await answer(page, 'ok');
  // As Open, on a document never saved.
  await answer(page, 'no');
  await page.waitForFunction(() => document.title.includes('Shared programming'));
  assert.deepEqual(await rows(page), nativeRows(files.programmed));
  await page.browserContext().close();
});

test("Share gives the tool's link for the page's address, and its PNG reads back as the link", async (t) => {
  const downloads = mkdtempSync(join(workDir, 'share-'));
  const { page, errors } = await openPage(site.browser, site.server.url, { downloads });
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  await runTool(page, 'miFShare');
  await page.waitForSelector('dialog[open] textarea.share-link');
  const shown = await page.$eval('dialog[open] textarea.share-link', (element) => element.value);
  // The tool's link for what the page would save.
  const saved = tempPath('shared.dat');
  writeFileSync(saved, Buffer.from(await page.evaluate(() => Array.from(window.zq614.document.fileBytes()))));
  const base = await page.evaluate(() => location.origin + location.pathname);
  assert.equal(shown, linkOf(saved, base));
  assert.deepEqual(errors, []);
  if (!hasZbarimg()) {
    t.skip('zbarimg is not installed');
    return;
  }
  await page.click('dialog[open] [data-button="savePng"]');
  const png = tempPath('programmed.png');
  writeFileSync(png, await downloaded(join(downloads, 'programmed.png')));
  assert.equal(execFileSync('zbarimg', ['-q', '--raw', png]).toString().trim(), shown);
  assert.ok(readFileSync(png).subarray(1, 4).equals(Buffer.from('PNG')));
  await page.browserContext().close();
});

function hasZbarimg() {
  try {
    execFileSync('zbarimg', ['--version']);
    return true;
  } catch {
    return false;
  }
}
