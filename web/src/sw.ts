// The service worker: keeps the site's files, so the page opens without a
// network after the first visit. The build writes in every file with its
// content hash; the cache is named after them, so a change of any file is a
// new version. A new version waits while a page of the old one is open (the
// page says that it is ready) and takes over at the next visit or reload.
// Only the page itself and the site's files are answered; every other
// request of the origin goes to the network.

interface ExtendableEvent extends Event {
  waitUntil(promise: Promise<unknown>): void;
}
interface FetchEvent extends ExtendableEvent {
  readonly request: Request;
  respondWith(response: Promise<Response>): void;
}
interface WorkerScope {
  addEventListener(type: 'install' | 'activate', listener: (event: ExtendableEvent) => void): void;
  addEventListener(type: 'fetch', listener: (event: FetchEvent) => void): void;
  addEventListener(type: 'message', listener: (event: MessageEvent) => void): void;
  skipWaiting(): Promise<void>;
  readonly clients: { claim(): Promise<void> };
  readonly registration: ServiceWorkerRegistration;
}

// [file name, "sha256-…" of its content] for every file but this one.
declare const kSiteFiles: [string, string][];
declare const kSiteVersion: string;

const scope = self as unknown as WorkerScope;
const kSitePath = new URL(scope.registration.scope).pathname;
const kFiles = new Map(kSiteFiles);
// The page is kept under the folder's address, the one a visit fetches.
const kPage = './';
const keyOf = (file: string) => (file === 'index.html' ? kPage : file);
// Sites in other folders of the same origin keep caches of their own.
const kCachePrefix = `zq614 ${kSitePath} `;
const kCache = kCachePrefix + kSiteVersion;
const kActivate = 'zq614-activate';
// How long a visit waits for a new version found on the way.
const kUpdateWaitMs = 3000;

// Every file, asked with revalidation: what the page fetched a moment ago
// comes back from the browser's HTTP cache as a 304 instead of once more, and
// the hash makes sure that the copy kept is this version's.
scope.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kSiteFiles.map(([file, integrity]) => new Request(keyOf(file), { cache: 'no-cache', integrity })))),
  );
});

scope.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name !== kCache).map((name) => caches.delete(name))))
      .then(() => scope.clients.claim()),
  );
});

// The version before asks this one to take over when a visit begins.
scope.addEventListener('message', (event) => {
  if (event.data === kActivate) void scope.skipWaiting();
});

scope.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin || !url.pathname.startsWith(kSitePath)) return;
  const name = url.pathname.slice(kSitePath.length);
  if (request.mode === 'navigate') {
    if (name === '' || name === 'index.html') event.respondWith(answerVisit(request));
  } else if (kFiles.has(name)) {
    event.respondWith(fromCache(name, request));
  }
});

async function fromCache(name: string, request: Request): Promise<Response> {
  const cached = await caches.open(kCache).then((cache) => cache.match(keyOf(name)));
  return cached ?? fetch(request);
}

// When this version last asked a new one to take over.
let activationAskedAt = -Infinity;

// A visit to the page: when a new version is installed, it takes over and the
// browser is told to ask again at once, so the visit gets the new version.
// The answer waits until the new version has begun to take over, since a
// request made before that would still come here. Should it not have taken
// over by the visit after, that one gets the page as it is rather than
// another round.
async function answerVisit(request: Request): Promise<Response> {
  const waiting = await newVersion();
  if (!waiting || Date.now() - activationAskedAt < kUpdateWaitMs) return fromCache('index.html', request);
  activationAskedAt = Date.now();
  waiting.postMessage(kActivate);
  await Promise.race([leftState(waiting, 'installed'), delay(kUpdateWaitMs)]);
  return new Response('', { headers: { 'Content-Type': 'text/html; charset=utf-8', Refresh: '0' } });
}

// The new version waiting to take over: one found before, or one that the
// check made now finds and installs in time. Without a network the check
// fails at once and the page opens as it was.
async function newVersion(): Promise<ServiceWorker | null> {
  const registration = scope.registration;
  if (registration.waiting) return registration.waiting;
  const deadline = delay(kUpdateWaitMs);
  await Promise.race([registration.update().catch(() => undefined), deadline]);
  const installing = registration.installing;
  if (installing) await Promise.race([leftState(installing, 'installing'), deadline]);
  return registration.waiting;
}

function delay(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

function leftState(worker: ServiceWorker, state: ServiceWorkerState): Promise<void> {
  return new Promise((resolve) => {
    const look = () => {
      if (worker.state !== state) resolve();
    };
    worker.addEventListener('statechange', look);
    look();
  });
}
