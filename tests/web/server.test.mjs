// The local server (web/serve.mjs) and ./run --web: what it serves and what it
// refuses, compression and validators, read errors that must not end it, and
// the port it is told to use.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { root, siteDir } from './browser.mjs';

const work = mkdtempSync(join(tmpdir(), 'zq614-server-'));
const running = new Set();
after(() => running.forEach((child) => child.kill()));

// Root reads files whatever their mode; without these capabilities it cannot.
const kNoDacOverride = ['setpriv', '--bounding-set=-dac_override,-dac_read_search'];
const canDropCapabilities = (() => {
  try {
    execFileSync(kNoDacOverride[0], [...kNoDacOverride.slice(1), 'true'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
})();
const unreadableSkip =
  process.getuid?.() === 0 && !canDropCapabilities ? 'running as root without setpriv, every file is readable' : false;

// Runs a command that should print an address; resolves when it does, with
// the address, the child and what it wrote, or when it ends first.
function start(command, args, options = {}) {
  return new Promise((resolve) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
    running.add(child);
    const result = { child, stdout: '', stderr: '', url: undefined, code: undefined };
    child.stdout.on('data', (chunk) => {
      result.stdout += chunk;
      const found = /at (http:\/\/\S+)/.exec(result.stdout);
      if (found && !result.url) {
        result.url = found[1];
        resolve(result);
      }
    });
    child.stderr.on('data', (chunk) => (result.stderr += chunk));
    child.on('exit', (code) => {
      running.delete(child);
      result.code = code;
      resolve(result);
    });
  });
}

function serve(site, args = [], prefix = []) {
  const command = [...prefix, process.execPath, join(root, 'web/serve.mjs'), site, ...args];
  return start(command[0], command.slice(1));
}

// One request; the body as it came over the wire (not decompressed).
function get(url, path, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const sent = request(new URL(path, url), { method, headers, agent: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      response.on('error', reject);
    });
    sent.on('error', reject);
    sent.end();
  });
}

const kScript = Buffer.from('console.log("the page");\n'.repeat(200));

// A small site: a page, a script, and what the server must refuse.
function makeSite(name) {
  const folder = join(work, name);
  const site = join(folder, 'site');
  mkdirSync(site, { recursive: true });
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>page</title>');
  writeFileSync(join(site, 'app.js'), kScript);
  writeFileSync(join(folder, 'private.txt'), 'not for the browser');
  return site;
}

async function freePort() {
  const holder = createServer();
  await new Promise((resolve) => holder.listen(0, '127.0.0.1', resolve));
  const { port } = holder.address();
  await new Promise((resolve) => holder.close(resolve));
  return port;
}

describe('what the server answers', () => {
  test('files, links and special files: each answer, and the server keeps serving', async (t) => {
    const site = makeSite('answers');
    symlinkSync('../private.txt', join(site, 'private.js'));
    symlinkSync('app.js', join(site, 'alias.js'));
    execFileSync('mkfifo', [join(site, 'fifo.js')]);
    writeFileSync(join(site, 'secret.js'), 'kept from the server');
    chmodSync(join(site, 'secret.js'), 0);
    mkdirSync(join(site, 'folder'));
    const server = await serve(site, ['--port', '0'], canDropCapabilities ? kNoDacOverride : []);
    assert.ok(server.url, server.stderr);
    const cases = [
      ['/', 200, '<!doctype html><title>page</title>'],
      ['/app.js', 200, kScript.toString()],
      ['/alias.js', 200, kScript.toString()],
      ['/private.js', 403],
      ['/fifo.js', 404],
      ['/folder', 404],
      ['/missing.js', 404],
      ['/../private.txt', 404],
      ['/%E0%A4%A', 400],
    ];
    if (!unreadableSkip) cases.push(['/secret.js', 403]);
    else t.diagnostic(`/secret.js not asked: ${unreadableSkip}`);
    for (const [path, status, body] of cases) {
      const answer = await get(server.url, path);
      assert.equal(answer.status, status, path);
      if (body !== undefined) assert.equal(answer.body.toString(), body, path);
    }
    assert.equal(server.code, undefined, `the server ended: ${server.stderr}`);
    assert.equal((await get(server.url, '/app.js')).status, 200);
    // The refusals that are not a plain "not found" are said on stderr.
    assert.match(server.stderr, /\/private\.js: 403 .*outside the site folder/);
    if (!unreadableSkip) assert.match(server.stderr, /\/secret\.js: 403 .*may not read/);
  });

  test('a file removed and made again while it is asked for gets 200 or 404, never a crash', async () => {
    const site = makeSite('vanishing');
    const server = await serve(site, ['--port', '0']);
    // As a rebuild does: the file goes and comes back, whole each time; it is
    // there about half of the time.
    const file = join(site, 'app.js');
    const rebuilder = spawn(process.execPath, [
      '-e',
      `const fs = require('fs');
       const body = fs.readFileSync(${JSON.stringify(file)});
       for (;;) {
         fs.writeFileSync(${JSON.stringify(`${file}.new`)}, body);
         fs.renameSync(${JSON.stringify(`${file}.new`)}, ${JSON.stringify(file)});
         fs.writeFileSync(${JSON.stringify(`${file}.other`)}, body);
         fs.unlinkSync(${JSON.stringify(file)});
       }`,
    ]);
    running.add(rebuilder);
    const statuses = new Set();
    try {
      for (let round = 0; round < 50 && server.code === undefined; ++round) {
        const answers = await Promise.all(
          Array.from({ length: 8 }, () => get(server.url, '/app.js', { 'Accept-Encoding': round % 2 ? 'gzip' : 'identity' })),
        );
        for (const answer of answers) {
          statuses.add(answer.status);
          if (answer.status === 200) {
            const body = answer.headers['content-encoding'] === 'gzip' ? gunzipSync(answer.body) : answer.body;
            assert.ok(body.equals(kScript), 'a whole file');
          }
        }
      }
    } finally {
      rebuilder.kill();
    }
    assert.equal(server.code, undefined, `the server ended: ${server.stderr}`);
    assert.deepEqual([...statuses].sort(), [200, 404], 'the file came and went');
    assert.equal((await get(server.url, '/index.html')).status, 200);
  });

  test('compresses what compresses, and answers 304 while the file is unchanged', async () => {
    const site = makeSite('validators');
    copyFileSync(join(siteDir, 'zq614.png'), join(site, 'icon.png'));
    const server = await serve(site, ['--port', '0']);
    const zipped = await get(server.url, '/app.js', { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.ok(gunzipSync(zipped.body).equals(kScript));
    assert.ok(zipped.body.length < kScript.length / 10, `${zipped.body.length} bytes`);
    assert.equal(zipped.headers['vary'], 'Accept-Encoding');
    const plain = await get(server.url, '/app.js', { 'Accept-Encoding': 'gzip;q=0' });
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.ok(plain.body.equals(kScript));
    assert.notEqual(plain.headers.etag, zipped.headers.etag, 'each form has its own validator');
    // An image is sent as it is.
    assert.equal((await get(server.url, '/icon.png', { 'Accept-Encoding': 'gzip' })).headers['content-encoding'], undefined);

    const { etag, 'last-modified': modified } = zipped.headers;
    assert.ok(etag && modified);
    for (const headers of [{ 'If-None-Match': etag }, { 'If-None-Match': `"other", W/${etag}` }, { 'If-Modified-Since': modified }]) {
      const answer = await get(server.url, '/app.js', { 'Accept-Encoding': 'gzip', ...headers });
      assert.equal(answer.status, 304, JSON.stringify(headers));
      assert.equal(answer.body.length, 0);
      assert.equal(answer.headers.etag, etag);
    }
    const head = await get(server.url, '/app.js', { 'Accept-Encoding': 'gzip' }, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(Number(head.headers['content-length']), zipped.body.length);
    assert.equal(head.body.length, 0);

    writeFileSync(join(site, 'app.js'), 'console.log("rebuilt");\n');
    const changed = await get(server.url, '/app.js', { 'Accept-Encoding': 'gzip', 'If-None-Match': etag });
    assert.equal(changed.status, 200);
    assert.equal(gunzipSync(changed.body).toString(), 'console.log("rebuilt");\n');
  });
});

describe('the port', () => {
  test('serve.mjs listens on the port asked for and refuses arguments it does not know', async () => {
    const site = makeSite('ports');
    for (const form of [(port) => ['--port', String(port)], (port) => [`--port=${port}`]]) {
      const port = await freePort();
      const server = await serve(site, form(port));
      assert.equal(server.url, `http://127.0.0.1:${port}/`);
      assert.equal((await get(server.url, '/')).status, 200);
      server.child.kill();
    }
    for (const args of [['--port'], ['--port', 'http'], ['--port', '70000'], ['--verbose'], ['--port', '0', 'other-site']]) {
      const server = await serve(site, args);
      assert.equal(server.code, 2, args.join(' '));
      assert.match(server.stderr, /usage: node serve\.mjs SITE_DIR/);
      assert.equal(server.stdout, '');
    }
  });

  // ./run --web with the module's build replaced: cmake and npx do nothing,
  // the build folder already holds the module, so only the page is bundled.
  function runWeb(args) {
    const build = join(work, `run-build-${args.join('_').replace(/\W/g, '')}`);
    const tools = join(work, 'run-tools');
    mkdirSync(build, { recursive: true });
    mkdirSync(tools, { recursive: true });
    writeFileSync(join(build, 'CMakeCache.txt'), '');
    for (const file of ['zq614.js', 'zq614.wasm']) copyFileSync(join(siteDir, file), join(build, file));
    for (const file of ['zq614_fleet.js', 'zq614_fleet.wasm', 'zq614_share.js', 'zq614_share.wasm']) copyFileSync(join(siteDir, 'later', file), join(build, file));
    for (const tool of ['cmake', 'emcmake', 'npx']) writeFileSync(join(tools, tool), '#!/bin/sh\nexit 0\n', { mode: 0o755 });
    return start(join(root, 'run'), ['--web', ...args], {
      env: { ...process.env, ZQ614_WEB_BUILD: build, PATH: `${tools}:${process.env.PATH}` },
    });
  }

  test('./run --web --port N serves on N and prints the address once it listens', async () => {
    const port = await freePort();
    const run = await runWeb(['--port', String(port)]);
    assert.equal(run.url, `http://127.0.0.1:${port}/`, run.stderr);
    assert.equal((await get(run.url, '/')).status, 200);
    run.child.kill();

    const holder = createServer();
    await new Promise((resolve) => holder.listen(0, '127.0.0.1', resolve));
    try {
      const taken = await runWeb([`--port=${holder.address().port}`]);
      assert.equal(taken.code, 1);
      assert.match(taken.stderr, /choose another with --port N/);
      assert.doesNotMatch(taken.stdout, /http:\/\//);
    } finally {
      holder.close();
    }
  });

  test('./run --web refuses a bad port or another argument before building anything', async () => {
    for (const args of [['--port'], ['--port', 'web'], ['--port=65536'], ['--open']]) {
      const run = await runWeb(args);
      assert.equal(run.code, 2, args.join(' '));
      assert.match(run.stderr, /usage: \.\/run \[--demo \| --web \[--port N\]\]/);
      assert.equal(run.stdout, '', args.join(' '));
    }
  });
});
