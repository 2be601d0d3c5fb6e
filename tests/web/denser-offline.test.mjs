// Offline on a denser screen in Debian's Chromium: the game is played online on a phone (the 2x
// pictures), then opened with the network off in a larger window whose screen would pick the 3x
// set, which was never fetched: it plays with the 2x set it keeps, drawn at the design size.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, serve} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const shots = process.env.COOKABOO_WEB_SHOTS;
// 844 x 390 points at 2 pixels each: 1.54 pixels a design point, the 2x set.
// 1400 x 800 at 2: 2.55 pixels a design point, the 3x set.
const LARGER = {
    width: 1400,
    height: 800
};

let server, browser;

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site and shot folders');
    server = await serve(site);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

test('offline, a screen whose picture set is not kept plays with the set that is', async () => {
    const context = await browser.newContext({viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    const online = await GamePage.open(context, PHONE, server.url);
    await online.waitForScene('Home');
    await online.waitFor(() => window.cookabooOffline === true, null, 'the 2x set is kept for offline play', 30000);
    assert.equal(await online.evaluate(() => Module.ck.density), 2);
    await online.page.close();

    await server.close();
    await context.setOffline(true);
    const offline = await GamePage.open(context, LARGER, server.url);
    await offline.waitForScene('Home', {timeout: 30000});
    assert.equal(await offline.evaluate(() => Module.ck.density), 2, 'the kept set stands in for the 3x one');
    await offline.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
    await offline.tap(centreOf(findNode(await offline.dump(), 'playButton')));
    await offline.waitForScene('Selection');
    if (shots) await offline.screenshot(join(shots, 'offline-larger-selection.png'));
    const canvas = await offline.evaluate(
        () => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(canvas, [LARGER.width * 2, LARGER.height * 2], 'the canvas still holds every device pixel');
    assert.equal(await offline.evaluate(() => window.cookabooError ?? null), null);
    assert.deepEqual(offline.errors, []);
    await context.close();
});
