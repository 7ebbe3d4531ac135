// A file of the page's TypeScript source as a module node can import,
// bundled with the page's own esbuild.
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { root } from './browser.mjs';
import { tempPath } from './fixtures.mjs';

const require = createRequire(join(root, 'web/package.json'));

export async function importPageSource(file) {
  const { build } = require('esbuild');
  const { outputFiles } = await build({
    entryPoints: [join(root, 'web/src', file)],
    bundle: true,
    format: 'esm',
    write: false,
    logLevel: 'warning',
  });
  const bundled = tempPath(`${basename(file, '.ts')}.mjs`);
  writeFileSync(bundled, outputFiles[0].text);
  return import(pathToFileURL(bundled));
}
