// An evicted cache heals, in Debian's Chromium: the game is kept, then the site's Cache Storage is
// cleared while the child plays (as a browser short of room does). The next visit, online, plays
// undisturbed while the worker finds what is missing and fetches it again; then a start with the
// network off, the browser's HTTP cache cleared too, plays from the cache.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, serve, stepsOf} from './browser.mjs';
import {cacheDigests, notTheSites, phoneContext, PHONE, siteTable, waitUntilKept} from './kept.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const step = stepsOf(test);
let server, browser, context, origin;

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    server = await serve(site);
    origin = new URL(server.url).origin;
    browser = await launchChromium();
    context = await phoneContext(browser);
});

after(async () => {
    await browser?.close();
    await server?.close();
});

step('the cache is cleared while the child plays', async () => {
    const game = await GamePage.open(context, PHONE, server.url);
    await game.waitForScene('Home');
    await waitUntilKept(game);
    await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
    await game.waitForScene('Selection');
    await game.devtools.send('Storage.clearDataForOrigin', {origin, storageTypes: 'cache_storage'});
    assert.deepEqual(await game.evaluate(() => caches.keys()), []);
    await game.page.close();
});

step('the next visit plays on while the cache is filled again, with only right files', async () => {
    const game = await GamePage.open(context, PHONE, server.url);
    await game.waitForScene('Home');
    await waitUntilKept(game);
    const kept = (await cacheDigests(game))[`cookaboo-${siteTable(site).version}`];
    assert.deepEqual(notTheSites(site, kept), []);
    assert.ok(
        kept[''] && kept['manifest.webmanifest'] && kept[siteTable(site).wasm],
        'the page, manifest and module are kept again');
    await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
    await game.waitForScene('Selection');
    assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
    assert.deepEqual(game.errors, []);
    await game.devtools.send('Network.clearBrowserCache');
    await game.page.close();
});

step('then a start with the network off plays from the cache', async () => {
    await server.close();
    await context.setOffline(true);
    const game = await GamePage.open(context, PHONE, server.url);
    await game.waitForScene('Home', {timeout: 30000});
    await game.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
    await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
    await game.waitForScene('Selection');
    assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
    assert.deepEqual(game.errors, []);
});
