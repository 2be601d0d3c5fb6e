// The game's service worker: keeps one build's files in a cache named after the build, so the game
// plays with the network off. A new build's worker takes over only once its cache holds everything a
// page needs offline (the page, the module, the icons and every pack of the picture set the page
// draws, which it names in the worker's address: "sw.js?set=2"); then the older caches go. The page
// writes what it fetches into its own build's cache, so this worker asks the network only for what
// is missing, and it never puts another build's file in its cache. Files come from the cache; the
// page is asked of the network first (an update shows at once).
const VERSION = /*VERSION*/'';
// The page, the manifest, the module and the icons: kept whatever the screen.
const FILES = /*FILES*/[];
// Each picture set's packs (the sounds with them), by density.
const SETS = /*SETS*/{};
// The SHA-256 of the files not named after their content.
const DIGESTS = /*DIGESTS*/{};
const PREFIX = 'cookaboo-';
const CACHE = PREFIX + VERSION;
// The picture sets a cache keeps whole, written last: a cache without it is not finished.
const KEPT = /*KEPT*/'';
const SET = new URL(self.location.href).searchParams.get('set');
// The Server-Timing entry on a page served from the cache with no network.
const OFFLINE = /*OFFLINE*/'';
// A name with its content's digest in it: "cookaboo.3f2a9c1e5b7d.wasm".
const HASHED = /\.([0-9a-f]{12})\.[a-z0-9]+$/;

const at = (name) => new URL(name, self.registration.scope).href;

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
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
    // The page without its query (?scene=...) is the one cached. It reads that it came from here, with
    // no network, in a Server-Timing entry: the one header of its own response a page can read.
    event.respondWith(fetch(request).catch(() => caches.match(at('./'), { cacheName: CACHE }).then((page) => {
      if (!page) return Response.error();
      const headers = new Headers(page.headers);
      headers.set('Server-Timing', OFFLINE);
      return new Response(page.body, { status: page.status, headers });
    })));
    return;
  }
  event.respondWith(caches.match(request, { cacheName: CACHE, ignoreVary: true }).then((hit) => hit || fetch(request)));
});

// Fills this build's cache for the page's picture set, then notes the sets it holds whole.
async function fill() {
  if (!(SET in SETS)) throw new Error(`there is no picture set "${SET}"`);
  const cache = await caches.open(CACHE);
  const held = async () => new Set((await cache.keys()).map((request) => request.url));
  const before = await held();
  await Promise.all([...new Set(FILES.concat(SETS[SET]))].filter((name) => !before.has(at(name))).map((name) => keep(cache, name)));
  const after = await held();
  const whole = Object.keys(SETS).filter((density) => SETS[density].every((name) => after.has(at(name))));
  await cache.put(at(KEPT), new Response(JSON.stringify(whole.map(Number)), { headers: { 'Content-Type': 'application/json' } }));
}

// One file of this build into its cache: from the browser's HTTP cache when it has the file (the
// page has just loaded it), else from the network; its bytes are checked against the build's digest.
async function keep(cache, name) {
  for (const mode of ['force-cache', 'no-cache']) {
    const response = await fetch(at(name), { cache: mode });
    if (!response.ok) continue;
    const copy = response.clone();
    if (await isThisBuilds(name, await response.arrayBuffer())) return cache.put(at(name), copy);
  }
  throw new Error(`${name} on the server is not this build's`);
}

async function isThisBuilds(name, bytes) {
  const expected = DIGESTS[name] || (HASHED.exec(name) || [])[1];
  if (!expected) throw new Error(`${name} has no digest to check it by`);
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('').startsWith(expected);
}
