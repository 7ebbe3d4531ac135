// Headless Chromium for the page's tests, benchmarks and screenshots: the
// system's chromium driven by puppeteer-core, and the site served on a free
// loopback port.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, '../..');
const require = createRequire(join(root, 'web/package.json'));
const puppeteer = require('puppeteer-core');

export const siteDir = process.env.ZQ614_SITE ?? join(root, process.env.ZQ614_WEB_BUILD ?? 'build-web', 'site');

export function chromiumPath() {
  return process.env.CHROMIUM ?? '/usr/bin/chromium';
}

// Serves the site on a free port; resolves with its address and a stop.
export function serveSite(site = siteDir) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [join(root, 'web/serve.mjs'), site, '--port', '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /at (http:\/\/[^\s]+)/.exec(output);
      if (found) resolve({ url: found[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened`)));
  });
}

// A headless Chromium with a fresh profile that never reaches the network;
// with `siteData: false` the profile blocks every site's storage, as a user
// may in the browser's settings.
export async function launchBrowser(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'zq614-chromium-'));
  if (options.siteData === false) {
    mkdirSync(join(profile, 'Default'));
    const blocked = { profile: { default_content_setting_values: { cookies: 2 } } };
    writeFileSync(join(profile, 'Default/Preferences'), JSON.stringify(blocked));
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-dev-shm-usage',
      `--lang=${options.lang ?? 'en-US'}`,
    ],
    defaultViewport: options.viewport ?? { width: 1100, height: 820 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
