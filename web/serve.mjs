// A small static server for the site folder, on the loopback address, so the
// page runs in a secure context (Web Serial and the service worker need one).
//   node serve.mjs SITE_DIR [--port 8614] [--host 127.0.0.1]
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const index = args.indexOf(name);
  return index >= 0 && args[index + 1] ? args[index + 1] : fallback;
};
const site = args[0] && !args[0].startsWith('--') ? resolve(args[0]) : undefined;
if (!site) {
  console.error('usage: node serve.mjs SITE_DIR [--port 8614] [--host 127.0.0.1]');
  process.exit(2);
}
const port = Number(option('--port', '8614'));
const host = option('--host', '127.0.0.1');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The file a request names inside the site; nothing outside it.
function fileFor(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return undefined;
  }
  const file = normalize(join(site, path.endsWith('/') ? `${path}index.html` : path));
  if (file !== site && !file.startsWith(site + sep)) return undefined;
  try {
    return statSync(file).isFile() ? file : undefined;
  } catch {
    return undefined;
  }
}

const server = createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileFor(request.url ?? '/');
  if (!file) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
    return;
  }
  response.writeHead(200, {
    'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
    // The service worker keeps the files; the server always gives the newest.
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') response.end();
  else createReadStream(file).pipe(response);
});

server.on('error', (error) => {
  console.error(`serve: cannot listen on ${host}:${port}: ${error.message}` +
    (error.code === 'EADDRINUSE' ? ' (another server uses the port; stop it or choose --port)' : ''));
  process.exit(1);
});
server.listen(port, host, () => {
  const address = server.address();
  console.log(`Serving ${site} at http://${host}:${address.port}/`);
});
