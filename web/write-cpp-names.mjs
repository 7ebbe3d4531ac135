// Writes the C++ names the page uses, with their values, from the headers
// that define them, as TypeScript modules under src/generated (not kept in
// git): the text table's ids (src/core/text_ids.h, for texts.ts) and the
// channel row's fields (src/core/channel_edits.h, for module.ts). The bundler
// puts each number in place of its name, so the page carries only the numbers
// it uses.
//   node write-cpp-names.mjs
// A module is written only when its content changes.
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const core = join(here, '../src/core');

function heading(header) {
  return `// Written by web/write-cpp-names.mjs from src/core/${header}; edit that header instead.`;
}

// The header's constants and its comments between them; anything else that
// declares something is refused rather than left out.
function textIdsModule(source) {
  const lines = [heading('text_ids.h')];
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
  return lines;
}

// The enumeration ChannelField and kChannelFieldCount, which must agree.
function channelFieldsModule(source) {
  const enumeration = /enum class ChannelField \{([^}]*)\};/.exec(source);
  const count = /constexpr int kChannelFieldCount = ([0-9]+);/.exec(source);
  if (!enumeration || !count) throw new Error('channel_edits.h: ChannelField or kChannelFieldCount not found');
  const names = enumeration[1].split(',').map((name) => name.trim()).filter(Boolean);
  if (names.some((name) => !/^k[A-Za-z0-9]+$/.test(name)) || names.length !== Number(count[1]))
    throw new Error(`channel_edits.h: ChannelField is not ${count[1]} plain names: ${names.join(', ')}`);
  return [
    heading('channel_edits.h'),
    '// The channel row\'s fields, in the grid\'s column order after "CH.".',
    'export const enum ChannelField {',
    ...names.map((name, index) => `  ${name} = ${index},`),
    '}',
    `export const kChannelFieldCount = ${count[1]};`,
  ];
}

function write(file, lines) {
  const output = join(here, 'src/generated', file);
  const text = `${lines.join('\n')}\n`;
  let current;
  try {
    current = readFileSync(output, 'utf8');
  } catch {
    current = undefined;
  }
  if (current === text) return;
  mkdirSync(dirname(output), { recursive: true });
  // Several builds may write it at once: each renames a whole file into place.
  const temporary = `${output}.${process.pid}.tmp`;
  writeFileSync(temporary, text);
  renameSync(temporary, output);
}

write('text_ids.ts', textIdsModule(readFileSync(join(core, 'text_ids.h'), 'utf8')));
write('channel_fields.ts', channelFieldsModule(readFileSync(join(core, 'channel_edits.h'), 'utf8')));
