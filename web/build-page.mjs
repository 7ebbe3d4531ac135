// Builds the site folder: the page's bundle, the static files, the icons and
// the module, and the service worker with the content hash of each file.
//   node build-page.mjs MODULE_DIR SITE_DIR
// After a file of a built folder is changed by hand, the service worker is
// written again for what the folder holds, so that browsers take the change:
//   node build-page.mjs --worker SITE_DIR
import { build, transform } from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const workerOnly = args[0] === '--worker';
const [moduleDir, siteDir] = workerOnly ? [undefined, args[1]] : args;
if (args.length !== 2 || !siteDir || (!workerOnly && moduleDir.startsWith('-'))) {
  console.error('usage: node build-page.mjs MODULE_DIR SITE_DIR\n       node build-page.mjs --worker SITE_DIR');
  process.exit(2);
}

const bundle = {
  bundle: true,
  minify: true,
  format: 'iife',
  target: ['chrome89', 'firefox90', 'safari15'],
  logLevel: 'warning',
};
if (!workerOnly) await buildPage();
await buildWorker();
console.log(`site: ${siteDir}`);

// The page, its static files and the module.
async function buildPage() {
  rmSync(siteDir, { recursive: true, force: true });
  mkdirSync(siteDir, { recursive: true });
  const icons = join(here, '../src/ui/icons');
  const copies = [
    [join(here, 'static/manifest.webmanifest'), 'manifest.webmanifest'],
    [join(icons, 'zq614.svg'), 'zq614.svg'],
    [join(icons, 'zq614.png'), 'zq614.png'],
    [join(moduleDir, 'zq614.wasm'), 'zq614.wasm'],
  ];
  for (const [from, to] of copies) copyFileSync(from, join(siteDir, to));
  // The module's script comes from emcc with its whitespace taken out but
  // its names whole; shortening them takes a quarter off its compressed size.
  const { code: moduleScript } = await transform(readFileSync(join(moduleDir, 'zq614.js'), 'utf8'), {
    minify: true,
    target: bundle.target,
    legalComments: 'none',
  });
  writeFileSync(join(siteDir, 'zq614.js'), moduleScript);
  // What only a dialog needs waits in later/: the page loads it when the
  // dialog first opens, and a first visit, the worker too, leaves it alone.
  // Program Many Radios has its module and dialog there; sharing, its
  // module (the link's coding) and its dialogs with the QR code's drawing.
  mkdirSync(join(siteDir, 'later'));
  for (const [module, entry] of [
    ['zq614_fleet', 'fleet'],
    ['zq614_share', 'share'],
  ]) {
    copyFileSync(join(moduleDir, `${module}.wasm`), join(siteDir, `later/${module}.wasm`));
    const { code: laterScript } = await transform(readFileSync(join(moduleDir, `${module}.js`), 'utf8'), {
      minify: true,
      target: bundle.target,
      legalComments: 'none',
    });
    writeFileSync(join(siteDir, `later/${module}.js`), laterScript);
    await build({ ...bundle, entryPoints: [join(here, `src/${entry}_entry.ts`)], outfile: join(siteDir, `later/${entry}.js`), legalComments: 'none' });
  }

  await build({
    ...bundle,
    entryPoints: [join(here, 'src/main.ts')],
    outfile: join(siteDir, 'app.js'),
    loader: { '.tb3': 'json', '.svg': 'text', '.dat': 'binary' },
    legalComments: 'none',
  });

  // index.html: boot.ts runs inline in its head, before any other file
  // arrives, and the style stands there too (minified), so that the window's frame is
  // drawn as soon as the page is in: in English, and frame_choice.ts,
  // inline after it, holds the Chinese one (frame.ts, with the module's
  // texts).
  const frame = await frames(moduleDir);
  const { code: style } = await transform(readFileSync(join(here, 'static/style.css'), 'utf8'), {
    loader: 'css',
    minify: true,
    target: bundle.target,
  });
  let page = readFileSync(join(here, 'static/index.html'), 'utf8')
    .replace('<!-- style.css -->', () => `<style>${style.trim()}</style>`)
    .replace('<!-- frame.ts -->', () => frame.en);
  const inline = [
    ['boot.ts', {}],
    ['frame_choice.ts', { kChineseFrame: JSON.stringify(frame.zh) }],
  ];
  for (const [script, define] of inline) {
    const { outputFiles } = await build({ ...bundle, entryPoints: [join(here, 'src', script)], write: false, legalComments: 'none', define });
    const code = outputFiles[0].text.trim();
    if (code.includes('</script')) throw new Error(`${script} holds "</script", which would end it inside index.html`);
    page = page.replace(`<!-- ${script} -->`, () => `<script>${code}</script>`);
  }
  writeFileSync(join(siteDir, 'index.html'), page);
}

// The frame's markup in each language.
async function frames(moduleDir) {
  const frame = await build({
    ...bundle,
    entryPoints: [join(here, 'src/frame.ts')],
    format: 'esm',
    platform: 'node',
    write: false,
    loader: { '.tb3': 'json', '.svg': 'text' },
  });
  const { frameMarkup } = await import(`data:text/javascript;base64,${Buffer.from(frame.outputFiles[0].text).toString('base64')}`);
  const createModule = createRequire(import.meta.url)(resolve(moduleDir, 'zq614.js'));
  const module = await createModule({ wasmBinary: readFileSync(join(moduleDir, 'zq614.wasm')) });
  return { en: frameMarkup(module, 'en'), zh: frameMarkup(module, 'zh') };
}

// The worker keeps every file of the site but itself and later/, each checked against
// its hash; its cache is named after all of them, so a change of any file is
// a new version that browsers install.
async function buildWorker() {
  const files = readdirSync(siteDir)
    .filter((file) => file !== 'sw.js' && statSync(join(siteDir, file)).isFile())
    .sort()
    .map((file) => [file, `sha256-${createHash('sha256').update(readFileSync(join(siteDir, file))).digest('base64')}`]);
  const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
  await build({
    ...bundle,
    entryPoints: [join(here, 'src/sw.ts')],
    outfile: join(siteDir, 'sw.js'),
    define: { kSiteFiles: JSON.stringify(files), kSiteVersion: JSON.stringify(version) },
  });
}
