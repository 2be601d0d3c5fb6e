// A first visit in Debian's Chromium from a plain host that sends no ETag, Last-Modified or
// Cache-Control (a small server here, which counts what it sends): the page reaches the title and
// is kept for offline play with every file sent once, the worker's copies included.
import assert from 'node:assert/strict';
import {readFile, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {GamePage, launchChromium, PHONE} from './browser.mjs';

const site = process.env.COOKABOO_WEB_SITE && resolve(process.env.COOKABOO_WEB_SITE);
const TYPES = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.pack': 'application/octet-stream',
};
// Once the page is kept, anything more the browser would fetch comes within this long.
const SETTLE_MS = 1500;

let server, url, browser;
// Per path: how many times it was sent, and its bytes.
const sent = new Map();

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://here').pathname;
        const file = join(site, normalize(path === '/' ? '/index.html' : path));
        const body = await readFile(file).catch(() => null);
        if (!body || !file.startsWith(site)) {
            response.writeHead(404).end();
            return;
        }
        const was = sent.get(path) ?? {times: 0, bytes: 0};
        sent.set(path, {times: was.times + 1, bytes: was.bytes + body.length});
        response.writeHead(
            200, {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Content-Length': body.length});
        response.end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    url = `http://127.0.0.1:${server.address().port}/`;
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    server?.close();
});

test('a first visit to a host without validators sends each file once, the worker\'s copies included', async () => {
    const context = await browser.newContext({viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
    const game = await GamePage.open(context, PHONE, url);
    await game.waitForScene('Home');
    await game.waitFor(() => window.cookabooOffline === true, null, 'the page is kept for offline play', 30000);
    await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));

    const worker = await readFile(join(site, 'sw.js'), 'utf8');
    const files = JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]);
    const sets = JSON.parse(/const SETS = (\{.*\});/.exec(worker)[1]);
    const kept = [...files, ...sets[2]].map((name) => (name === './' ? '/' : `/${name}`));
    const twice = [...sent].filter(([, {times}]) => times > 1).map(([path, {times}]) => `${path} ${times} times`);
    assert.deepEqual(twice, [], 'nothing is sent twice');
    assert.deepEqual(
        [...sent.keys()].sort(), [...kept, '/sw.js'].sort(), 'what is sent is what the page and its worker keep');
    const bytes = [...sent.values()].reduce((sum, {bytes}) => sum + bytes, 0);
    const sizes =
        await Promise.all([...sent.keys()].map((path) => stat(join(site, path === '/' ? 'index.html' : path))));
    assert.equal(
        bytes, sizes.reduce((sum, {size}) => sum + size, 0), 'the bytes sent are those of the files, once each');
    assert.deepEqual(game.errors, []);
    await context.close();
});
