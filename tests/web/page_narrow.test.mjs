// The page on a phone (390 × 844): nothing wider than the screen, the bars
// wrapped and their menus on the screen, the panels one under the other,
// and the grid scrolling sideways under its fixed channel numbers.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { makeFixtures } from './fixtures.mjs';
import { openFile, pageUnderTest } from './page_driver.mjs';

const kWidth = 390;
const kHeight = 844;

let files;
const site = pageUnderTest({ viewport: { width: kWidth, height: kHeight } });

before(async () => {
  files = makeFixtures();
});

// The boxes of the elements `selector` finds, in viewport pixels.
function boxes(page, selector) {
  return page.$$eval(selector, (found) =>
    found.map((element) => {
      const { left, right, top, bottom } = element.getBoundingClientRect();
      return { name: element.getAttribute('aria-label') ?? element.id, left, right, top, bottom };
    }),
  );
}

function assertOnScreen(found, what) {
  for (const box of found) {
    assert.ok(box.left >= 0 && box.right <= kWidth, `${what} ${box.name}: ${box.left}-${box.right} is not within 0-${kWidth}`);
    assert.ok(box.top >= 0 && box.bottom <= kHeight, `${what} ${box.name}: ${box.top}-${box.bottom} is not within 0-${kHeight}`);
  }
}

test('the page is no wider than a phone; the panels stand one under the other; every menu opens on the screen', async () => {
  const { page, context, errors } = await site.open();
  assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= kWidth);
  const [model, setting, channel] = await Promise.all(['#fraModel', '#fraSetting', '#fraChannel'].map(async (id) => (await boxes(page, id))[0]));
  assert.ok(setting.top >= model.bottom && channel.top >= setting.bottom, 'the panels stand one under the other');
  assert.ok(setting.right - setting.left > kWidth * 0.9, 'Optional Features takes the width of the screen');

  const titles = await boxes(page, '#MainBar .menubar-item');
  assert.equal(titles.length, 7);
  assertOnScreen(titles, 'the menu title');
  for (const title of titles) {
    await page.click(`#MainBar [aria-label="${title.name}"]`);
    await page.waitForSelector('.popup-menu');
    // Submenus too (Setup ▸ Language).
    for (const opener of await page.$$('.popup-menu [aria-haspopup=menu]')) await opener.click();
    assertOnScreen(await boxes(page, '.popup-menu'), `the menu under ${title.name}:`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('.popup-menu'));
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the channel numbers stay at the left edge while the grid scrolls sideways, and its edge shows there is more', async () => {
  const { page, context } = await site.open();
  await openFile(page, files.programmed);
  await page.waitForFunction(() => document.title.endsWith('[FileName: programmed.dat]'));
  // What shows at the grid's left edge, and whether its right edge fades,
  // once a scroll has been drawn.
  const edges = () =>
    page.evaluate(async () => {
      for (let frame = 0; frame < 2; ++frame) await new Promise((resolve) => requestAnimationFrame(resolve));
      const wrap = document.querySelector('.grid-wrap');
      const box = wrap.getBoundingClientRect();
      const number = document.querySelector('#Channelgrid tbody tr:nth-child(3) th');
      const numberBox = number.getBoundingClientRect();
      const style = getComputedStyle(wrap);
      const current = document.querySelector('#Channelgrid td.current').getBoundingClientRect();
      return {
        scrolled: wrap.scrollLeft > 0,
        numberLeft: Math.round(numberBox.left - box.left),
        numberShown: document.elementFromPoint(numberBox.left + 5, numberBox.top + numberBox.height / 2) === number,
        currentBesideNumbers: current.left >= numberBox.right - 1,
        fades: (style.maskImage || style.webkitMaskImage || 'none') !== 'none',
      };
    });
  assert.deepEqual(await edges(), { scrolled: false, numberLeft: 0, numberShown: true, currentBesideNumbers: true, fades: true });
  // The last column, with the keyboard: the grid scrolls to its end.
  await page.focus('#Channelgrid');
  await page.keyboard.press('End');
  assert.deepEqual(await edges(), { scrolled: true, numberLeft: 0, numberShown: true, currentBesideNumbers: true, fades: false });
  // Back to Rx Freq: the cell stops beside the numbers, not beneath them.
  await page.keyboard.press('Home');
  assert.deepEqual(await edges(), { scrolled: false, numberLeft: 0, numberShown: true, currentBesideNumbers: true, fades: true });
  // A swipe's scroll leaves the numbers where they are.
  await page.$eval('.grid-wrap', (wrap) => (wrap.scrollLeft = 150));
  assert.deepEqual(await edges(), { scrolled: true, numberLeft: 0, numberShown: true, currentBesideNumbers: false, fades: true });
  await context.close();
});
