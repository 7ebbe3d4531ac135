// A small static server for the site folder, on the loopback address, so the
// page runs in a secure context (Web Serial and the service worker need one).
// It serves the folder's regular files only (a link only to a file inside the
// folder), gzips what compresses, and sends validators so that a browser's
// revalidation of an unchanged file is a 304. A file it cannot read gets an
// error answer; the server keeps serving.
//   node serve.mjs SITE_DIR [--port 8614] [--host 127.0.0.1]
import { constants, realpathSync, statSync } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, sep } from 'node:path';
import { pipeline } from 'node:stream';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const kUsage = 'usage: node serve.mjs SITE_DIR [--port 8614] [--host 127.0.0.1]';

// SITE_DIR, --port N and --host NAME (also --port=N); anything else is refused.
function parseArguments(args) {
  const options = { site: undefined, port: 8614, host: '127.0.0.1' };
  for (let index = 0; index < args.length; ++index) {
    const arg = args[index];
    const equals = arg.indexOf('=');
    const name = arg.startsWith('--') && equals > 0 ? arg.slice(0, equals) : arg;
    if (name === '--port' || name === '--host') {
      const value = name === arg ? args[++index] : arg.slice(equals + 1);
      if (!value) return { error: `${name} needs a value` };
      if (name === '--host') {
        options.host = value;
      } else if (/^\d{1,5}$/.test(value) && Number(value) <= 65535) {
        options.port = Number(value);
      } else {
        return { error: `--port ${value}: not a port number (0 to 65535; 0 takes a free one)` };
      }
    } else if (!arg.startsWith('-') && options.site === undefined) {
      options.site = arg;
    } else {
      return { error: `unknown argument "${arg}"` };
    }
  }
  return options.site === undefined ? { error: 'the site folder is missing' } : options;
}

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
const kCompressed = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg']);
// Larger files go out as they are, read as they are sent.
const kCompressLimit = 16 * 1024 * 1024;

class Refusal {
  constructor(status, text) {
    this.status = status;
    this.text = text;
  }
}

function refusalFor(error) {
  switch (error.code) {
    case 'ENOENT':
    case 'ENOTDIR':
      return new Refusal(404, 'Not found');
    case 'EACCES':
    case 'EPERM':
      return new Refusal(403, 'Forbidden: the server may not read this file');
    case 'ELOOP':
      return new Refusal(403, 'Forbidden: a link outside the site folder');
    default:
      return new Refusal(500, `The file cannot be read (${error.code ?? error.message})`);
  }
}

// Opens the regular file a request names inside the site (its real path, so
// a link leading out of the folder is refused); a Refusal otherwise.
async function openFile(site, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return new Refusal(400, 'Bad request: the path is not valid percent-encoding');
  }
  if (path.includes('\0')) return new Refusal(400, 'Bad request: the path holds a NUL character');
  try {
    const file = await realpath(join(site, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(site + sep)) return new Refusal(403, 'Forbidden: a link outside the site folder');
    // Not blocking: a FIFO opened for reading would wait for a writer.
    const handle = await open(file, constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW);
    try {
      const stats = await handle.stat({ bigint: true });
      if (stats.isFile()) return { file, handle, stats };
    } catch (error) {
      await handle.close();
      throw error;
    }
    await handle.close();
    return new Refusal(404, 'Not found');
  } catch (error) {
    return refusalFor(error);
  }
}

// Whether the request takes gzip (a q of 0 refuses it).
function acceptsGzip(request) {
  return (request.headers['accept-encoding'] ?? '')
    .split(',')
    .map((part) => part.trim().toLowerCase().split(/\s*;\s*/))
    .some(([coding, ...parameters]) => (coding === 'gzip' || coding === '*') && !parameters.includes('q=0'));
}

// Whether the browser's copy, named by its validators, is still current.
function stillCurrent(request, etag, modified) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((tag) => {
      const trimmed = tag.trim();
      return trimmed === '*' || trimmed.replace(/^W\//, '') === etag;
    });
  }
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) <= Math.floor(since / 1000);
}

const gzipAsync = promisify(gzip);
const log = (line) => console.error(line);

function createSiteServer(site) {
  // Compressed files by path, kept while their validator holds.
  const compressed = new Map();

  async function compressedBody(found, etag) {
    const kept = compressed.get(found.file);
    if (kept?.etag === etag) return kept.body;
    const body = await gzipAsync(await found.handle.readFile(), { level: 9 });
    compressed.set(found.file, { etag, body });
    return body;
  }

  async function answer(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const found = await openFile(site, request.url ?? '/');
    if (found instanceof Refusal) {
      if (found.status !== 404) log(`serve: ${request.url}: ${found.status} ${found.text}`);
      response.writeHead(found.status, { 'Content-Type': 'text/plain; charset=utf-8' }).end(`${found.text}\n`);
      return;
    }
    const { file, handle, stats } = found;
    const type = extname(file);
    const gzipped = kCompressed.has(type) && stats.size <= kCompressLimit && acceptsGzip(request);
    const modified = Number(stats.mtimeMs);
    const etag = `"${stats.ino.toString(16)}-${stats.size.toString(16)}-${stats.mtimeNs.toString(16)}${gzipped ? '-gz' : ''}"`;
    const headers = {
      'Content-Type': kTypes[type] ?? 'application/octet-stream',
      // The browser asks again each time; unchanged files cost a 304.
      'Cache-Control': 'no-cache',
      ETag: etag,
      'Last-Modified': new Date(modified).toUTCString(),
      'X-Content-Type-Options': 'nosniff',
    };
    if (kCompressed.has(type)) headers.Vary = 'Accept-Encoding';
    if (stillCurrent(request, etag, modified)) {
      await handle.close();
      response.writeHead(304, headers).end();
      return;
    }
    if (gzipped) {
      let body;
      try {
        body = await compressedBody(found, etag);
      } finally {
        await handle.close();
      }
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': stats.size.toString() });
    if (request.method === 'HEAD') {
      await handle.close();
      response.end();
      return;
    }
    pipeline(handle.createReadStream(), response, (error) => {
      if (error && error.code !== 'ERR_STREAM_PREMATURE_CLOSE') log(`serve: ${request.url}: read failed while sending (${error.code ?? error.message})`);
    });
  }

  return createServer((request, response) => {
    answer(request, response).catch((error) => {
      const refusal = refusalFor(error);
      log(`serve: ${request.url}: ${refusal.status} ${refusal.text}`);
      if (response.headersSent) response.destroy();
      else response.writeHead(refusal.status, { 'Content-Type': 'text/plain; charset=utf-8' }).end(`${refusal.text}\n`);
    });
  });
}

const options = parseArguments(process.argv.slice(2));
if (options.error) {
  console.error(`serve: ${options.error}\n${kUsage}`);
  process.exit(2);
}
let isFolder = false;
try {
  isFolder = statSync(options.site).isDirectory();
} catch {
  // Said below.
}
if (!isFolder) {
  console.error(`serve: ${options.site}: no such folder; build the site first (./run --web builds and serves it)`);
  process.exit(1);
}
const site = realpathSync(options.site);
const server = createSiteServer(site);
server.on('error', (error) => {
  console.error(
    `serve: cannot listen on ${options.host}:${options.port}: ${error.message}` +
      (error.code === 'EADDRINUSE' ? ' (another server uses the port; stop it or choose another with --port N)' : ''),
  );
  process.exit(1);
});
server.listen(options.port, options.host, () => {
  const { port } = server.address();
  const host = options.host.includes(':') ? `[${options.host}]` : options.host;
  console.log(`Serving ${site} at http://${host}:${port}/`);
  console.log('Open it in Chrome, Edge or another Chromium browser (Ctrl-C stops the server).');
});
