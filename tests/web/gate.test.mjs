// The grown-up gate in Debian's Chromium: on the title, a store button brings up
// the gate above the canvas while the game waits beneath it; the product of its two
// numbers opens the link in a new tab; their sum closes it and no tab opens, and the
// next gate shows its clock, after a reload too; when the wait runs out the question
// comes back; Escape cancels.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {centreOf, findNode, GamePage, launchChromium, PHONE, serve, stepsOf} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE;
// A plain spot of the gate's panel (design space), and its cream.
const PANEL_SPOT = {
    x: 548,
    y: 385
};
const CREAM = [255, 245, 219];
// How long a tab is given to open when none should.
const NO_TAB_WAIT_MS = 1500;

let server, browser, context, game;
const tabs = [];
const step = stepsOf(test);

const gateState = () => game.evaluate(() => window.cookabooGate);
const waitForGate = (up) =>
    game.waitFor((up) => window.cookabooGate.up === up || null, up, `the gate is ${up ? 'up' : 'gone'}`, 10000);
const urlsAsked = async () => (await game.trace()).filter((e) => e.ev === 'url').map((e) => e.url);

// What the gate's element shows at a design point, as RGB.
function gatePixel(point) {
    return game.evaluate(({x, y}) => {
        const gate = document.getElementById('gate');
        const px = Math.round((x / 1096) * gate.width), py = Math.round(((640 - y) / 640) * gate.height);
        return Array.from(gate.getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3));
    }, point);
}

// The keys that type n, tens first, as design points.
async function keysFor(n) {
    const {keys} = await gateState();
    return [keys[Math.floor(n / 10)], keys[n % 10]].map(([x, y]) => ({x, y}));
}

async function playButtonScale() { return findNode(await game.dump(), 'playButton').sx; }

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    server = await serve(site);
    browser = await launchChromium();
    context = await browser.newContext({viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    // The store is never reached: a tab that opens gets a page of our own.
    await context.route(
        'https://play.google.com/**', (route) => route.fulfill({contentType: 'text/html', body: 'store'}));
    context.on('page', (page) => tabs.push(page));
    game = await GamePage.open(context, PHONE, `${server.url}?scene=Home`);
    tabs.length = 0;
});

after(async () => {
    await browser?.close();
    await server?.close();
});

step('a tap on the rate button brings up the gate above the canvas, and the game waits beneath it', async () => {
    await game.waitForTrace({ev: 'scene', op: 'run', scene: 'Home'});
    await game.tap(centreOf(findNode(await game.dump(), 'rateButton')));
    await waitForGate(true);
    assert.equal(await game.evaluate(() => document.getElementById('gate').hidden), false);
    const pixel = await gatePixel(PANEL_SPOT);
    assert.ok(pixel.every((v, i) => Math.abs(v - CREAM[i]) <= 8), `the gate's panel is drawn (${pixel})`);
    const {first, second, wait} = await gateState();
    assert.ok(
        [first, second].every((n) => n >= 6 && n <= 9),
        `the product of two numbers from 6 to 9 (${first} x ${second})`);
    assert.equal(wait, 0, 'asked at once');
    assert.deepEqual(
        await urlsAsked(), ['market://details?id=com.cookaboo.kitchen'], 'the game asked as it always did');

    const before = await playButtonScale();
    await game.page.waitForTimeout(400);
    assert.equal(await playButtonScale(), before, 'the pulsing play button stands still');
    assert.equal(tabs.length, 0);
    await game.page.keyboard.press('Escape');
    await waitForGate(false);
});

step('with a mouse, the product opens the link in a new tab', async () => {
    const click = ({x, y}) => {
        const p = game.toPage({x, y});
        return game.page.mouse.click(p.x, p.y);
    };
    await click(centreOf(findNode(await game.dump(), 'moreGamesButton')));
    await waitForGate(true);
    const {first, second} = await gateState();
    const opening = context.waitForEvent('page', {timeout: 10000});
    for (const key of await keysFor(first * second)) await click(key);
    const tab = await opening;
    await tab.waitForLoadState();
    const asked = await urlsAsked();
    assert.equal(tab.url(), asked[asked.length - 1]);
    assert.equal(tab.url(), 'https://play.google.com/store/apps/dev?id=6518203394471025816');
    assert.equal((await gateState()).up, false);
    await tab.close();
});

// Chromium gives the store app's own scheme to the system, not to a tab: the page's calls are noted.
const watchOpenedLinks = () => game.evaluate(() => {
    const open = window.open;
    window.cookabooOpened = [];
    window.open = (...args) => {
        window.cookabooOpened.push(args[0]);
        return open.apply(window, args);
    };
});

step('with touch, the product hands the rate button\'s store listing to the browser', async () => {
    // Chromium gives the store app's own scheme to the system, not to a tab: the page's call is watched instead.
    await watchOpenedLinks();
    await game.tap(centreOf(findNode(await game.dump(), 'rateButton')));
    await waitForGate(true);
    const {first, second} = await gateState();
    for (const key of await keysFor(first * second)) await game.tap(key);
    await waitForGate(false);
    assert.deepEqual(await game.evaluate(() => window.cookabooOpened), ['market://details?id=com.cookaboo.kitchen']);
    assert.deepEqual(
        await game.evaluate(() => Module.ck.gestureJobs.length), 0, 'opened at once, not left for a later gesture');
});

step('the sum closes the gate, opens no tab, and the game goes on', async () => {
    const tabsBefore = tabs.length;
    await game.tap(centreOf(findNode(await game.dump(), 'rateButton')));
    await waitForGate(true);
    const {first, second} = await gateState();
    for (const key of await keysFor(first + second)) await game.tap(key);
    await waitForGate(false);
    await game.page.waitForTimeout(NO_TAB_WAIT_MS);
    assert.equal(tabs.length, tabsBefore, 'no tab opened');
    assert.equal(await game.evaluate(() => document.getElementById('gate').hidden), true);
    const before = await playButtonScale();
    await game.waitForDump((d) => findNode(d, 'playButton').sx !== before, 'the play button pulses again', 10000);
});

step('after the wrong answer the next gate shows its clock and takes no answer', async () => {
    const rate = centreOf(findNode(await game.dump(), 'rateButton'));
    await game.tap(rate);
    await waitForGate(true);
    const {first, second, wait} = await gateState();
    assert.ok(wait > 50 && wait <= 60, `the clock shows the minute's wait (${wait} s)`);
    const pixel = await gatePixel(PANEL_SPOT);
    assert.ok(
        !pixel.every((v, i) => Math.abs(v - CREAM[i]) <= 8),
        `the clock's face stands where the question was (${pixel})`);
    for (const key of await keysFor(first * second)) await game.tap(key);
    await game.page.waitForTimeout(NO_TAB_WAIT_MS);
    assert.equal((await gateState()).up, true, 'the product typed on the clock does nothing');
    assert.deepEqual(await game.evaluate(() => window.cookabooOpened), ['market://details?id=com.cookaboo.kitchen']);
    await game.page.keyboard.press('Escape');
    await waitForGate(false);
    assert.deepEqual(game.errors, [], 'the page threw no errors');
});

// The page loaded anew, back on the title.
async function reload() {
    await game.page.reload();
    await game.waitForTrace({ev: 'scene', op: 'run', scene: 'Home'});
}

step('after a reload the wait goes on', async () => {
    await reload();
    await game.tap(centreOf(findNode(await game.dump(), 'rateButton')));
    await waitForGate(true);
    const {wait} = await gateState();
    assert.ok(wait > 0 && wait <= 60, `the clock still shows the wait (${wait} s)`);
    await game.page.keyboard.press('Escape');
    await waitForGate(false);
});

step('when the wait runs out, the question comes back and the product opens the link', async () => {
    // A wait of a minute that began 50 s ago, as the page would have kept it.
    await game.evaluate(
        () => localStorage.setItem('cookaboo-gate', `cookaboo-gate 1 1 0 60000 60000 ${Date.now() - 50000}`));
    await reload();
    await watchOpenedLinks();
    await game.tap(centreOf(findNode(await game.dump(), 'rateButton')));
    await waitForGate(true);
    const {wait} = await gateState();
    assert.ok(wait > 0 && wait <= 10, `the clock shows the last seconds (${wait} s)`);
    await game.waitFor(
        () => (window.cookabooGate.up && window.cookabooGate.wait === 0) || null, null,
        'the question back once the wait is over', 20000);
    const pixel = await gatePixel(PANEL_SPOT);
    assert.ok(pixel.every((v, i) => Math.abs(v - CREAM[i]) <= 8), `the question's panel is drawn again (${pixel})`);
    const {first, second} = await gateState();
    for (const key of await keysFor(first * second)) await game.tap(key);
    await waitForGate(false);
    assert.deepEqual(await game.evaluate(() => window.cookabooOpened), ['market://details?id=com.cookaboo.kitchen']);
    assert.deepEqual(game.errors, [], 'the page threw no errors');
});

step('Escape cancels the gate without reaching the game, and the mouse still plays', async () => {
    await game.tap(centreOf(findNode(await game.dump(), 'moreGamesButton')));
    await waitForGate(true);
    await game.page.keyboard.press('Escape');
    await waitForGate(false);
    await game.page.waitForTimeout(NO_TAB_WAIT_MS);
    assert.equal(tabs.length, 1, 'only the tab the product opened');
    assert.equal(findNode(await game.dump(), 'quitMenu').visible, false, 'the quit dialog did not open');

    const from = (await game.trace()).length;
    const p = game.toPage(centreOf(findNode(await game.dump(), 'playButton')));
    await game.page.mouse.click(p.x, p.y);
    await game.waitForScene('Selection', {from});
    assert.deepEqual(game.errors, [], 'the page threw no errors');
});
