// Screenshots of the browser edition in English and Chinese, with the same
// channels as the window's screenshots: docs/page-en.png, docs/page-zh.png.
//   node docs/web-screenshots.mjs    (after ./run --web or ./test built the site)
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, root, serveSite } from '../tests/web/browser.mjs';
import { tempPath, zq614 } from '../tests/web/fixtures.mjs';
import { openFile, openPage, runTool } from '../tests/web/page_driver.mjs';

const csv = [
  'Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,CrossMode,Mode,Skip,Power',
  '1,439.125000,,0.000000,TSQL,67.0,67.0,023,NN,Tone->Tone,FM,,5.0W',
  '2,442.325000,+,5.000000,Tone,100.0,100.0,023,NN,Tone->Tone,FM,,5.0W',
  '3,446.006250,,0.000000,DTCS,88.5,88.5,023,NN,Tone->Tone,NFM,,1.0W',
  '4,446.093750,off,0.000000,,88.5,88.5,023,NN,Tone->Tone,NFM,S,1.0W',
  '5,462.562500,+,5.000000,TSQL,88.5,88.5,023,NN,Tone->Tone,NFM,,5.0W',
  '6,435.300000,,0.000000,,88.5,88.5,023,NN,Tone->Tone,FM,S,1.0W',
].join('\n');
writeFileSync(tempPath('screenshot.csv'), `${csv}\n`);
zq614(['import-csv', tempPath('screenshot.csv'), '-o', tempPath('Untitled.dat')]);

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
