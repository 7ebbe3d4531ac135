// The module under node, the native command-line tool, and the data files
// both are given: a new document, the CHIRP export fixture imported, and odd
// images of random bytes.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { root } from './browser.mjs';

const require = createRequire(import.meta.url);
export const moduleDir = join(root, process.env.ZQ614_WEB_BUILD ?? 'build-web');
export const zq614Path = join(process.env.ZQ614_BUILD ?? join(root, 'build'), 'src/cli/zq614');

// The same .wasm the page loads, handed over as bytes: node has no file URL
// for it to fetch.
export async function loadModule() {
  const create = require(join(moduleDir, 'zq614.js'));
  return create({ wasmBinary: readFileSync(join(moduleDir, 'zq614.wasm')) });
}

export function zq614(args, input) {
  return execFileSync(zq614Path, args, { input, maxBuffer: 1 << 24 });
}

export const workDir = mkdtempSync(join(tmpdir(), 'zq614-web-'));

export function tempPath(name) {
  return join(workDir, name);
}

// A small deterministic generator, so a failing image can be made again.
export function randomBytes(seed, length) {
  const bytes = new Uint8Array(length);
  let state = seed >>> 0;
  for (let index = 0; index < length; ++index) {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    bytes[index] = state >>> 24;
  }
  return bytes;
}

// Data files by name: "new", "programmed" (the CHIRP fixture), "random-N".
export function makeFixtures() {
  const files = {};
  zq614(['new', '-o', tempPath('new.dat')]);
  files.new = tempPath('new.dat');
  zq614(['import-csv', join(root, 'tests/files/data/chirp_export.csv'), '-o', tempPath('programmed.dat'), '--skip-invalid']);
  files.programmed = tempPath('programmed.dat');
  for (const seed of [1, 2, 3]) {
    const image = tempPath(`random-${seed}.bin`);
    writeFileSync(image, randomBytes(seed, 4096));
    zq614(['encode', image, '-o', tempPath(`random-${seed}.dat`)]);
    files[`random-${seed}`] = tempPath(`random-${seed}.dat`);
  }
  return files;
}

// The memory image of a data file, as the module reads it.
export function imageOf(module, file) {
  const document = new module.Document();
  document.open(readFileSync(file), 'file.dat');
  const image = document.image();
  document.delete();
  return image;
}

// The bytes a write sends, in the ranges the clone exchange moves, without
// the first block, which always carries fixed bytes.
export function clonedRanges(image) {
  return Buffer.concat([Buffer.from(image.subarray(0x010, 0x180)), Buffer.from(image.subarray(0x1b0, 0x340))]);
}

// What `zq614 show --json` gives as grid rows.
export function nativeRows(file) {
  const shown = JSON.parse(zq614(['show', file, '--json']).toString());
  return shown.channels.map((channel) => ['rx', 'tx', 'dec', 'enc', 'power', 'wn', 'scan', 'bcl'].map((key) => channel[key]));
}

// The document as `zq614 show --json` prints it, from the module's Document.
export function shownJson(document, language) {
  const keys = ['rx', 'tx', 'dec', 'enc', 'power', 'wn', 'scan', 'bcl'];
  const channels = [];
  for (let channel = 1; channel <= 16; ++channel) {
    const texts = document.rowTexts(channel, language);
    channels.push(Object.fromEntries([['ch', channel], ...keys.map((key, index) => [key, texts[index]])]));
  }
  const settings = {};
  const english = document.settingLists('en');
  document.settingLists(language).forEach((list, index) => {
    settings[english[index].label] = list.selected < 0 ? null : list.items[list.selected];
  });
  for (const timer of document.timers('en')) settings[timer.label] = timer.seconds;
  return { channels, settings, message: document.messageLines() };
}
