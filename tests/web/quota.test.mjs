// A browser with too little room to keep the game (a tiny storage quota, set through the DevTools
// protocol in Debian's Chromium): the game plays on online, the console says once that it cannot be
// kept, and no cache is marked as ready for offline play with half a set in it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, serve} from './browser.mjs';
import {cacheDigests, phoneContext, PHONE, siteTable} from './kept.mjs';

const site = process.env.COOKABOO_WEB_SITE;
// Room for a few packs, not for the module and the whole set.
const QUOTA_BYTES = 400 * 1024;
// Once the worker has given up, anything more it would say comes within this long.
const SETTLE_MS = 3000;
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

test('with no room to keep the game, it plays online, says so once and marks nothing kept', async () => {
    const context = await phoneContext(browser);
    const setter = await context.newPage();
    await (await context.newCDPSession(setter))
        .send('Storage.overrideQuotaForOrigin', {origin: new URL(server.url).origin, quotaSize: QUOTA_BYTES});
    const game = await GamePage.open(context, PHONE, server.url);
    await game.waitForScene('Home');
    await game.waitFor(() => Module.ck.assetsReady, null, 'every pack is in');
    await game.waitFor(() => window.cookabooOffline !== undefined, null, 'the page has heard from its worker');
    await new Promise((r) => setTimeout(r, SETTLE_MS));
    const said = game.console.filter((line) => line.includes('no room to keep the game'));
    assert.equal(
        said.length, 1,
        `the console says it once: ${JSON.stringify(game.console.filter((line) => line.startsWith('cookaboo')))}`);
    assert.equal(await game.evaluate(() => window.cookabooOffline), false);
    const kept = await cacheDigests(game);
    assert.deepEqual(
        Object.keys(kept).filter((name) => siteTable(site).keptMark in kept[name]), [], 'no cache is marked kept');
    assert.deepEqual(kept, {}, 'no half-kept cache is left taking room');
    assert.equal(await game.evaluate(() => localStorage.getItem('cookaboo-kept-sets')), null);
    await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
    await game.waitForScene('Selection');
    assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
    assert.deepEqual(game.errors, []);
    await context.close();
});
