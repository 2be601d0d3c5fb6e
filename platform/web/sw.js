// The game's service worker: keeps this build's files in a cache named after the build, so a
// second visit plays with the network off: the page, the module and the icons at once, the packs
// of the picture set a page uses when it hands them over. Files named after their content come
// from the cache; the page is asked of the network first (an update shows at once) and the cache
// only when that fails. A new build's worker fills its own cache and then drops every older one.
const VERSION = /*VERSION*/'';
const FILES = /*FILES*/[];
const CACHE = 'cookaboo-' + VERSION;
const PREFIX = 'cookaboo-';
// Files named after their content never change, so a copy of one is good for good.
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page without its query (?scene=...) is the one cached.
    event.respondWith(fetch(request).catch(() => caches.match('./', { cacheName: CACHE })));
    return;
  }
  // A pack is kept the first time the page asks the worker for it: only the picture set in use.
  event.respondWith(caches.match(request, { cacheName: CACHE }).then((hit) => hit || fetch(request).then((response) => {
    if (response.ok && HASHED.test(new URL(request.url).pathname)) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  })));
});
