// An update of the site in Debian's Chromium: site A is played and kept for offline play, then the
// same folder is replaced with a rebuilt site B (the title's background in other colours). B's page
// first runs under A's worker, which keeps none of B's files; then B's worker takes over with
// everything B needs, and an offline start with the browser's HTTP cache cleared plays B.
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, readdir, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {difference, GamePage, launchChromium, PHONE, serve} from './browser.mjs';
import {rebuild, replaceSite} from './site-b.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const build = process.env.COOKABOO_WEB_BUILD;
const assets = process.env.COOKABOO_ASSET_DIR;
// Screenshots of the title in its two colourings differ by far more than this (mean channel difference).
const RECOLOURED = 12;

let work, place, siteB, server, browser, context, decoder;

const cacheKeys = (game) => game.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys())
        out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1));
    return out;
});

before(async () => {
    assert.ok(site && build && assets, 'run through tests/web/run, which sets the site, build and asset folders');
    work = await mkdtemp(join(tmpdir(), 'cookaboo-update-'));
    place = join(work, 'place');
    await mkdir(place);
    siteB = await rebuild(work);
    await replaceSite(place, site);
    server = await serve(place);
    browser = await launchChromium();
    context = await browser.newContext({viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    decoder = await (await browser.newContext()).newPage();
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (work) await rm(work, {recursive: true});
});

test('after an update the next start offline, with the HTTP cache cleared, plays the new build', async () => {
    const filesOf = async (folder) => new Set(await readdir(folder));
    const [filesA, filesB] = [await filesOf(site), await filesOf(siteB)];
    const onlyB = [...filesB].filter((name) => !filesA.has(name));
    assert.ok(onlyB.some((name) => name.endsWith('.pack')), 'site B has packs of its own');

    const a = await GamePage.open(context, PHONE, server.url);
    await a.waitForScene('Home');
    await a.waitFor(() => window.cookabooOffline === true, null, 'site A is kept for offline play', 30000);
    const versionA = await a.evaluate(() => SITE.version);
    const titleA = await a.screenshot();
    await a.page.close();

    // B's page under A's worker (A's script is still the one served): A's cache takes none of B's files.
    await replaceSite(place, siteB, ['sw.js']);
    const underA = await GamePage.open(context, PHONE, server.url);
    await underA.waitForScene('Home');
    await underA.waitFor(() => Module.ck.assetsReady, null, 'B\'s packs arrive');
    const versionB = await underA.evaluate(() => SITE.version);
    assert.notEqual(versionB, versionA);
    await underA.waitFor(() => window.cookabooOffline !== undefined, null, 'the page has asked after its worker');
    const keptUnderA = await cacheKeys(underA);
    assert.deepEqual(
        keptUnderA[`cookaboo-${versionA}`].filter((name) => onlyB.includes(name)), [],
        'A\'s worker keeps no file of B\'s in its cache');
    await underA.page.close();

    // B's worker: it takes over once its cache holds B whole, and A's cache goes.
    await replaceSite(place, siteB);
    const b = await GamePage.open(context, PHONE, server.url);
    await b.waitForScene('Home');
    await b.waitFor(() => window.cookabooOffline === true, null, 'site B is kept for offline play', 30000);
    const kept = await cacheKeys(b);
    assert.deepEqual(Object.keys(kept), [`cookaboo-${versionB}`], 'only B\'s cache is left');
    assert.deepEqual(
        kept[`cookaboo-${versionB}`].filter((name) => name && name !== 'kept-sets.json' && !filesB.has(name)), [],
        'B\'s cache holds only B\'s files');
    await b.devtools.send('Network.clearBrowserCache');
    await b.page.close();

    await server.close();
    await context.setOffline(true);
    const offline = await GamePage.open(context, PHONE, server.url);
    await offline.waitForScene('Home', {timeout: 30000});
    await offline.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
    assert.equal(await offline.evaluate(() => SITE.version), versionB, 'the offline start runs B');
    assert.ok(
        await difference(decoder, titleA, await offline.screenshot()) > RECOLOURED, 'the title shows B\'s colours');
    assert.equal(await offline.evaluate(() => window.cookabooError ?? null), null);
    assert.deepEqual(offline.errors, []);
});
