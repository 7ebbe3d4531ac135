// The browser edition's figures, in headless Chromium on this machine:
//   - what a first visit downloads, gzip-compressed, by file and in total;
//   - the time from navigation to a usable grid, beside a blank page that
//     only instantiates an empty WebAssembly module (their ratio), and to the
//     first paint of the window (drawn by the HTML before the module is in);
//   - a read and a write against the page's virtual radio, paced like a
//     9600-baud line, beside the floor that the line and the exchange's
//     fixed waits set (as bench_clone reckons it); then verified, beside
//     the floors of both passes (a write's second pass is a read).
//
//   node bench/bench_web.mjs [RUNS] [--start]   (default 7; medians count;
//                                                --start: no transfers)
// Needs the site built (./run --web or scripts/web.sh) in build-web/site, or
// the folder ZQ614_SITE names.
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, serveSite, siteDir } from '../tests/web/browser.mjs';
import { workDir } from '../tests/web/fixtures.mjs';

const args = process.argv.slice(2);
const runs = Number(args.find((arg) => !arg.startsWith('--')) ?? 7);
const startOnly = args.includes('--start');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Sizes: every file of the site's folder is fetched on the first visit (the
// page's, then the service worker's copy of the rest); later/, which a
// dialog loads when it first opens, is not.
let total = 0;
console.log('First visit, gzip -9 bytes by file:');
for (const file of readdirSync(siteDir).sort()) {
  if (!statSync(join(siteDir, file)).isFile()) continue;
  const size = gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length;
  total += size;
  console.log(`  ${file.padEnd(22)} ${String(size).padStart(7)}`);
}
console.log(`  ${'total'.padEnd(22)} ${String(total).padStart(7)}  (${(total / 1024).toFixed(1)} KiB; target under 150 KiB)`);

// A blank page beside the site: an empty module, instantiated as the page
// instantiates its own.
const blankDir = mkdtempSync(join(workDir, 'blank-'));
writeFileSync(join(blankDir, 'empty.wasm'), Uint8Array.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
writeFileSync(
  join(blankDir, 'index.html'),
  `<!doctype html><meta charset="utf-8"><title>blank</title><body><script>
WebAssembly.instantiateStreaming(fetch('empty.wasm')).then(() => performance.mark('zq614-usable'));
</script>`,
);

const site = await serveSite();
const blank = await serveSite(blankDir);
const browser = await launchBrowser();

// Milliseconds from navigation to the usable mark, and to the first paint
// with content, which may come after the mark (the blank page has none: -1).
async function timeToUsable(url, withPaint) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  const times = await page.evaluate(
    (waitForPaint) =>
      new Promise((resolve) => {
        const look = () => {
          const mark = performance.getEntriesByName('zq614-usable')[0];
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          if (mark && (paint || !waitForPaint)) resolve({ usable: mark.startTime, paint: paint?.startTime ?? -1 });
          else setTimeout(look, 5);
        };
        look();
      }),
    withPaint,
  );
  await context.close();
  return times;
}

const pageTimes = [];
const blankTimes = [];
for (let run = 0; run < runs; ++run) {
  blankTimes.push(await timeToUsable(blank.url, false));
  pageTimes.push(await timeToUsable(site.url, true));
}
const pageMs = median(pageTimes.map((times) => times.usable));
const paintMs = median(pageTimes.map((times) => times.paint));
const blankMs = median(blankTimes.map((times) => times.usable));
// Each run loads the blank page and then the site, so the median of their
// ratios run by run holds up better than the ratio of medians on a machine
// whose load changes.
const pairedRatio = median(pageTimes.map((times, run) => times.usable / blankTimes[run].usable));
console.log(`\nNavigation to a usable grid: ${pageMs.toFixed(1)} ms; blank page with an empty module: ${blankMs.toFixed(1)} ms; ratio ${(pageMs / blankMs).toFixed(2)} (run by run ${pairedRatio.toFixed(2)})`);
console.log(`Navigation to the window's first paint: ${paintMs.toFixed(1)} ms`);

// Transfers through the page's own Read and Write against its virtual radio.
const kByteMs = (11 * 1000) / 9600;
const kFixedBytes = 7 + 1 + 1 + 5 + 1;
const kFixedWaitsMs = 30 + 20 + 10 + 1 + 48 * 5 + 10 + 50;
const floorMs = (blockBytes) => (kFixedBytes + 49 * blockBytes) * kByteMs + kFixedWaitsMs;

// A transfer from OK to its completion message; a write shown first from the
// start of the read before it, Write pressed as soon as the changes show.
async function timeTransfer(tool, verify, showChangesFirst = false) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(
    (verifyChoice, showChoice) => {
      localStorage.setItem('zq614.port', 'virtual');
      localStorage.setItem('zq614.verifyTransfers', verifyChoice);
      localStorage.setItem('zq614.showChangesFirst', showChoice);
    },
    verify ? 'on' : 'off',
    showChangesFirst ? 'on' : 'off',
  );
  await page.goto(site.url);
  await page.waitForSelector('#app[aria-busy=false]');
  await page.evaluate((id) => {
    document.querySelector(`#MainBar [data-tool="mnuTransfer"]`).click();
    document.querySelector(`.popup-menu [data-tool="${id}"]`).click();
  }, tool);
  await page.waitForSelector('#cmdOK');
  await page.click('#cmdOK');
  if (showChangesFirst) {
    await page.waitForSelector('dialog[open] [data-button="write"]');
    await page.click('dialog[open] [data-button="write"]');
  }
  await page.waitForSelector('dialog[open] .message-text');
  const ms = await page.evaluate(() => {
    const [start] = performance.getEntriesByName('zq614-transfer-start');
    const end = performance.getEntriesByName('zq614-transfer-completed').at(-1);
    return end && start ? end.startTime - start.startTime : NaN;
  });
  await context.close();
  return ms;
}

const kReadBlockBytes = 4 + 20;
const kWriteBlockBytes = 20 + 1;
console.log('');
for (const verify of startOnly ? [] : [false, true]) {
  for (const [tool, name, blockBytes] of [
    ['miTRead', 'read ', kReadBlockBytes],
    ['miTWrite', 'write', kWriteBlockBytes],
  ]) {
    const times = [];
    for (let run = 0; run < Math.min(runs, 5); ++run) times.push(await timeTransfer(tool, verify));
    const ms = median(times);
    const floor = floorMs(blockBytes) + (verify ? floorMs(kReadBlockBytes) : 0);
    const label = `${name}${verify ? ', verified' : ''}`;
    console.log(`${label.padEnd(15)} ${ms.toFixed(0).padStart(5)} ms, floor ${floor.toFixed(0).padStart(5)} ms, ratio ${(ms / floor).toFixed(3)} (aim 1.05)`);
  }
}
if (!startOnly) {
  // Show changes before writing with Verify transfers: the read before the
  // write, the write and the read that verifies it.
  const times = [];
  for (let run = 0; run < Math.min(runs, 5); ++run) times.push(await timeTransfer('miTWrite', true, true));
  const ms = median(times);
  const floor = 2 * floorMs(kReadBlockBytes) + floorMs(kWriteBlockBytes);
  console.log(`write shown first, verified ${ms.toFixed(0).padStart(5)} ms, floor ${floor.toFixed(0).padStart(5)} ms, ratio ${(ms / floor).toFixed(3)}`);
}

await browser.close();
site.stop();
blank.stop();
