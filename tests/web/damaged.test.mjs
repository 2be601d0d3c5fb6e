// Damaged downloads in Debian's Chromium, made by the test's own host: a page and a pack that
// arrive whole with wrong bytes (same length) are never kept for offline play, even once the
// host is healthy again and the browser's HTTP cache still holds the damaged copies; and a kept
// pack damaged in the cache (an older cache) is dropped, fetched again and kept right, never used.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {GamePage, launchChromium, stepsOf} from './browser.mjs';
import {cacheDigests, notTheSites, packsOf, phoneContext, PHONE, siteTable, waitUntilKept} from './kept.mjs';
import {serveWithFaults} from './server.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const step = stepsOf(test);
let host, browser, context, cache;

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    host = await serveWithFaults(site);
    browser = await launchChromium();
    context = await phoneContext(browser);
    cache = `cookaboo-${siteTable(site).version}`;
});

after(async () => {
    await browser?.close();
    await host?.close();
});

const settled = (game) =>
    game.waitFor(() => window.cookabooOffline !== undefined, null, 'the page has heard from its worker');

step('a page and a pack damaged on the way are not kept, and the set is not marked kept', async () => {
    // The page arrives damaged every time; the pack once (a flaky link), as the page first asks for it.
    const pack = `/${packsOf(site, 2).play8}`;
    let packAsked = 0;
    host.rule = (path) => (path === '/' || (path === pack && ++packAsked === 1) ? {corrupt: true} : null);
    const game = await GamePage.open(context, PHONE, host.url);
    await game.waitForScene('Home');
    await game.waitFor(() => Module.ck.assetsReady, null, 'every pack is in');
    await settled(game);
    assert.equal(await game.evaluate(() => window.cookabooOffline), false, 'the set is not kept for offline play');
    const kept = (await cacheDigests(game))[cache] || {};
    assert.equal(kept[siteTable(site).keptMark], undefined, 'no set is marked kept');
    await game.page.close();
});

step('once the host is healthy, the next visit keeps only right files, the damaged ones fetched again', async () => {
    host.rule = () => null;
    const game = await GamePage.open(context, PHONE, host.url);
    await game.waitForScene('Home');
    await waitUntilKept(game);
    const kept = (await cacheDigests(game))[cache];
    assert.deepEqual(notTheSites(site, kept), [], 'every kept file is the build\'s own');
    assert.ok(kept[''] && kept[packsOf(site, 2).play8], 'the page and the pack are kept');
    assert.deepEqual(game.errors, []);
    await game.page.close();
});

step('a kept pack damaged in the cache is dropped and fetched again, never used', async () => {
    const home = packsOf(site, 2).home;
    const opener = await context.newPage();
    await opener.goto(`${host.url}manifest.webmanifest`);
    await opener.evaluate(async ({cache, home}) => {
        const kept = await caches.open(cache);
        const bytes = new Uint8Array(await (await kept.match(home)).arrayBuffer());
        for (let i = 16; i < 24; ++i) bytes[i] ^= 0x5a;
        await kept.put(home, new Response(bytes, {headers: {'Content-Type': 'application/octet-stream'}}));
    }, {cache, home});
    // The browser's HTTP cache is emptied: the damaged copy is the only one the phone holds.
    await (await context.newCDPSession(opener)).send('Network.clearBrowserCache');
    await opener.close();
    host.seen.length = 0;
    const game = await GamePage.open(context, PHONE, host.url);
    await game.waitForScene('Home');
    await game.waitFor(() => Module.ck.assetsReady, null, 'every pack is in');
    assert.ok(host.seen.includes(`/${home}`), 'the damaged pack is asked of the host');
    assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
    await game.waitFor(async ({cache, home}) => {
        const hit = await (await caches.open(cache)).match(home);
        if (!hit) return false;
        const hex = Array
                        .from(
                            new Uint8Array(await crypto.subtle.digest('SHA-256', await hit.arrayBuffer())),
                            (b) => b.toString(16).padStart(2, '0'))
                        .join('');
        return hex.startsWith(home.split('.')[1]);
    }, {cache, home}, 'the pack is kept right again');
    assert.deepEqual(game.errors, []);
    await game.page.close();
});
