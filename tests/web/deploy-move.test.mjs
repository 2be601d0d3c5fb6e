// A deploy while a child plays, in Debian's Chromium: site A is served and its title played while a
// later pack is still coming, then the served folder becomes site B, so that pack is gone (404).
// The title plays on with no word and no picture, and the next scene change lands on B's page.
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, PHONE_DEVICE as DEVICE, serve} from './browser.mjs';
import {rebuild, replaceSite} from './site-b.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const LATER_PACK = /\/play4\.[0-9a-f]+\.pack$/;
// A picture of that pack, drawn otherwise in site B: B's play4 pack has another name.
const CHANGED = 'r2S2_pineApple.png';

let work, place, siteB, server, browser;

before(async () => {
    assert.ok(
        site && process.env.COOKABOO_WEB_BUILD, 'run through tests/web/run, which sets the site and build folders');
    work = await mkdtemp(join(tmpdir(), 'cookaboo-deploy-'));
    place = join(work, 'place');
    await mkdir(place);
    siteB = await rebuild(work, CHANGED);
    await replaceSite(place, site);
    server = await serve(place);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
    if (work) await rm(work, {recursive: true});
});

test(
    'a deploy while the title plays: the old build\'s pack gone is no reason to stop, and the next scene change lands on the new build',
    async () => {
        const context = await browser.newContext(DEVICE);
        const held = [];
        try {
            // Until the deploy, the later pack's requests go unanswered (the page gives up on each and asks again).
            let deployed = false;
            await context.route(LATER_PACK, (route) => (deployed ? route.continue() : held.push(route)));
            const game = await GamePage.open(context, PHONE, server.url);
            await game.waitForScene('Home');
            const versionA = await game.evaluate(() => SITE.version);
            for (const end = Date.now() + 30000; !held.length && Date.now() < end;)
                await new Promise((r) => setTimeout(r, 50));
            assert.ok(held.length, 'the later pack is asked for');

            // The deploy: A's files go, B's come; the pack is asked again of the server, which has it no more.
            await replaceSite(place, siteB);
            deployed = true;
            for (const route of held.splice(0)) await route.continue().catch(() => {/* given up on already */});
            const versionB = /"version": "([0-9a-f]+)"/.exec(await readFile(join(siteB, 'index.html'), 'utf8'))[1];
            assert.notEqual(versionB, versionA);
            await game.waitFor(() => Module.ck.deploy.moved(), null, 'the page hears of the new build', 30000);
            assert.match(
                await game.evaluate(() => Module.ck.packs.stuck()?.message ?? ''),
                /play4\.[0-9a-f]+\.pack: the server answered 404/);
            assert.equal(await game.evaluate(() => window.cookabooError ?? null), null, 'nothing said in words');
            assert.notEqual(await game.evaluate(() => window.cookabooNoConnection), true, 'the title is not covered');
            assert.equal((await game.dump()).scene, 'Home', 'the title plays on');

            // The child taps play: the selection comes on B's page.
            await game.waitFor(() => Module.ck.sceneReady('Selection'), null, 'the selection\'s pack is in');
            await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
            await game.waitFor(
                (v) => (typeof SITE === 'object' && SITE.version === v) || null, versionB, 'B\'s page runs', 30000);
            // B's page opens on the scene the child was going to.
            await game.waitForTrace({ev: 'scene', scene: 'Selection'}, {timeout: 30000});
            assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
            assert.deepEqual(game.errors, []);
        } finally {
            for (const route of held) await route.abort().catch(() => {});
            await context.close();
        }
    });
