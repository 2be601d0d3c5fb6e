// What the tests of the game on a failing network share: the site's own table of files, the
// phone they play on, and what the browser keeps for offline play, checked against the build.
import {createHash} from 'node:crypto';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {PHONE, PHONE_DEVICE} from './browser.mjs';

export {PHONE};
export const phoneContext = (browser) => browser.newContext(PHONE_DEVICE);

// The table of hashed files the site build wrote into the page.
export function siteTable(folder) {
    const page = readFileSync(join(folder, 'index.html'), 'utf8');
    return JSON.parse(/var SITE = (\{.*\});/.exec(page)[1]);
}

// The packs of one picture set, by name: { play8: 'play8.41ec5497be65.pack', ... }.
export const packsOf = (folder, density) =>
    Object.fromEntries(siteTable(folder).sets[density].map((p) => [p.name, p.url]));

// Every cache of the site, each entry with the SHA-256 of its bytes: { cache: { path: hex } }.
export const cacheDigests = (game) => game.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
    const out = {};
    for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        out[name] = {};
        for (const request of await cache.keys())
            out[name][new URL(request.url).pathname.slice(1)] =
                hex(await crypto.subtle.digest('SHA-256', await (await cache.match(request)).arrayBuffer()));
    }
    return out;
});

// The entries of `kept` (one cache's digests) whose bytes are not the site's own.
export function notTheSites(folder, kept) {
    const own = (name) => createHash('sha256').update(readFileSync(join(folder, name || 'index.html'))).digest('hex');
    return Object.entries(kept)
        .filter(([name, hex]) => {
            if (name === siteTable(folder).keptMark) return false;
            const hashed = /\.([0-9a-f]{12})\.[a-z0-9]+$/.exec(name);
            return hashed ? !hex.startsWith(hashed[1]) : hex !== own(name);
        })
        .map(([name]) => name);
}

// Waits until the page's build's cache is marked kept whole (by the worker), or fails.
export const waitUntilKept = (game, timeout = 30000) => game.waitFor(async () => {
    const mark = await caches.match(SITE.keptMark, {cacheName: 'cookaboo-' + SITE.version});
    return !!mark && (await mark.json()).indexOf(Module.ck.density) >= 0;
}, null, 'the page\'s set is kept whole', timeout);
