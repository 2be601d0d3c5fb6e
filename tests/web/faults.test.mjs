// Ordinary network trouble while the web game loads and plays, in Debian's Chromium on an emulated
// phone, each fault made in the browser (page.route, setOffline, the WebGL context taken away):
// damaged and cut downloads, a busy server, a damaged copy kept from before, the network going
// away in a stage whose packs are in, and a lost graphics context.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, PHONE_DEVICE as DEVICE, serve} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const KITCHEN = /\/kitchen\.[0-9a-f]+\.pack$/;

let server, browser;

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    server = await serve(site);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

// The same bytes with one of them changed: the length a byte count would accept.
function damaged(bytes) {
    const copy = Buffer.from(bytes);
    copy[copy.length >> 1] ^= 0x5a;
    return copy;
}

// What `route` answers instead of the file: a status, or the file's bytes made wrong.
const FAULTS = {
    damaged: async (route) => route.fulfill(
        {status: 200, contentType: 'application/octet-stream', body: damaged(await (await route.fetch()).body())}),
    cut: async (route) => route.fulfill({
        status: 200,
        contentType: 'application/octet-stream',
        body: (await (await route.fetch()).body()).subarray(0, 1000)
    }),
    503: (route) => route.fulfill({status: 503, body: 'Service Unavailable'}),
    500: (route) => route.fulfill({status: 500, body: 'Internal Server Error'}),
    429: (route) => route.fulfill({status: 429, body: 'Too Many Requests'}),
};

// The kitchen pack's copy in this build's cache: its digest, or null when none is kept.
const keptDigest = (game) => game.evaluate(async () => {
    const cache = await caches.open(CACHE);
    const url = (await cache.keys()).map((r) => r.url).find((u) => /\/kitchen\.[0-9a-f]+\.pack$/.test(u));
    if (!url) return null;
    const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await (await cache.match(url)).arrayBuffer()));
    return {url, digest: Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('')};
});

// Home, then the selection, then recipe three's first stage as far as the scene change.
async function toRiceStage(game) {
    await game.waitForScene('Home');
    await game.waitFor(() => Module.ck.sceneReady('Selection'), null, 'the selection\'s pack arrives');
    await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
    await game.waitForScene('Selection');
    await game.page.waitForTimeout(1500);
    await game.tap(centreOf(findNode(await game.dump(), 'recipeButton3')));
}

const MENDED = [
    ['a same-length damaged kitchen pack', ['damaged', 'damaged']],
    ['a kitchen pack cut short', ['cut']],
    ['a single 503 for the kitchen pack', ['503']],
    ['500 then 429 for the kitchen pack', ['500', '429']],
];
for (const [what, faults] of MENDED) {
    test(`${what} is asked again unseen, and only the right bytes are kept`, async () => {
        const context = await browser.newContext(DEVICE);
        try {
            let asked = 0;
            await context.route(
                KITCHEN,
                (route) => (asked < faults.length ? FAULTS[faults[asked++]](route) : (++asked, route.continue())));
            const game = await GamePage.open(context, PHONE, server.url);
            await game.waitForScene('Home');
            await game.waitFor(() => Module.ck.sceneReady('Play6'), null, 'the kitchen pack arrives', 30000);
            assert.equal(asked, faults.length + 1, 'asked once more than it failed');
            assert.equal(await game.evaluate(() => window.cookabooError ?? null), null, 'nothing said in words');
            assert.notEqual(await game.evaluate(() => window.cookabooNoConnection), true, 'no picture');
            await game.evaluate(() => Module.ck.kept());
            const kept = await keptDigest(game);
            assert.ok(kept, 'the kitchen pack is kept');
            assert.ok(
                kept.digest.startsWith(/\.([0-9a-f]{12})\.pack$/.exec(kept.url)[1]), 'the kept copy is the right one');
            assert.deepEqual(game.errors, []);
        } finally {
            await context.close();
        }
    });
}

test(
    'a kitchen pack the server always answers 503 for: the title plays on, and the stage shows the wordless picture',
    async () => {
        const context = await browser.newContext(DEVICE);
        try {
            let failing = true;
            await context.route(KITCHEN, (route) => (failing ? FAULTS[503](route) : route.continue()));
            const game = await GamePage.open(context, PHONE, server.url);
            await game.waitForScene('Home');
            await game.waitFor(() => !!Module.ck.packs.stuck(), null, 'the pack is given up on', 30000);
            assert.notEqual(await game.evaluate(() => window.cookabooNoConnection), true, 'the title is not covered');
            await toRiceStage(game);
            await game.waitFor(
                () => window.cookabooNoConnection === true, null, 'the no-connection picture shows', 5000);
            assert.equal(await game.evaluate(() => window.cookabooError ?? null), null, 'no words for a pack');
            // The server mends; a tap on the picture asks again and the stage comes.
            failing = false;
            await game.page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
            await game.waitForScene('Play6', {timeout: 20000});
            assert.deepEqual(game.errors, []);
        } finally {
            await context.close();
        }
    });

test('a damaged copy kept from before is dropped and fetched again, never used and never fatal', async () => {
    const context = await browser.newContext(DEVICE);
    try {
        const first = await GamePage.open(context, PHONE, server.url);
        await first.waitForScene('Home');
        await first.waitFor(() => window.cookabooOffline === true, null, 'the page is kept for offline play', 30000);
        const {url} = await keptDigest(first);
        // The cache's copy goes bad (a disk, an older build's bug): same length, one byte changed.
        await first.evaluate(async (url) => {
            const cache = await caches.open(CACHE);
            const bytes = new Uint8Array(await (await cache.match(url)).arrayBuffer());
            bytes[bytes.length >> 1] ^= 0x5a;
            await cache.put(url, new Response(bytes, {headers: {'Content-Type': 'application/octet-stream'}}));
        }, url);
        await first.page.close();

        const again = await GamePage.open(context, PHONE, server.url);
        await again.waitForScene('Home');
        await again.waitFor(() => Module.ck.sceneReady('Play6'), null, 'the kitchen pack arrives', 30000);
        assert.ok(again.fetched.some((path) => KITCHEN.test(path)), 'the kitchen pack was asked again');
        assert.equal(await again.evaluate(() => window.cookabooError ?? null), null, 'nothing said in words');
        await again.evaluate(() => Module.ck.kept());
        const kept = await again.waitFor(async () => {
            const cache = await caches.open(CACHE);
            const hit = await cache.match(
                location.origin + '/' + Module.ck.packs.all.find((p) => /^kitchen\./.test(p.url)).url);
            if (!hit) return null;
            const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await hit.arrayBuffer()));
            return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
        }, null, 'the right copy is kept again', 10000);
        assert.ok(kept.startsWith(/\.([0-9a-f]{12})\.pack$/.exec(url)[1]), 'the cache holds the right bytes again');
        assert.deepEqual(again.errors, []);
    } finally {
        await context.close();
    }
});

test(
    'offline in the rice stage with its packs in, a failed background fetch covers nothing and taps still play',
    async () => {
        const context = await browser.newContext(DEVICE);
        const held = [];
        try {
            // The packs after the rice stage's wait on the network until it is gone.
            await context.route(/\/play[78]\.[0-9a-f]+\.pack$/, (route) => { held.push(route); });
            const game = await GamePage.open(context, PHONE, server.url);
            await toRiceStage(game);
            await game.waitForScene('Play6');
            await game.waitForDump((d) => findNode(d, 'bottle').visible, 'the kitchen stands');
            await context.setOffline(true);
            await game.waitFor(() => navigator.onLine === false, null, 'the page is offline', 5000);
            for (const route of held.splice(0)) await route.abort('internetdisconnected');
            await game.waitFor(() => !!Module.ck.packs.stuck(), null, 'the background fetch fails', 30000);
            await game.page.waitForTimeout(300);
            assert.notEqual(await game.evaluate(() => window.cookabooNoConnection), true, 'the stage is not covered');

            await game.tap(centreOf(findNode(await game.dump(), 'bottle')));
            await game.waitForDump((d) => findNode(d, 'pourStream').visible, 'the tap pours', 15000);

            // The network is back: the failed packs are asked again.
            await context.unroute(/\/play[78]\.[0-9a-f]+\.pack$/);
            await context.setOffline(false);
            await game.waitFor(() => Module.ck.assetsReady, null, 'every pack arrives', 30000);
            assert.deepEqual(game.errors, []);
        } finally {
            for (const route of held) await route.abort().catch(() => {});
            await context.close();
        }
    });

test('while the graphics context is lost the waiting cue shows, and answers a tap', async () => {
    const context = await browser.newContext(DEVICE);
    try {
        const game = await GamePage.open(context, PHONE, server.url);
        await game.waitForScene('Home');
        await game.waitFor(() => Module.ck.sceneReady('Selection'), null, 'the selection\'s pack arrives');
        const cueShows = () => game.evaluate(() => !document.getElementById('wait').hidden);
        assert.equal(await cueShows(), false);
        await game.evaluate(() => {
            window.cookabooLose =
                document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
            window.cookabooLose.loseContext();
        });
        await game.waitFor(
            () => !document.getElementById('wait').hidden, null, 'the cue shows while the context is lost', 5000);
        await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
        await game.waitFor(() => window.cookabooCueHops > 0 || null, null, 'the cue answers the tap', 2000);
        await game.evaluate(() => window.cookabooLose.restoreContext());
        await game.waitFor(
            () => document.getElementById('wait').hidden, null, 'the cue goes once the context is back', 5000);
        assert.deepEqual(game.errors, []);
    } finally {
        await context.close();
    }
});
