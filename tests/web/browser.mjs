// What the browser test needs around the game: nginx serving the built site,
// Debian's Chromium on a touch screen, the game's trace and dumps from the page,
// design-space taps, and pixels read out of screenshots and pictures.
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

// The phone every test plays on, held sideways: 844 x 390 points at 2 pixels each (the 2x set), and
// its browser context.
export const PHONE = {
    width: 844,
    height: 390
};
export const PHONE_DEVICE = {
    viewport: PHONE,
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 2
};

export {serve} from './server.mjs';

export const DESIGN = {
    width: 1096,
    height: 640
};
// Slow 4G as Chromium's own profile has it (for Network.emulateNetworkConditions).
export const SLOW_4G = {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8
};

// Steps that build on one another, made with node:test's `test`: after a failure the rest
// are skipped, not waited out.
export function stepsOf(test) {
    let failed = false;
    return (name, body) => test(name, async (t) => {
               if (failed) return t.skip('an earlier step failed');
               try {
                   await body(t);
               } catch (error) {
                   failed = true;
                   throw error;
               }
           });
}

// Debian's chromium from PATH, never a downloaded browser.
export function launchOptions() {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const args = [
        '--headless',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        // WebGL without a GPU: ANGLE on SwiftShader, which newer Chromium only allows when asked.
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
    ];
    // Chromium refuses to start its sandbox as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return {executablePath, args};
}

export function launchChromium() { return chromium.launch(launchOptions()); }

// The game's page with its trace, dumps and taps in design space. The page is read
// through the DevTools protocol rather than page.evaluate, which would count as a user
// gesture and let the page start sound before the child has touched anything.
export class GamePage {
    static async open(context, viewport, url) {
        const page = await context.newPage();
        await page.setViewportSize(viewport);
        const game = new GamePage(page, viewport, await context.newCDPSession(page));
        // The browser's own warnings (a sound context not allowed to start) come through its log.
        await game.devtools.send('Log.enable');
        game.devtools.on('Log.entryAdded', ({entry}) => game.console.push(entry.text));
        await page.goto(url);
        return game;
    }

    constructor(page, viewport, devtools) {
        this.page = page;
        this.viewport = viewport;
        this.devtools = devtools;
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(error.message));
        // What the page printed in its console (a parent's phone shows it too).
        this.console = [];
        page.on('console', (message) => this.console.push(message.text()));
        // The paths the page fetched, in order.
        this.fetched = [];
        page.on('request', (request) => this.fetched.push(new URL(request.url()).pathname));
    }

    // Runs `fn(arg)` in the page, with no user gesture, and returns its value.
    async evaluate(fn, arg) {
        const {result, exceptionDetails} = await this.devtools.send('Runtime.evaluate', {
            expression: `(${fn})(${JSON.stringify(arg ?? null)})`,
            returnByValue: true,
            awaitPromise: true,
        });
        if (exceptionDetails)
            throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        return result.value;
    }

    // Polls `fn(arg)` in the page until it returns something other than false or null.
    async waitFor(fn, arg, what, timeout = 30000) {
        const end = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(fn, arg);
            if (value !== false && value !== null && value !== undefined) return value;
            if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
            await new Promise((r) => setTimeout(r, 50));
        }
    }

    trace() { return this.evaluate(() => window.cookabooTrace); }

    // Waits until the trace holds an event with these fields after index `from`; returns its index.
    waitForTrace(fields, {from = 0, timeout = 30000} = {}) {
        return this.waitFor(({fields, from}) => {
            const trace = window.cookabooTrace || [];
            for (let i = from; i < trace.length; ++i)
                if (Object.entries(fields).every(([k, v]) => trace[i][k] === v)) return i;
            return false;
        }, {fields, from}, `the trace has ${JSON.stringify(fields)}`, timeout);
    }

    waitForAudio(state, timeout = 10000) {
        return this.waitFor(
            (state) => window.cookabooAudio.status().state === state || null, state, `the sound is ${state}`, timeout);
    }

    async waitForScene(scene, options) { return this.waitForTrace({ev: 'scene', op: 'enter', scene}, options); }

    dump() { return this.evaluate(() => window.cookabooDump()); }

    // Polls the running scene's tree until `holds(dump)`; returns that dump.
    async waitForDump(holds, what, timeout = 60000) {
        const end = Date.now() + timeout;
        for (;;) {
            const dump = await this.dump();
            if (dump && holds(dump)) return dump;
            if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
            await new Promise((r) => setTimeout(r, 50));
        }
    }

    // A design-space point in the page's CSS pixels: exact fit, y up in the design.
    toPage({x, y}) {
        return {
            x: (x * this.viewport.width) / DESIGN.width,
            y: ((DESIGN.height - y) * this.viewport.height) / DESIGN.height,
        };
    }

    async tap(point) {
        const p = this.toPage(point);
        await this.page.touchscreen.tap(p.x, p.y);
    }

    screenshot(file) { return this.page.screenshot({path: file, scale: 'css'}); }

    audio() { return this.evaluate(() => window.cookabooAudio.status()); }

    // Stands the phone upright (the viewport turned) or lays it back on its side.
    async setUpright(upright) {
        const {width, height} = this.viewport;
        await this.page.setViewportSize(upright ? {width: height, height: width} : {width, height});
    }

    // Takes the canvas's WebGL context away (as a phone short of memory does) and, once the
    // page has heard of it, gives it back.
    async loseAndRestoreContext() {
        await this.evaluate(() => new Promise((resolve) => {
                                const canvas = document.getElementById('canvas');
                                const gl = canvas.getContext('webgl');
                                const lose = gl.getExtension('WEBGL_lose_context');
                                window.cookabooContextEvents = [];
                                canvas.addEventListener('webglcontextlost', () => {
                                    window.cookabooContextEvents.push('lost');
                                    setTimeout(() => lose.restoreContext(), 300);
                                }, {once: true});
                                canvas.addEventListener('webglcontextrestored', () => {
                                    window.cookabooContextEvents.push('restored');
                                    resolve();
                                }, {once: true});
                                lose.loseContext();
                            }));
    }

    // Hides or shows the page as a phone does when the browser goes to the background.
    setHidden(hidden) {
        return this.evaluate((hidden) => {
            Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
            Object.defineProperty(
                document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
            document.dispatchEvent(new Event('visibilitychange'));
        }, hidden);
    }
}

// --- The dump -------------------------------------------------------------------

export function findNode(dump, name) {
    const walk = (nodes) => {
        for (const n of nodes) {
            if (n.name === name) return n;
            const inner = walk(n.children || []);
            if (inner) return inner;
        }
        return null;
    };
    const node = walk(dump.nodes);
    if (!node) throw new Error(`no node "${name}" in the ${dump.scene} dump`);
    return node;
}

// The scene's one layer, whose children are the scene's nodes in drawing order.
export function layerOf(dump) {
    const [layer] = dump.nodes;
    if (!layer || layer.x !== 0 || layer.y !== 0 || layer.sx !== 1 || layer.sy !== 1 || layer.rot !== 0)
        throw new Error('the scene\'s layer is expected at the origin, unscaled');
    return layer;
}

export const centreOf = (node) => ({x: (node.box[0] + node.box[2]) / 2, y: (node.box[1] + node.box[3]) / 2});
export const isAt = (node, x, y, rot = 0) =>
    Math.abs(node.x - x) < 0.01 && Math.abs(node.y - y) < 0.01 && Math.abs(node.rot - rot) < 0.01;
const inBox = (box, p) => p.x >= box[0] && p.x <= box[2] && p.y >= box[1] && p.y <= box[3];

// --- Pixels ---------------------------------------------------------------------

// Reads RGBA pixels at the given points of a PNG, decoded by the browser without colour changes.
async function samplePng(decoder, png, points) {
    return decoder.evaluate(async ({base64, points}) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(
            new Blob([bytes], {type: 'image/png'}), {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d', {willReadFrequently: true});
        context.drawImage(bitmap, 0, 0);
        const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const at = ({x, y}) => {
            const i = (Math.min(bitmap.height - 1, Math.max(0, Math.round(y))) * bitmap.width +
                       Math.min(bitmap.width - 1, Math.max(0, Math.round(x)))) *
                4;
            return [data[i], data[i + 1], data[i + 2], data[i + 3]];
        };
        return {width: bitmap.width, height: bitmap.height, pixels: points.map(at)};
    }, {base64: Buffer.from(png).toString('base64'), points});
}

// How far two screenshots of the page differ: the mean channel difference over a grid.
export async function difference(decoder, shotA, shotB) {
    const size = await samplePng(decoder, shotA, []);
    const points = [];
    for (let i = 0; i < 40; ++i)
        for (let j = 0; j < 24; ++j) points.push({x: ((i + 0.5) / 40) * size.width, y: ((j + 0.5) / 24) * size.height});
    const [a, b] = [await samplePng(decoder, shotA, points), await samplePng(decoder, shotB, points)];
    let total = 0;
    a.pixels.forEach((pa, k) => {
        for (let c = 0; c < 3; ++c) total += Math.abs(pa[c] - b.pixels[k][c]);
    });
    return total / (a.pixels.length * 3);
}

// Checks that a node's picture is on the screenshot where the dump puts it: at grid points of
// the picture that are opaque and not covered by a node drawn later, the screenshot shows a
// colour within the range of the picture's colours around that point (stretching blends
// neighbours). Returns { checked, matched } for the assertion.
export async function pictureOnScreen(decoder, game, dump, name, shot, picturePng) {
    const layer = layerOf(dump);
    const node = findNode(dump, name);
    if (node.rot !== 0) throw new Error(`${name} is turned; only upright pictures are checked`);
    const size = await samplePng(decoder, picturePng, []);
    const steps = 9;
    const around = [-2, 0, 2];
    const candidates = [];
    for (let i = 1; i < steps; ++i)
        for (let j = 1; j < steps; ++j) candidates.push({u: i / steps, v: j / steps});
    const probes = candidates.flatMap(
        ({u, v}) => around.flatMap(
            (dx) => around.map((dy) => ({x: u * (size.width - 1) + dx, y: v * (size.height - 1) + dy}))));
    const picture = (await samplePng(decoder, picturePng, probes)).pixels;
    const perPoint = around.length * around.length;

    const later =
        layer.children.slice(layer.children.indexOf(node) + 1).filter((n) => n.visible && (n.picture || n.particles));
    const kept = [];
    candidates.forEach((c, k) => {
        const near = picture.slice(k * perPoint, (k + 1) * perPoint);
        if (!near.every((p) => p[3] === 255)) return;
        const design = {
            x: node.box[0] + c.u * (node.box[2] - node.box[0]),
            y: node.box[3] - c.v * (node.box[3] - node.box[1]),
        };
        if (later.some((n) => inBox(n.box, design))) return;
        const low = [0, 1, 2].map((ch) => Math.min(...near.map((p) => p[ch])));
        const high = [0, 1, 2].map((ch) => Math.max(...near.map((p) => p[ch])));
        kept.push({low, high, at: game.toPage(design)});
    });
    const shotSize = await samplePng(decoder, shot, []);
    const scale = shotSize.width / game.viewport.width;
    const seen = (await samplePng(decoder, shot, kept.map(({at}) => ({x: at.x * scale, y: at.y * scale})))).pixels;
    const slack = 24;
    const matched = kept.filter(
                            (k, i) => [0, 1, 2].every(
                                (ch) => seen[i][ch] >= k.low[ch] - slack && seen[i][ch] <= k.high[ch] + slack))
                        .length;
    return {checked: kept.length, matched};
}
