// Screenshots of the browser edition in English and Chinese, of the data
// file the window's screenshots were typed into (docs/screenshots.sh saves
// it): docs/page-en.png, docs/page-zh.png.
//   node docs/web-screenshots.mjs    (after ./run --web or ./test built the site)
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, root, serveSite } from '../tests/web/browser.mjs';
import { tempPath } from '../tests/web/fixtures.mjs';
import { openFile, openPage, runTool } from '../tests/web/page_driver.mjs';

// Under the new document's name, as the window shows it before it is saved.
copyFileSync(join(root, 'docs/screenshot-channels.dat'), tempPath('Untitled.dat'));

const server = await serveSite();
const browser = await launchBrowser({ viewport: { width: 1100, height: 790 } });
const { page } = await openPage(browser, server.url);
await openFile(page, tempPath('Untitled.dat'));
await page.waitForFunction(() => document.querySelector('#cell-1-1').textContent !== '');
await page.click('#cell-7-1');
await page.keyboard.press('Escape');
await page.focus('#Channelgrid');
await page.evaluate(() => window.scrollTo(0, 0));
await page.screenshot({ path: join(root, 'docs/page-en.png') });
await runTool(page, 'miLChinese');
await page.click('#cell-1-1');
await page.keyboard.press('Escape');
await page.focus('#Channelgrid');
await page.evaluate(() => window.scrollTo(0, 0));
await page.screenshot({ path: join(root, 'docs/page-zh.png') });
await browser.close();
server.stop();
