// The web game's loading when the network is slow or fails, in Debian's Chromium on an emulated
// phone: requests are held back or refused in the browser (page.route), so it runs against any server.
import assert from 'node:assert/strict';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, PHONE_DEVICE as DEVICE, serve, SLOW_4G} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const shots = process.env.COOKABOO_WEB_SHOTS;
// Slow 4G on a phone six times slower than this machine.
const SLOW_CPU = 6;
// A child tapping Play again and again.
const TAP_EVERY_MS = 650;
const ANSWER_MS = 100;
const LEAD_ON_MS = 1000;

let server, browser;

before(async () => {
    assert.ok(site && shots, 'run through tests/web/run, which sets the site and shot folders');
    server = await serve(site);
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

// Touches as they reach the page, on its clock (the page keeps its scene changes on it too).
const STAMPS = () => {
    window.touchesAt = [];
    window.addEventListener('touchstart', (e) => window.touchesAt.push(e.timeStamp), true);
};

async function openPage(context, url = server.url) {
    await context.addInitScript(STAMPS);
    return GamePage.open(context, PHONE, url);
}

test('on slow 4G a tap on play the moment the title is in is answered at once and carried out', async (t) => {
    const context = await browser.newContext(DEVICE);
    try {
        const page = await context.newPage();
        const devtools = await context.newCDPSession(page);
        await devtools.send('Network.enable');
        await devtools.send('Network.emulateNetworkConditions', SLOW_4G);
        await devtools.send('Emulation.setCPUThrottlingRate', {rate: SLOW_CPU});
        await page.addInitScript(STAMPS);
        const game = new GamePage(page, PHONE, devtools);
        await page.goto(server.url);
        await game.waitForScene('Home', {timeout: 60000});
        const play = centreOf(findNode(await game.dump(), 'playButton'));
        const left = () =>
            game.evaluate(() => window.cookabooScenes.find((s) => s.op === 'replace' && s.scene === 'Selection'));
        let selection = null;
        for (let taps = 0; !selection && taps < 30; ++taps) {
            await game.tap(play);
            await new Promise((r) => setTimeout(r, TAP_EVERY_MS));
            selection = await left();
        }
        assert.ok(selection, 'the taps lead on to the selection');
        const {tapAt, waits, landed} = await game.evaluate(() => ({
                                                               tapAt: window.touchesAt[0],
                                                               waits: window.cookabooWaits || [],
                                                               landed: window.cookabooLanded,
                                                           }));
        const led = selection.at - tapAt;
        t.diagnostic(`led on ${led.toFixed(0)} ms after the first tap; waits ${
            JSON.stringify(waits.map((w) => Math.round(w.at - tapAt)))}`);
        if (led > LEAD_ON_MS) {
            const wait = waits.find((w) => w.scene === 'Selection');
            assert.ok(wait, `led on after ${led.toFixed(0)} ms with no waiting cue`);
            assert.ok(
                wait.at - tapAt <= ANSWER_MS,
                `the waiting cue showed ${(wait.at - tapAt).toFixed(0)} ms after the tap`);
            const pack = landed.find((l) => /\/selection\.[0-9a-f]+\.pack$/.test(l.url));
            assert.ok(selection.at - pack.at <= LEAD_ON_MS, 'it leads on once the selection\'s pack is in');
        }
        assert.deepEqual(game.errors, []);
    } finally {
        await context.close();
    }
});

test(
    'a stalled pack after the title\'s is asked again; the title plays on, and the no-connection picture shows only when the child asks for its scene',
    async () => {
        const context = await browser.newContext(DEVICE);
        try {
            const asked = [];
            let stalling = true;
            await context.route(/\/selection\.[0-9a-f]+\.pack$/, async (route) => {
                asked.push(Date.now());
                if (!stalling) return route.continue();
                // Never answered: the page must give up on it by itself.
            });
            const game = await openPage(context);
            await game.waitForScene('Home');
            await game.waitFor(() => !!Module.ck.packs.stuck(), null, 'the pack is given up on', 30000);
            assert.ok(asked.length >= 3, `the pack is asked again before it is given up on (${asked.length} times)`);
            assert.notEqual(await game.evaluate(() => window.cookabooNoConnection), true, 'the title is not covered');

            // The child taps play: the selection cannot come, and the picture says so.
            await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
            await game.waitFor(
                () => window.cookabooNoConnection === true, null, 'the no-connection picture shows', 5000);
            assert.equal(await game.evaluate(() => document.getElementById('offline').hidden), false);
            await game.screenshot(join(shots, 'no-connection.png'));

            // The network is back; a tap on the picture asks again, and the selection comes.
            stalling = false;
            await game.page.touchscreen.tap(PHONE.width / 2, PHONE.height / 2);
            await game.waitFor(() => window.cookabooNoConnection === false, null, 'the picture goes at the tap', 5000);
            await game.waitForScene('Selection', {timeout: 20000});
            assert.deepEqual(game.errors, []);
        } finally {
            await context.close();
        }
    });

test('a stage whose pack is still coming shows the waiting cue until it is in', async () => {
    const context = await browser.newContext(DEVICE);
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    try {
        await context.route(/\/play6\.[0-9a-f]+\.pack$/, async (route) => {
            await held;
            await route.continue();
        });
        const game = await openPage(context);
        await game.waitForScene('Home');
        await game.waitFor(() => Module.ck.sceneReady('Selection'), null, 'the selection\'s pack arrives');
        await game.tap(centreOf(findNode(await game.dump(), 'playButton')));
        await game.waitForScene('Selection');
        await game.page.waitForTimeout(1500);
        await game.tap(centreOf(findNode(await game.dump(), 'recipeButton3')));
        await game.waitFor(() => !document.getElementById('wait').hidden, null, 'the waiting cue shows', 5000);
        const {tapped, cue} =
            await game.evaluate(() => ({tapped: window.touchesAt.at(-1), cue: window.cookabooWaits.at(-1)}));
        assert.equal(cue.scene, 'Play6');
        assert.ok(cue.at - tapped <= ANSWER_MS, `the cue showed ${(cue.at - tapped).toFixed(0)} ms after the tap`);
        await game.screenshot(join(shots, 'waiting-cue.png'));
        assert.equal((await game.dump()).scene, 'Selection', 'the stage waits for its pictures');
        release();
        await game.waitForScene('Play6');
        assert.equal(await game.evaluate(() => document.getElementById('wait').hidden), true, 'the cue goes');
        assert.deepEqual(game.errors, []);
    } finally {
        release();
        await context.close();
    }
});

test(
    'a module the server answers 404 for is said in words, naming it, within 10 s, with a tap to try again',
    async () => {
        const context = await browser.newContext(DEVICE);
        try {
            await context.route(
                /\/cookaboo\.[0-9a-f]+\.js$/, (route) => route.fulfill({status: 404, body: 'Not Found'}));
            const start = Date.now();
            const game = await openPage(context);
            const said = await game.waitFor(() => {
                const notice = document.getElementById('notice');
                return notice.hidden ? null : notice.textContent;
            }, null, 'the page says what failed', 10000);
            assert.ok(Date.now() - start <= 10000);
            assert.match(said, /cookaboo\.[0-9a-f]{12}\.js: the server answered 404/);
            assert.match(said, /Try again/);
            assert.equal(
                await game.evaluate(() => document.getElementById('loading').hidden), true, 'no endless loading pot');
            // The words stand on a plain backdrop over the whole page: nothing of the game shows beside them.
            const backdrop = await game.evaluate(() => {
                const notice = document.getElementById('notice');
                const points = [];
                for (let i = 1; i < 8; ++i)
                    for (let j = 1; j < 8; ++j) points.push([(innerWidth * i) / 8, (innerHeight * j) / 8]);
                return {
                    covered: points.every(([x, y]) => notice.contains(document.elementFromPoint(x, y))),
                    colour: getComputedStyle(notice).backgroundColor
                };
            });
            assert.ok(backdrop.covered, 'the notice covers the page');
            assert.match(backdrop.colour, /^rgb\(/, `the backdrop is opaque (${backdrop.colour})`);
            await game.page.waitForTimeout(500);
            assert.equal(
                game.console.filter((line) => line.startsWith('cookaboo:')).length, 1, 'said once in the console');
            await game.screenshot(join(shots, 'module-404.png'));
        } finally {
            await context.close();
        }
    });

test('on slow 4G a module that never comes is said in words within 8 s', async () => {
    const context = await browser.newContext(DEVICE);
    try {
        const page = await context.newPage();
        const devtools = await context.newCDPSession(page);
        await devtools.send('Network.enable');
        await devtools.send('Network.emulateNetworkConditions', SLOW_4G);
        await page.route(/\/cookaboo\.[0-9a-f]+\.js$/, () => {/* never answered */});
        const game = new GamePage(page, PHONE, devtools);
        const start = Date.now();
        await page.goto(server.url, {waitUntil: 'commit'});
        const said = await game.waitFor(() => window.cookabooError ?? null, null, 'the page says what failed', 8000);
        assert.ok(Date.now() - start <= 8000, `said after ${Date.now() - start} ms`);
        assert.match(said, /^cookaboo\.[0-9a-f]{12}\.js: no answer from the server$/);
    } finally {
        await context.close();
    }
});

test('a wasm download that stalls is said in words within 10 s, never an endless loading pot', async () => {
    const context = await browser.newContext(DEVICE);
    try {
        await context.route(/\/cookaboo\.[0-9a-f]+\.wasm$/, () => {/* never answered */});
        const start = Date.now();
        const game = await openPage(context);
        const said = await game.waitFor(() => window.cookabooError ?? null, null, 'the page says what failed', 10000);
        assert.ok(Date.now() - start <= 10000);
        assert.match(said, /^cookaboo\.[0-9a-f]{12}\.wasm: no answer from the server$/);
    } finally {
        await context.close();
    }
});

test('a sounds pack the server always cuts short is asked again, never kept, and never said in words', async () => {
    const context = await browser.newContext(DEVICE);
    try {
        let asked = 0;
        await context.route(/\/sounds\.[0-9a-f]+\.pack$/, async (route) => {
            ++asked;
            const whole = await (await route.fetch()).body();
            await route.fulfill({status: 200, contentType: 'application/octet-stream', body: whole.subarray(0, 77449)});
        });
        const game = await openPage(context);
        await game.waitForScene('Home');
        const why =
            await game.waitFor(() => Module.ck.packs.stuck()?.message ?? null, null, 'the pack is given up on', 30000);
        assert.match(why, /^sounds\.[0-9a-f]{12}\.pack: arrived cut short \(77449 of \d+ bytes\)$/);
        assert.ok(asked >= 3, `asked ${asked} times`);
        assert.equal(await game.evaluate(() => window.cookabooError ?? null), null, 'nothing is said in words');
        // The whole packs go into the build's cache for offline play, the cut one does not.
        await game.evaluate(() => Module.ck.kept());
        const keptNow = await game.waitFor(
            () => caches.open(CACHE).then((cache) => cache.keys()).then((keys) => {
                const paths = keys.map((r) => new URL(r.url).pathname);
                return paths.some((path) => /^\/boot\.[0-9a-f]+\.pack$/.test(path)) && paths;
            }),
            null, 'the splash\'s pack is kept', 10000);
        assert.ok(
            !keptNow.some((path) => /^\/sounds\.[0-9a-f]+\.pack$/.test(path)), `the cut pack is not kept (${keptNow})`);
    } finally {
        await context.close();
    }
});
