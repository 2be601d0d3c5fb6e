// The game's service worker: keeps one build's files in a cache named after the build, so the game
// plays with the network off. A new build's worker takes over only once its cache holds everything a
// page needs offline (the page, the module, the icons and every pack of the picture set the page
// draws, which it names in the worker's address: "sw.js?set=2"); then the older caches go. The page
// writes what it fetches into its own build's cache, so this worker asks the network only for what
// is missing, and it never puts another build's file in its cache. Every kept file is checked
// against the build's digest when it is kept and when it is read: a wrong one is dropped and asked
// again, never used. Files come from the cache; the page is asked of the network first (an update
// shows at once), and the kept page answers when the host fails or keeps it waiting.
// The site build fills in the values after the markers, as they stand (clang-format keeps them so).
// clang-format off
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
// clang-format on
// A name with its content's digest in it: "cookaboo.3f2a9c1e5b7d.wasm".
const HASHED = /\.([0-9a-f]{12})\.[a-z0-9]+$/;
// A host that has not begun to answer the page by then is taken as gone: the kept page is shown.
// A page is a few kilobytes, a second on slow 4G; a phone on a train waits no longer than this.
const PAGE_WAIT_MS = 3000;
// After a visit's page is served, the check of the whole cache waits this long, so the page's own
// downloads go first; what it finds missing comes from the browser's HTTP cache where it can.
const HEAL_AFTER_MS = 2000;
// What the pages say on their console when the set cannot be kept.
const NO_ROOM = 'the browser has no room to keep the game for offline play: it plays online';

const at = (name) => new URL(name, self.registration.scope).href;
const nameOf = (url) => (url === at('./') ? './' : url.slice(self.registration.scope.length));
// Every file this worker keeps for the page's set, and every file of any set.
const NEEDED = [...new Set(FILES.concat(SETS[SET] || []))];
const ANY = [...new Set(FILES.concat(...Object.values(SETS)))];

self.addEventListener('install', (event) => { event.waitUntil(fill().then(() => self.skipWaiting())); });

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then(
                            (names) => Promise.all(
                                names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    if (request.mode === 'navigate') {
        event.respondWith(page(request));
        // Each visit checks the cache whole, and fetches again what an eviction or damage took.
        event.waitUntil(new Promise((r) => setTimeout(r, HEAL_AFTER_MS)).then(heal));
        return;
    }
    event.respondWith(kept(request.url).then((hit) => hit || fetch(request)));
});

// The page from the network, unless the host fails (5xx), cannot be reached, or keeps it waiting past
// PAGE_WAIT_MS while the cache has it. The page without its query (?scene=...) is the one cached. It
// reads that it came from here, with no network, in a Server-Timing entry: the one header of its own
// response a page can read.
async function page(request) {
    const fallback = kept(at('./'));
    const controller = new AbortController();
    const network = fetch(request, {signal: controller.signal}).then((response) => {
        if (response.status < 500) return response;
        return fallback.then((hit) => (hit ? null : response));
    }, () => null);
    const timer = new Promise((resolve) => setTimeout(resolve, PAGE_WAIT_MS, 'late'));
    const first = await Promise.race([network, fallback.then((hit) => (hit ? timer : network))]);
    if (first && first !== 'late') return first;
    const hit = await fallback;
    if (!hit) return (await network) || Response.error();
    controller.abort();
    const headers = new Headers(hit.headers);
    headers.set('Server-Timing', OFFLINE);
    return new Response(hit.body, {status: hit.status, headers});
}

// The kept copy of a file of this build, checked against its digest; a copy that does not match is
// dropped (the network is asked instead, and the visit's check keeps a right one again).
async function kept(url) {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(url, {ignoreVary: true});
    if (!hit) return null;
    const name = nameOf(url);
    if (!expectedDigest(name)) return null;
    const bytes = await hit.arrayBuffer();
    if (await isThisBuilds(name, bytes)) return new Response(bytes, {status: hit.status, headers: hit.headers});
    await cache.delete(url, {ignoreVary: true});
    return null;
}

// Fills this build's cache for the page's picture set, then notes the sets it holds whole.
async function fill() {
    if (!(SET in SETS)) throw new Error(`there is no picture set "${SET}"`);
    try {
        await settle();
    } catch (error) {
        // Half a set kept is worth nothing offline and takes the room other sites need.
        await caches.delete(CACHE);
        if (error.name === 'QuotaExceededError') await tell(NO_ROOM);
        throw error;
    }
}

// Once a visit: the check of the whole cache, and what it lacks fetched again in the background.
let healing = null;
function heal() {
    healing = healing ||
        settle()
            .catch((error) => {
                if (error.name === 'QuotaExceededError') return tell(NO_ROOM);
                return undefined;
            })
            .finally(() => { healing = null; });
    return healing;
}

// Checks every kept file against its digest (dropping the wrong ones), keeps what the page's set
// lacks, and notes the sets held whole; while the page's set is not whole, no set is noted.
async function settle() {
    const cache = await caches.open(CACHE);
    const lacking = await wanting(cache, ANY);
    const missing = NEEDED.filter((name) => lacking.has(name));
    if (missing.length) await cache.delete(at(KEPT));
    await Promise.all(missing.map((name) => keep(cache, name)));
    missing.forEach((name) => lacking.delete(name));
    const whole = Object.keys(SETS).filter((d) => SETS[d].every((name) => !lacking.has(name)));
    const mark = JSON.stringify(whole.map(Number));
    const noted = await cache.match(at(KEPT));
    if (!noted || (await noted.text()) !== mark)
        await cache.put(at(KEPT), new Response(mark, {headers: {'Content-Type': 'application/json'}}));
}

// The names the cache does not hold right: missing, or not this build's bytes (those are dropped).
async function wanting(cache, names) {
    const lacking = new Set();
    await Promise.all(names.map(async (name) => {
        const hit = await cache.match(at(name), {ignoreVary: true});
        if (hit && await isThisBuilds(name, await hit.arrayBuffer())) return;
        if (hit) await cache.delete(at(name), {ignoreVary: true});
        lacking.add(name);
    }));
    return lacking;
}

// One file of this build into its cache: from the browser's HTTP cache when it has the file (the
// page has just loaded it), else from the network; its bytes are checked against the build's digest.
async function keep(cache, name) {
    // A revalidation ('no-cache') would keep the HTTP cache's damaged copy on a 304: the second try reloads.
    for (const mode of ['force-cache', 'reload']) {
        const response = await fetch(at(name), {cache: mode});
        if (!response.ok) continue;
        const bytes = await response.arrayBuffer();
        if (await isThisBuilds(name, bytes))
            return cache.put(at(name), new Response(bytes, {status: response.status, headers: response.headers}));
    }
    throw new Error(`${name} on the server is not this build's`);
}

function expectedDigest(name) { return DIGESTS[name] || (HASHED.exec(name) || [])[1]; }

async function isThisBuilds(name, bytes) {
    const expected = expectedDigest(name);
    if (!expected) throw new Error(`${name} has no digest to check it by`);
    const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('').startsWith(expected);
}

// Says something to every page of the site, which writes it on its console.
async function tell(warning) {
    for (const client of await self.clients.matchAll({includeUncontrolled: true, type: 'window'}))
        client.postMessage({cookabooWarning: warning});
}
