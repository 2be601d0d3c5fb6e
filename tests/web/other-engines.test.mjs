// The game in the other engines Debian ships, Firefox ESR and WebKitGTK (COOKABOO_ENGINE=firefox or
// webkit; tools/browsers runs both under Xvfb): it reaches the title, a child plays the first rice
// stage by taps to its next button, and once kept the game starts with its host gone.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {centreOf, DESIGN, findNode, isAt, serve, stepsOf} from './browser.mjs';
import {launchFirefox, launchWebKit} from './engines.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const engine = process.env.COOKABOO_ENGINE;
const step = stepsOf(test);
let server, browser;

before(async () => {
    assert.ok(site, 'run through tools/browsers, which sets the site folder');
    assert.ok(['firefox', 'webkit'].includes(engine), `COOKABOO_ENGINE is firefox or webkit, not "${engine}"`);
    server = await serve(site);
    browser = await (engine === 'firefox' ? launchFirefox() : launchWebKit());
});

after(async () => {
    await browser?.close();
    await server?.close();
});

const dump = () => browser.run(() => window.cookabooDump());
const traceLength = () => browser.run(() => (window.cookabooTrace || []).length);
const waitForTrace = (fields, from = 0, timeout = 30000) => browser.waitFor(({fields, from}) => {
    const trace = window.cookabooTrace || [];
    for (let i = from; i < trace.length; ++i)
        if (Object.entries(fields).every(([k, v]) => trace[i][k] === v)) return i + 1;
    return false;
}, {fields, from}, `the trace has ${JSON.stringify(fields)}`, timeout);
const waitForScene = (scene, from) => waitForTrace({ev: 'scene', op: 'enter', scene}, from);
async function waitForDump(holds, what, timeout = 30000) {
    for (const end = Date.now() + timeout;;) {
        const d = await dump();
        if (d && holds(d)) return d;
        if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
        await new Promise((r) => setTimeout(r, 100));
    }
}
// The named node once it is on the screen and has stood still for a while (buttons slide in), for a tap.
async function settled(name) {
    const onScreen = (n) =>
        n.visible && n.box[0] >= 0 && n.box[2] <= DESIGN.width && n.box[1] >= 0 && n.box[3] <= DESIGN.height;
    for (let before = findNode(await dump(), name), still = 0;;) {
        await new Promise((r) => setTimeout(r, 250));
        const now = findNode(await dump(), name);
        still = onScreen(now) && isAt(now, before.x, before.y, before.rot) ? still + 1 : 0;
        if (still >= 3) return now;
        before = now;
    }
}
// A tap at a design point: the canvas stretches the design over the whole page, y up.
async function tap({x, y}) {
    const [width, height] = await browser.run(() => [innerWidth, innerHeight]);
    await browser.tap((x * width) / DESIGN.width, ((DESIGN.height - y) * height) / DESIGN.height);
}
const noError = async () => assert.equal(await browser.run(() => window.cookabooError ?? null), null);

step(`${engine}: the game reaches the title`, async () => {
    await browser.go(server.url);
    await waitForScene('Home');
    await noError();
});

step(`${engine}: a child plays the first rice stage by taps`, async () => {
    let from = await traceLength();
    await tap(centreOf(await settled('playButton')));
    from = await waitForScene('Selection', from);
    await tap(centreOf(await settled('recipeButton3')));
    await waitForScene('Play6', from);
    await browser.waitFor(() => Module.ck.assetsReady, null, 'every pack is in');
    await tap(centreOf(await settled('bottle')));
    await waitForDump((d) => findNode(d, 'pourStream').visible, 'the oil pours', 15000);
    await waitForDump(
        (d) => isAt(findNode(d, 'bottle'), 713, 220) && !findNode(d, 'bottleCover').visible, 'the bottle is back',
        20000);
    await tap(centreOf(await settled('riceBag')));
    await waitForDump((d) => findNode(d, 'riceGrains[5]').visible, 'the rice falls', 15000);
    await waitForDump((d) => isAt(findNode(d, 'riceBag'), 853, 180), 'the bag is back', 20000);
    const stage = await dump();
    const spoon = findNode(stage, 'spoon');
    const potFront = findNode(stage, 'potFront');
    from = await traceLength();
    await tap({x: (spoon.box[0] + spoon.box[2]) / 2, y: (potFront.box[3] + spoon.box[3]) / 2});
    await waitForTrace({ev: 'sound', op: 'stopAll'}, from, 15000);
    await tap(centreOf(await settled('potFront')));
    const served = await waitForDump((d) => findNode(d, 'nextButton').visible, 'the dish is served', 60000);
    from = await traceLength();
    await tap(centreOf(findNode(served, 'nextButton')));
    await waitForScene('Play7', from);
    await noError();
});

step(`${engine}: once kept, the game starts with its host gone`, async () => {
    await browser.waitFor(() => window.cookabooOffline === true, null, 'the game is kept for offline play', 60000);
    await server.close();
    await browser.go(server.url);
    await waitForScene('Home');
    await browser.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
    const from = await traceLength();
    await tap(centreOf(await settled('playButton')));
    await waitForScene('Selection', from);
    await noError();
});
