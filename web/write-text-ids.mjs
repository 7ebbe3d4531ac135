// Writes the text table's ids for the page from the C++ header that names
// them (src/core/text_ids.h), under the same names, as a TypeScript module
// (src/generated/text_ids.ts, not kept in git) that texts.ts passes on. The
// bundler puts each number in place of its name, so the page carries only the
// numbers it uses.
//   node write-text-ids.mjs
// The module is written only when its content changes.
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const header = join(here, '../src/core/text_ids.h');
const output = join(here, 'src/generated/text_ids.ts');

// The header's constants and its comments between them; anything else that
// declares something is refused rather than left out.
function textIdsModule(source) {
  const lines = ['// Written by web/write-text-ids.mjs from src/core/text_ids.h; edit that header instead.'];
  let started = false;
  source.split('\n').forEach((line, index) => {
    const constant = /^constexpr int (kText[A-Za-z0-9]+) = ([0-9]+);$/.exec(line);
    if (constant) {
      started = true;
      lines.push(`export const ${constant[1]} = ${constant[2]};`);
    } else if (started && line.startsWith('//')) {
      lines.push(line);
    } else if (line.trim() !== '' && !line.startsWith('//') && line !== '#pragma once') {
      throw new Error(`text_ids.h:${index + 1}: not a constant of the form "constexpr int kTextName = number;": ${line}`);
    }
  });
  return `${lines.join('\n')}\n`;
}

const text = textIdsModule(readFileSync(header, 'utf8'));
let current;
try {
  current = readFileSync(output, 'utf8');
} catch {
  current = undefined;
}
if (current !== text) {
  mkdirSync(dirname(output), { recursive: true });
  // Several builds may write it at once: each renames a whole file into place.
  const temporary = `${output}.${process.pid}.tmp`;
  writeFileSync(temporary, text);
  renameSync(temporary, output);
}
