// The service worker: keeps the site's files, so the page opens without a
// network after the first visit. The build writes in the list of files and
// a version drawn from their content; a new version replaces the old cache.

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
  skipWaiting(): Promise<void>;
  readonly clients: { claim(): Promise<void> };
  readonly location: Location;
}

declare const kSiteFiles: string[];
declare const kSiteVersion: string;

const scope = self as unknown as WorkerScope;
const kCache = `zq614-${kSiteVersion}`;

scope.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kSiteFiles))
      .then(() => scope.skipWaiting()),
  );
});

scope.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('zq614-') && name !== kCache).map((name) => caches.delete(name))))
      .then(() => scope.clients.claim()),
  );
});

// The site's own files come from the cache; a page visit is index.html.
scope.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== scope.location.origin) return;
  event.respondWith(
    caches.open(kCache).then(async (cache) => {
      const cached = await cache.match(request.mode === 'navigate' ? './' : request, { ignoreSearch: true });
      return cached ?? fetch(request);
    }),
  );
});
