// A new build's worker while the game plays in two visible tabs, each drawing, under software
// graphics (SwiftShader) in Debian's Chromium: site A is kept, the served folder becomes site B,
// and the child plays on in one tab. B's worker must install and fill its cache meanwhile: the
// page asks for it at the scene change, not waiting for a quiet moment the browser never finds.
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, PHONE_DEVICE as DEVICE, serve} from './browser.mjs';
import {rebuild, replaceSite} from './site-b.mjs';

const site = process.env.COOKABOO_WEB_SITE;
// How long B's worker may take to install and fill while both tabs draw: starved, it never does; on
// two cores beside another browser it took over 30 s (the figure is in the test's diagnostics).
const FILLED_WITHIN_MS = 150000;

let work, place, siteB, server, browser;

before(async () => {
    assert.ok(
        site && process.env.COOKABOO_WEB_BUILD, 'run through tests/web/run, which sets the site and build folders');
    work = await mkdtemp(join(tmpdir(), 'cookaboo-busy-update-'));
    place = join(work, 'place');
    await mkdir(place);
    siteB = await rebuild(work);
    await replaceSite(place, site);
    server = await serve(place);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (work) await rm(work, {recursive: true});
});

// Frames the page has drawn so far (counted from the moment this is first asked).
const framesOf = (game) => game.evaluate(() => {
    if (window.framesSeen === undefined) {
        window.framesSeen = 0;
        const count = () => {
            ++window.framesSeen;
            requestAnimationFrame(count);
        };
        requestAnimationFrame(count);
    }
    return window.framesSeen;
});

test('a new build\'s worker installs and fills while the game plays in two visible tabs', async (t) => {
    const context = await browser.newContext(DEVICE);
    try {
        const first = await GamePage.open(context, PHONE, server.url);
        await first.waitForScene('Home');
        await first.waitFor(() => window.cookabooOffline === true, null, 'site A is kept for offline play', 30000);
        const second = await GamePage.open(context, PHONE, server.url);
        await second.waitForScene('Home');
        for (const game of [first, second]) {
            assert.equal(await game.evaluate(() => document.visibilityState), 'visible');
            await framesOf(game);
        }
        const versionB = /"version": "([0-9a-f]+)"/.exec(await readFile(join(siteB, 'index.html'), 'utf8'))[1];

        await replaceSite(place, siteB);
        const deployedAt = Date.now();
        const framesBefore = [await framesOf(first), await framesOf(second)];
        // The child plays on in the first tab: the title, then the selection.
        await first.tap(centreOf(findNode(await first.dump(), 'playButton')));
        await first.waitForScene('Selection');
        await first.waitFor(
            (v) => caches.has(`cookaboo-${v}`)
                       .then(
                           (has) => has &&
                               caches.open(`cookaboo-${v}`).then((cache) => cache.match(SITE.keptMark)).then(Boolean)),
            versionB, 'B\'s worker has filled its cache', FILLED_WITHIN_MS);
        const took = Date.now() - deployedAt;
        const drawn = [(await framesOf(first)) - framesBefore[0], (await framesOf(second)) - framesBefore[1]];
        t.diagnostic(`B's worker installed and filled ${took} ms after the deploy; frames drawn meanwhile: ${
            drawn.join(' and ')}`);
        // Both kept drawing (at one frame in four while the check settles; on two cores a frame is slow).
        assert.ok(drawn.every((n) => n > 0), `both tabs drew meanwhile (${drawn})`);
        assert.deepEqual([...first.errors, ...second.errors], []);
    } finally {
        await context.close();
    }
});
