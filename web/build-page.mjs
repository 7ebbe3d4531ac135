// Builds the site folder: the page's bundle, the service worker with the
// list of files it keeps, the static files, the icons and the module.
//   node build-page.mjs MODULE_DIR SITE_DIR
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [moduleDir, siteDir] = process.argv.slice(2);
if (!moduleDir || !siteDir) {
  console.error('usage: node build-page.mjs MODULE_DIR SITE_DIR');
  process.exit(2);
}

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
const icons = join(here, '../src/ui/icons');
const copies = [
  [join(here, 'static/index.html'), 'index.html'],
  [join(here, 'static/style.css'), 'style.css'],
  [join(here, 'static/manifest.webmanifest'), 'manifest.webmanifest'],
  [join(icons, 'zq614.svg'), 'zq614.svg'],
  [join(icons, 'zq614.png'), 'zq614.png'],
  [join(moduleDir, 'zq614.js'), 'zq614.js'],
  [join(moduleDir, 'zq614.wasm'), 'zq614.wasm'],
];
for (const [from, to] of copies) copyFileSync(from, join(siteDir, to));

const bundle = {
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['chrome89', 'firefox90', 'safari15'],
  logLevel: 'warning',
};
await build({
  ...bundle,
  entryPoints: [join(here, 'src/main.ts')],
  outfile: join(siteDir, 'app.js'),
  loader: { '.tb3': 'json', '.svg': 'text' },
  legalComments: 'none',
});

// The worker keeps every file of the site; its cache is named after their
// content, so a new build replaces what a browser kept.
const files = readdirSync(siteDir).sort();
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(siteDir, file)));
await build({
  ...bundle,
  entryPoints: [join(here, 'src/sw.ts')],
  outfile: join(siteDir, 'sw.js'),
  define: {
    kSiteFiles: JSON.stringify(['./', ...files]),
    kSiteVersion: JSON.stringify(hash.digest('hex').slice(0, 16)),
  },
});
console.log(`site: ${siteDir}`);
