// The web build in Debian's Chromium on an emulated phone, served by nginx: from
// the title a child taps play, chooses the rice, and boils it in Play6 step by step, tapping
// what the dumps show; the canvas (screenshots) and the game's own trace are checked at each
// stage, with the phone held upright, the WebGL context lost, and a second visit offline.
import assert from 'node:assert/strict';
import {readdir, readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {centreOf, difference, findNode, GamePage, isAt, launchChromium, PHONE, pictureOnScreen, serve, stepsOf} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const assets = process.env.COOKABOO_ASSET_DIR;
const shots = process.env.COOKABOO_WEB_SHOTS;
// A phone held sideways: not the design's shape, so the exact fit stretches it unevenly.
// Screenshots of different scenes differ by far more than this (mean channel difference).
const SCENE_CHANGE = 12;

let server, browser, game, decoder;
const screenshots = {};
// Each step builds on the one before.
const step = stepsOf(test);

async function shoot(name) {
    screenshots[name] = await game.screenshot(join(shots, `${name}.png`));
    return screenshots[name];
}

// Asserts that each named node's picture is drawn where the dump says.
async function assertDrawn(dump, shot, names) {
    for (const name of names) {
        const node = findNode(dump, name);
        const picture = await readFile(join(assets, node.picture));
        const {checked, matched} = await pictureOnScreen(decoder, game, dump, name, shot, picture);
        assert.ok(checked >= 4, `${name}: too few flat, uncovered points to check (${checked})`);
        assert.ok(matched >= checked * 0.75, `${name}: only ${matched} of ${checked} points show its picture`);
    }
}

function eventsAfter(trace, index) { return trace.slice(index); }
const sounds = (events, file) => events.filter((e) => e.ev === 'sound' && e.op === 'play' && e.file === file);
const messages = (events) => events.filter((e) => e.ev === 'message').map((e) => e.name);

before(async () => {
    assert.ok(site && assets && shots, 'run through tests/web/run, which sets the site, asset and shot folders');
    server = await serve(site);
    browser = await launchChromium();
    const context = await browser.newContext({viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    decoder = await (await browser.newContext()).newPage();
    game = await GamePage.open(context, PHONE, server.url);
});

after(async () => {
    await browser?.close();
    await server?.close();
});

step(
    'the site holds the page, its worker and manifest, and hashed files; each set\'s packs hold exactly the listed assets',
    async () => {
        const listed = await readFile(new URL('../../assets/manifest.tsv', import.meta.url), 'utf8');
        const names = listed.split('\n').filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.split('\t')[0]);
        const page = await readFile(join(site, 'index.html'), 'utf8');
        const table = JSON.parse(/var SITE = (\{.*\});/.exec(page)[1]);
        for (const [density, packs] of Object.entries(table.sets)) {
            const folder = density === '1' ? '' : `${density}x/`;
            const inPacks = packs.flatMap((p) => p.files.map((f) => f[0])).sort();
            // The splash comes at 1x in every set: the game draws it in place of the denser one.
            const path = (n) => (n.endsWith('.mp3') || n === 'splash.jpg' ? n : folder + n);
            assert.deepEqual(inPacks, names.map(path).sort(), `the ${density}x set`);
            assert.deepEqual(packs[0].files.map((f) => f[0]), ['splash.jpg'], 'the first pack is the splash alone');
        }
        // The same bytes are one file, whatever set ships them: every set's splash pack is the 1x one.
        assert.equal(new Set(Object.values(table.sets).map((packs) => packs[0].url)).size, 1, 'one splash pack');
        const files = await readdir(site);
        const plain = files.filter((f) => !/\.[0-9a-f]{12}\.[a-z]+$/.test(f)).sort();
        assert.deepEqual(
            plain, ['index.html', 'manifest.webmanifest', 'sw.js'], 'every other file is named after its content');
        assert.ok(!files.some((f) => f.startsWith('splash.png') || f.endsWith('.data')), 'no work files ship');

        const manifest = JSON.parse(await readFile(join(site, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, 'Cookaboo');
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'landscape');
        assert.equal(manifest.id, './');
        assert.deepEqual(
            manifest.icons.map((i) => [i.sizes, i.purpose]),
            [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
        for (const icon of manifest.icons) assert.ok(files.includes(icon.src), `${icon.src} ships`);
    });

let homeAt = 0;
step('the splash hands over to the title, whose music waits for the first touch', async () => {
    homeAt = await game.waitForScene('Home');
    const trace = await game.trace();
    assert.deepEqual(
        trace.slice(0, 3).map((e) => [e.ev, e.op ?? e.tag]), [['log', 'main'], ['ad', 'init'], ['scene', 'run']]);
    assert.ok(trace.some((e) => e.ev === 'music' && e.op === 'play' && e.file === 'bg_music.mp3' && e.loop));
    const audio = await game.audio();
    assert.equal(
        audio.state, 'none', 'the sound\'s context waits for the first touch (made before, the browser warns)');
    assert.equal(audio.music?.file, '/assets/bg_music.mp3', 'the title music is kept, not lost');

    const dump = await game.dump();
    assert.equal(dump.scene, 'Home');
    await assertDrawn(dump, await shoot('home'), ['titleText', 'rateButton', 'moreGamesButton']);

    // 844 x 390 points at 2 device pixels each: 1.54 pixels a design point, so the 2x pictures and only those.
    const packs =
        game.fetched.filter((path) => path.endsWith('.pack')).map((path) => path.replace(/\.[0-9a-f]+\.pack$/, ''));
    assert.deepEqual(
        packs.slice(0, 5), ['/boot', '/home', '/sounds-home', '/selection', '/kitchen'],
        'packs by scene, in the order a child meets them');
    assert.equal(new Set(packs).size, packs.length, 'each pack is fetched once');
    const canvas =
        await game.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(canvas, [PHONE.width * 2, PHONE.height * 2], 'the canvas holds a pixel for every device pixel');
});

step('the loading pot is gone once the splash is drawn, and the bar once every pack has arrived', async () => {
    assert.equal(await game.evaluate(() => document.getElementById('loading').hidden), true);
    await game.waitFor(() => Module.ck.assetsReady, null, 'every pack arrives');
    assert.equal(await game.evaluate(() => document.getElementById('bar').hidden), true);
});

step('the browser\'s Back before the first touch stays in the game: it opens and closes the quit dialog', async () => {
    const from = (await game.trace()).length;
    await game.page.goBack();
    await game.waitForDump((d) => findNode(d, 'quitMenu').visible, 'Back opens the quit dialog', 5000);
    await game.page.goBack();
    await game.waitForDump((d) => !findNode(d, 'quitMenu').visible, 'Back again closes it', 5000);
    assert.equal(new URL(game.page.url()).origin, new URL(server.url).origin, 'the page is still the game');
    assert.ok(!(await game.trace()).slice(from).some((e) => e.ev === 'scene'), 'no scene changed');
    assert.notEqual((await game.audio()).state, 'running', 'Back is no gesture: still silent');
});

let selectionAt = 0;
step('tapping play starts the music and leads to the recipe selection', async () => {
    const dump = await game.dump();
    await game.tap(centreOf(findNode(dump, 'playButton')));
    selectionAt = await game.waitForScene('Selection', {from: homeAt});
    const events = eventsAfter(await game.trace(), homeAt);
    assert.equal(sounds(events, 'Click_6.mp3').length, 1);
    assert.ok(events.some((e) => e.ev === 'scene' && e.op === 'replace' && e.scene === 'Selection' && e.fade === 1));

    await game.waitForAudio('running');
    const audio = await game.audio();
    assert.ok(audio.music?.started, 'the title music plays from the first touch on');
    assert.deepEqual(audio.problems, []);
    // The sound is made at the first touch, so the browser has nothing to warn of; the game's log stays in its trace.
    assert.deepEqual(game.console.filter((line) => /AudioContext|native library/.test(line)), []);

    const shot = await shoot('selection');
    assert.ok(await difference(decoder, screenshots.home, shot) > SCENE_CHANGE, 'the canvas shows a new scene');
    await assertDrawn(await game.dump(), shot, ['recipeButton1', 'recipeButton2', 'recipeButton3']);
});

step('a lost WebGL context is drawn again once it comes back, and the game goes on', async () => {
    await game.loseAndRestoreContext();
    await game.page.waitForTimeout(300);
    const dump = await game.dump();
    assert.equal(dump.scene, 'Selection');
    const shot = await shoot('selection-restored');
    assert.ok(await difference(decoder, screenshots.selection, shot) < 3, 'the same scene is on the canvas again');
    await assertDrawn(dump, shot, ['recipeButton1', 'recipeButton2', 'recipeButton3']);
});

let play6At = 0;
step('choosing recipe three opens the rice stage', async () => {
    await game.tap(centreOf(findNode(await game.dump(), 'recipeButton3')));
    play6At = await game.waitForScene('Play6', {from: selectionAt});
    const events = eventsAfter(await game.trace(), selectionAt);
    assert.equal(sounds(events, 'click.mp3').length, 1);
    assert.deepEqual(messages(events), ['showSlot2', 'cacheSlot2']);
});

step('the kitchen slides in and stands where the dump says', async () => {
    const dump = await game.waitForDump(
        (d) => isAt(findNode(d, 'riceBag'), 853, 180) && isAt(findNode(d, 'bottle'), 713, 220) &&
            isAt(findNode(d, 'stove'), 243, 150),
        'the kitchen stands');
    const shot = await shoot('play6-start');
    assert.ok(await difference(decoder, screenshots.selection, shot) > SCENE_CHANGE, 'the canvas shows the kitchen');
    await assertDrawn(dump, shot, ['riceBag', 'potFront', 'homeButton']);
});

step('a lost WebGL context comes back with every picture drawn again', async () => {
    await game.evaluate(async () => {
        const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
        lose.loseContext();
        await new Promise((resolve) => setTimeout(resolve, 300));
        lose.restoreContext();
        await new Promise((resolve) => setTimeout(resolve, 700));
    });
    await assertDrawn(await game.dump(), await shoot('play6-restored'), ['riceBag', 'potFront', 'homeButton']);
});

let pourAt = 0;
step('tapping the bottle pours, and the cooking sound starts when the pouring ends', async () => {
    pourAt = (await game.trace()).length;
    await game.tap(centreOf(findNode(await game.dump(), 'bottle')));
    const pouring = await game.waitForDump((d) => findNode(d, 'pourStream').visible, 'the stream runs', 15000);
    assert.ok(findNode(pouring, 'pourStream').particles > 0, 'the stream has live particles');
    await shoot('play6-pouring');

    // Held upright, the turn picture covers the game and the game waits, silent, until turned back.
    await game.setUpright(true);
    await game.waitFor(
        () => getComputedStyle(document.getElementById('turn')).display !== 'none', null, 'the turn picture shows');
    const covered = await game.evaluate(
        () => document.getElementById('turn').contains(document.elementFromPoint(innerWidth / 2, innerHeight / 2)));
    assert.ok(covered, 'the turn picture is on top of the canvas');
    await game.waitForAudio('suspended');
    const frozen = await game.dump();
    await game.page.waitForTimeout(700);
    const still = await game.dump();
    const bottleOf = (d) => {
        const b = findNode(d, 'bottle');
        return [b.x, b.y, b.rot];
    };
    assert.deepEqual(bottleOf(still), bottleOf(frozen), 'the bottle stands still while the phone is upright');
    await shoot('upright');
    await game.setUpright(false);
    await game.waitFor(
        () => getComputedStyle(document.getElementById('turn')).display === 'none', null, 'the turn picture goes');
    await game.waitForAudio('running');
    await game.waitForTrace({ev: 'sound', op: 'play', file: 'cooking.mp3'}, {from: pourAt, timeout: 15000});
    await game.waitForDump(
        (d) => isAt(findNode(d, 'bottle'), 713, 220) && !findNode(d, 'bottleCover').visible,
        'the bottle is back without its cap', 15000);
});

step('tapping the rice bag tips the rice into the pot; a hidden page freezes the game', async () => {
    await game.tap(centreOf(findNode(await game.dump(), 'riceBag')));
    await game.waitForDump((d) => findNode(d, 'riceGrains[5]').visible, 'the rice falls', 15000);

    await game.setHidden(true);
    const frozen = await game.dump();
    await game.page.waitForTimeout(700);
    const still = await game.dump();
    for (const name of ['riceBag', 'riceGrains[5]'])
        assert.deepEqual(
            [findNode(still, name).x, findNode(still, name).y], [findNode(frozen, name).x, findNode(frozen, name).y],
            `${name} stands still while the page is hidden`);
    await game.waitForAudio('suspended');
    await game.setHidden(false);
    await game.waitForDump(
        (d) => findNode(d, 'riceGrains[5]').y !== findNode(frozen, 'riceGrains[5]').y,
        'the rice falls on once the page is shown', 5000);
    await game.waitForAudio('running');

    assert.ok(findNode(await game.dump(), 'steam').visible, 'steam rises with the rice');
    await game.waitForDump((d) => isAt(findNode(d, 'riceBag'), 853, 180), 'the bag is back', 20000);
});

step('tapping the spoon above the pot stirs, and every sound stops', async () => {
    const dump = await game.dump();
    const spoon = findNode(dump, 'spoon');
    const potFront = findNode(dump, 'potFront');
    // The handle that sticks out of the pot, where a child would tap.
    const handle = {x: (spoon.box[0] + spoon.box[2]) / 2, y: (potFront.box[3] + spoon.box[3]) / 2};
    const from = (await game.trace()).length;
    await game.tap(handle);
    await game.waitForTrace({ev: 'sound', op: 'stopAll'}, {from, timeout: 15000});
});

let served;
step('tapping the pot spoons four portions onto the plate, and the next button comes', async () => {
    const from = (await game.trace()).length;
    await game.tap(centreOf(findNode(await game.dump(), 'potFront')));
    await game.waitForTrace({ev: 'sound', op: 'play', file: 'click.mp3'}, {from, timeout: 5000});
    served = await game.waitForDump(
        (d) => findNode(d, 'nextButton').visible && isAt(findNode(d, 'servingPlate'), 803, 180) &&
            isAt(findNode(d, 'cookedPile'), 803, 190),
        'the dish is ready', 60000);
    const pile = findNode(served, 'cookedPile');
    assert.deepEqual([pile.sx, pile.sy], [1, 1]);
    for (let k = 1; k <= 4; ++k) assert.equal(findNode(served, `cookedPortions[${k}]`).visible, false);

    const shot = await shoot('play6-served');
    assert.ok(await difference(decoder, screenshots['play6-start'], shot) > 3, 'the finished dish changed the canvas');
    await assertDrawn(served, shot, ['nextButton', 'homeButton', 'cookedPile']);
});

step('the trace of the stage tells the four steps in order', async () => {
    const events = eventsAfter(await game.trace(), play6At);
    assert.equal(messages(events).filter((m) => m === 'showSlotBT').length, 1, 'only the first touch asks for the ad');
    const told = events.filter((e) => e.ev === 'sound').map((e) => (e.op === 'play' ? `${e.op} ${e.file}` : e.op));
    assert.deepEqual(
        told, ['play click.mp3', 'play cooking.mp3', 'play click.mp3', 'play click.mp3', 'stopAll', 'play click.mp3']);
    const cooking = sounds(events, 'cooking.mp3')[0];
    assert.equal(cooking.loop, true);
    assert.ok(cooking.t > events.find((e) => e.ev === 'sound').t + 4, 'the cooking loop waits for the pouring');
});

let play7At = 0;
step('the next button leads on to the second rice stage', async () => {
    const from = (await game.trace()).length;
    await game.tap(centreOf(findNode(served, 'nextButton')));
    play7At = await game.waitForScene('Play7', {from});
    const events = eventsAfter(await game.trace(), from);
    const cooking = sounds(eventsAfter(await game.trace(), play6At), 'cooking.mp3')[0];
    assert.equal(sounds(events, 'Click_6.mp3').length, 1);
    assert.ok(
        events.some((e) => e.ev === 'sound' && e.op === 'stop' && e.id === cooking.id), 'the cooking loop is stopped');
    assert.ok(messages(events).includes('showSlot2'));
    // The same kitchen, with the second stage's ingredients and hint on it.
    assert.ok(
        await difference(decoder, screenshots['play6-served'], await shoot('play7')) > 3,
        'the canvas shows the second stage');
});

step('the browser\'s Back is the back key: from the stage to the title', async () => {
    await game.page.goBack();
    const homeAgain = await game.waitForScene('Home', {from: play7At});
    assert.ok(messages(eventsAfter(await game.trace(), play7At)).includes('showSlot1'));

    const from = (await game.trace()).length;
    await game.page.keyboard.press('Escape');
    await game.waitForTrace({ev: 'message', name: 'showSlotBT'}, {from, timeout: 5000});
    assert.ok(findNode(await game.dump(), 'quitMenu').visible, 'Escape opens the quit dialog');
    assert.ok(homeAgain > play7At);
    await shoot('home-quit-dialog');
});

step('with a mouse, no closes the quit dialog; yes ends the game and the page says so', async () => {
    const dialog = await game.dump();
    const click = (node) => {
        const p = game.toPage(centreOf(node));
        return game.page.mouse.click(p.x, p.y);
    };
    await click(findNode(dialog, 'noItem'));
    await game.waitForDump((d) => !findNode(d, 'quitMenu').visible, 'the dialog closes', 5000);

    const from = (await game.trace()).length;
    await game.page.keyboard.press('Escape');
    await game.waitForDump((d) => findNode(d, 'quitMenu').visible, 'the dialog opens again', 5000);
    await game.tap(centreOf(findNode(dialog, 'yesItem')));
    await game.waitForTrace({ev: 'exit', status: 0}, {from, timeout: 5000});
    assert.equal(await game.evaluate(() => window.cookabooEnded), 0);
    assert.equal(await game.evaluate(() => document.getElementById('notice').hidden), false, 'the page says goodbye');
    const audio = await game.audio();
    assert.equal(audio.music, null, 'the music has stopped');
    await shoot('ended');
    assert.deepEqual(game.errors, [], 'the page threw no errors');
});

step('a second visit with the network off reaches the title from the service worker', async () => {
    await game.waitFor(() => window.cookabooOffline === true, null, 'the worker keeps the packs of this set', 30000);
    await server.close();
    await game.page.context().setOffline(true);
    const offline = await GamePage.open(game.page.context(), PHONE, server.url);
    await offline.waitForScene('Home', {timeout: 30000});
    assert.equal(
        await offline.evaluate(() => navigator.serviceWorker.controller !== null), true,
        'the page came from the worker');
    await offline.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
    await offline.screenshot(join(shots, 'offline-home.png'));
    assert.deepEqual(offline.errors, [], 'the offline page threw no errors');
});
