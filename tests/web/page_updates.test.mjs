// The service worker and updates, in headless Chromium: a rebuilt site reaches
// an open page (its notice, then Reload) and a reloaded one; the worker
// answers only for the page's own folder; and a first visit downloads each
// file once, compressed, the worker's copy coming from the browser's cache.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createConnection, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { launchBrowser, root, serveSite, siteDir } from './browser.mjs';
import { openPage, runTool } from './page_driver.mjs';

const work = mkdtempSync(join(tmpdir(), 'zq614-updates-'));
let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// A copy of the built site, served from a folder of its own.
function copySite(name) {
  const site = join(work, name);
  cpSync(siteDir, site, { recursive: true });
  return site;
}

// A new build in which only app.js differs: it marks the page it runs in.
function rebuild(site, build) {
  appendFileSync(join(site, 'app.js'), `\nwindow.zq614Build = ${JSON.stringify(build)};\n`);
  execFileSync(process.execPath, [join(root, 'web/build-page.mjs'), '--worker', site], { stdio: 'ignore' });
}

async function controlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
}

const build = (page) => page.evaluate(() => window.zq614Build ?? 'first');
const notice = (page) => page.$eval('#update-notice', (element) => element.textContent);

test('a rebuilt site reaches an open page through its notice, and a reloaded page at once', async () => {
  const server = await serveSite(copySite('rebuilt'));
  const { page, context, errors } = await openPage(browser, server.url);
  try {
    await controlled(page);
    assert.equal(await page.$('#update-notice'), null);

    // The open page: told once the worker has the new version; it runs the
    // old one until Reload.
    rebuild(join(work, 'rebuilt'), 'second');
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await page.waitForSelector('#update-notice');
    assert.equal(await notice(page), 'A new version is ready — Reload');
    assert.equal(await build(page), 'first');
    await runTool(page, 'miLChinese');
    assert.equal(await notice(page), '新版本已就绪—— 重新加载');
    await runTool(page, 'miLEnglish');
    await page.click('#update-notice button');
    await page.waitForFunction(() => window.zq614Build === 'second');
    await page.waitForSelector('#app[aria-busy=false]');
    assert.equal(await page.$('#update-notice'), null);

    // A reload after the next build opens it.
    rebuild(join(work, 'rebuilt'), 'third');
    await page.reload();
    await page.waitForFunction(() => window.zq614Build === 'third');
    await page.waitForSelector('#app[aria-busy=false]');
    assert.equal(await page.$('#update-notice'), null);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    server.stop();
  }
});

test('the worker answers only the page: other pages of the origin and missing paths go to the server', async () => {
  const site = copySite('origin');
  mkdirSync(join(site, 'other'));
  writeFileSync(join(site, 'other/page.html'), '<!doctype html><title>another page</title><p>another page');
  const server = await serveSite(site);
  const { page, context } = await openPage(browser, server.url);
  try {
    await controlled(page);
    for (const [path, status, title] of [
      ['other/page.html', 200, 'another page'],
      ['missing', 404, ''],
      ['missing/index.html', 404, ''],
      ['index.html?from=home', 200, 'ZQ-614'],
      ['', 200, 'ZQ-614'],
    ]) {
      const response = await page.goto(new URL(path, server.url).href);
      assert.equal(response.status(), status, path);
      const programmer = title === 'ZQ-614';
      assert.equal(programmer ? (await page.title()).slice(0, 6) : await page.title(), title, path);
      assert.equal(response.fromServiceWorker(), programmer, path);
    }
  } finally {
    await context.close();
    server.stop();
  }
});

// Counts what the server sends through a proxy in front of it: every
// response's status by path, and the bytes.
async function countingProxy(target) {
  const { hostname, port } = new URL(target);
  const counts = { bytes: 0, answers: [] };
  const proxy = createServer((client) => {
    const upstream = createConnection(Number(port), hostname);
    const paths = [];
    client.on('data', (chunk) => {
      for (const [, path] of chunk.toString('latin1').matchAll(/^(?:GET|HEAD) (\S+) HTTP\/1\.1\r$/gm)) paths.push(path);
      upstream.write(chunk);
    });
    upstream.on('data', (chunk) => {
      counts.bytes += chunk.length;
      for (const [, status] of chunk.toString('latin1').matchAll(/HTTP\/1\.1 (\d{3}) /g)) counts.answers.push([paths.shift(), Number(status)]);
      client.write(chunk);
    });
    const close = () => {
      client.destroy();
      upstream.destroy();
    };
    client.on('error', close).on('close', close);
    upstream.on('error', close).on('close', close);
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${proxy.address().port}/`, counts, close: () => proxy.close() };
}

test('a first visit downloads each file once, compressed: the worker revalidates what the page fetched', async (t) => {
  const server = await serveSite();
  const proxy = await countingProxy(server.url);
  const { page, context } = await openPage(browser, proxy.url);
  try {
    await controlled(page);
    // later/ waits for the dialog that loads it.
    const files = readdirSync(siteDir, { withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => entry.name);
    const gzipTotal = files.reduce((sum, file) => sum + gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length, 0);
    const { bytes, answers } = proxy.counts;
    t.diagnostic(`${bytes} bytes in ${answers.length} answers; the files gzipped: ${gzipTotal} bytes`);
    const whole = answers.filter(([, status]) => status === 200).map(([path]) => (path === '/' ? '/index.html' : path));
    assert.deepEqual([...whole].sort(), [...new Set(whole)].sort(), 'no file is downloaded twice');
    assert.deepEqual(
      answers.filter(([, status]) => status !== 200 && status !== 304),
      [],
      'every answer is a file or a 304',
    );
    // What is sent beyond the compressed files is headers.
    assert.ok(bytes <= gzipTotal + 400 * answers.length, `${bytes} bytes`);
  } finally {
    await context.close();
    proxy.close();
    server.stop();
  }
});
