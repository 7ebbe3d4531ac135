// The page's timer for the clone exchange's waits, under node: never before
// its delay, and a stop or a new start leaves the earlier callback out.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { importPageSource } from './page_source.mjs';

let PreciseTimer;

before(async () => {
  ({ PreciseTimer } = await importPageSource('precise_timer.ts'));
});

const fired = (timer, ms) =>
  new Promise((resolve) => {
    const start = performance.now();
    timer.start(ms, () => resolve(performance.now() - start));
  });

test('fires once its delay has passed, short or long', async () => {
  for (const ms of [0, 1, 5, 24]) assert.ok((await fired(new PreciseTimer(), ms)) >= ms, `${ms} ms`);
});

test('a stop, or a new start, leaves the earlier callback out', async () => {
  const calls = [];
  const timer = new PreciseTimer();
  timer.start(3, () => calls.push('stopped'));
  timer.stop();
  timer.start(3, () => calls.push('replaced'));
  timer.start(6, () => calls.push('last'));
  await new Promise((resolve) => setTimeout(resolve, 30));
  assert.deepEqual(calls, ['last']);
});
