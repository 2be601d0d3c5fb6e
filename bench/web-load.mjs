// Loads built web sites cold in Debian's Chromium emulating a phone (844x390 at 3 pixels per point)
// on two profiles (a mid phone: 4x slower CPU, 9 Mbit/s, 60 ms round trip; slow 4G: 6x, 1.6 Mbit/s,
// 150 ms), each from nginx (tools/serve-site), in paired rounds of rotating order, and prints per profile and
// site the median and range of: the splash drawn, Home entered, the first tap on Play taken (a child
// tapping it every 0.65 s from the moment Home is entered, until the selection is asked for), and
// the bytes of the whole first visit. Run by bench/web-load, which builds the sites.
//   node bench/web-load.mjs ROUNDS NAME=SITE_DIR...
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const root = dirname(dirname(fileURLToPath(import.meta.url)));
const require = createRequire(join(root, 'tests/web/package.json'));
const {chromium} = require('playwright-core');
const {DESIGN, launchOptions, serve, SLOW_4G} = await import(join(root, 'tests/web/browser.mjs'));

const PHONE = {
    viewport: {width: 844, height: 390},
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true
};
const PROFILES = [
    {
        name: 'mid phone',
        cpu: 4,
        network: {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8}
    },
    {name: 'slow 4G', cpu: 6, network: SLOW_4G},
];
// The title's Play button, in design space (1096 x 640, y up), and how often a child taps it.
const PLAY = {
    x: 348,
    y: 220
};
const TAP_EVERY_MS = 650;
const MOST_TAPS = 60;
// The first visit counts as done once the page has every pack (the eager page has them before Home)
// and nothing has arrived for this long.
const QUIET_MS = 1500;

// Marks, on the page's own clock (ms since navigation): the end of the first animation frame
// after the game's first scene ran (the splash is on the canvas), and Home entered.
const MARKS = () => {
    window.benchMarks = {};
    let trace = [];
    let sceneRan = false;
    Object.defineProperty(window, 'cookabooTrace', {
        configurable: true,
        get: () => trace,
        set: (value) => {
            trace = value;
            const push = trace.push.bind(trace);
            trace.push = (event) => {
                if (event.ev === 'scene' && event.op === 'run') sceneRan = true;
                if (event.ev === 'scene' && event.op === 'enter' && event.scene === 'Home' && !window.benchMarks.home)
                    window.benchMarks.home = performance.now();
                if (event.ev === 'scene' && event.op === 'replace' && event.scene === 'Selection' &&
                    !window.benchMarks.taken)
                    window.benchMarks.taken = performance.now();
                return push(event);
            };
        },
    });
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => raf((time) => {
        const value = callback(time);
        if (sceneRan && !window.benchMarks.splash) window.benchMarks.splash = performance.now();
        return value;
    });
};

async function loadOnce(browser, url, profile) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const devtools = await context.newCDPSession(page);
    await devtools.send('Network.enable');
    await devtools.send('Network.emulateNetworkConditions', profile.network);
    await devtools.send('Emulation.setCPUThrottlingRate', {rate: profile.cpu});
    let bytes = 0;
    let lastArrival = Date.now();
    devtools.on('Network.loadingFinished', (e) => {
        bytes += e.encodedDataLength;
        lastArrival = Date.now();
    });
    devtools.on('Network.dataReceived', () => { lastArrival = Date.now(); });
    await page.addInitScript(MARKS);
    await page.goto(url, {waitUntil: 'commit'});
    await poll(page, () => window.benchMarks.home || null, 90000);
    const at = {
        x: (PLAY.x * PHONE.viewport.width) / DESIGN.width,
        y: ((DESIGN.height - PLAY.y) * PHONE.viewport.height) / DESIGN.height
    };
    let marks = null;
    for (let taps = 0; !marks && taps < MOST_TAPS; ++taps) {
        await page.touchscreen.tap(at.x, at.y);
        await new Promise((r) => setTimeout(r, TAP_EVERY_MS));
        marks = await page.evaluate(() => (window.benchMarks.taken ? window.benchMarks : null)).catch(() => null);
    }
    if (!marks) throw new Error('no tap on Play was taken');
    // This tree's page keeps its names under Module.ck, the eager one's beside it.
    await poll(
        page,
        () => (window.Module && (Module.ck ? Module.ck.assetsReady : Module.ckAssetsReady) === false ? null : true),
        90000);
    while (Date.now() - lastArrival < QUIET_MS) await new Promise((r) => setTimeout(r, 100));
    await context.close();
    return {splash: marks.splash, home: marks.home, taken: marks.taken - marks.home, bytes};
}

async function poll(page, fn, timeout) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await page.evaluate(fn).catch(() => null);
        if (value) return value;
        if (Date.now() > end) throw new Error('the page never reached Home');
        await new Promise((r) => setTimeout(r, 50));
    }
}

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s[Math.floor(s.length / 2)];
};

const [rounds, ...named] = process.argv.slice(2);
const sites = named.map((arg) => {
    const [name, dir] = arg.split('=');
    return {name, dir};
});
const browser = await chromium.launch(launchOptions());
for (const site of sites) site.server = await serve(site.dir);
const runs = new Map(PROFILES.flatMap((p) => sites.map((s) => [`${p.name}/${s.name}`, []])));
try {
    for (const profile of PROFILES) {
        for (let round = 0; round < Number(rounds); ++round) {
            // Rotating order: each site goes first in turn.
            for (let k = 0; k < sites.length; ++k) {
                const site = sites[(round + k) % sites.length];
                const run = await loadOnce(browser, site.server.url, profile);
                runs.get(`${profile.name}/${site.name}`).push(run);
                console.error(
                    `web-load: ${profile.name} round ${round + 1} ${site.name}: splash ${run.splash.toFixed(0)} ms, ` +
                    `Home ${run.home.toFixed(0)} ms, tap taken ${run.taken.toFixed(0)} ms after Home, ${
                        (run.bytes / 1e6).toFixed(2)} MB`);
            }
        }
    }
} finally {
    await browser.close();
    for (const site of sites) await site.server.close();
}
const range = (xs, digits, scale = 1) => `${(median(xs) / scale).toFixed(digits)} (${
    (Math.min(...xs) / scale).toFixed(digits)}-${(Math.max(...xs) / scale).toFixed(digits)})`;
console.log(
    '| profile | site | splash drawn, ms | Home entered, ms | first tap taken, ms after Home | first visit, MB |');
console.log('|---|---|---|---|---|---|');
for (const profile of PROFILES) {
    for (const site of sites) {
        const list = runs.get(`${profile.name}/${site.name}`);
        const col = (key) => list.map((r) => r[key]);
        console.log(
            `| ${profile.name} | ${site.name} | ${range(col('splash'), 0)} | ${range(col('home'), 0)} | ` +
            `${range(col('taken'), 0)} | ${range(col('bytes'), 2, 1e6)} |`);
    }
}
