// The site's nginx configuration (platform/web/nginx/cookaboo.conf, run by tools/serve-site) over a
// real socket: each kind of file with its type and caching, compression where it pays, and nothing
// from outside the site, no listing. A small stand-in site; no browser.
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, rm, symlink, writeFile} from 'node:fs/promises';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';
import {after, before, test} from 'node:test';
import {serve} from './server.mjs';

const YEAR = 'public, max-age=31536000, immutable';
const WASM = Buffer.concat([Buffer.from('\0asm'), Buffer.alloc(4000)]);
const SECRET = 'not part of the site';
const FILES = {
    'index.html': '<!doctype html><p>hello</p>'.repeat(20),
    'sw.js': 'self.addEventListener(\'fetch\', () => {});\n'.repeat(10),
    'manifest.webmanifest': JSON.stringify({name: 'Cookaboo', icons: []}).repeat(10),
    'cookaboo.0123456789ab.js': 'var x = 1;\n'.repeat(50),
    'cookaboo.0123456789ab.wasm': WASM,
    'boot.0123456789ab.pack': Buffer.alloc(3000, 7),
    'icon-192.0123456789ab.png': Buffer.alloc(500, 1),
};

let work, server, port;

// One request as sent, with no header added; the body as it came (not decompressed).
function get(path, headers = {}) {
    return new Promise((resolve, reject) => {
        const asked = request({host: '127.0.0.1', port, path, headers}, (response) => {
            const chunks = [];
            response.on('data', (c) => chunks.push(c));
            response.on(
                'end',
                () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
        });
        asked.on('error', reject);
        asked.end();
    });
}

before(async () => {
    work = await mkdtemp(join(tmpdir(), 'cookaboo-headers-'));
    const site = join(work, 'site');
    await mkdir(join(site, 'folder'), {recursive: true});
    for (const [name, data] of Object.entries(FILES)) await writeFile(join(site, name), data);
    await writeFile(join(site, 'folder', 'inside.txt'), 'inside');
    await writeFile(join(work, 'secret.txt'), SECRET);
    await symlink(join(work, 'secret.txt'), join(site, 'escape.txt'));
    server = await serve(site);
    port = Number(new URL(server.url).port);
});

after(async () => {
    await server?.close();
    if (work) await rm(work, {recursive: true});
});

test(
    'each kind of file is sent with its type and caching, compressed where it pays, and nothing outside the site',
    async () => {
        const kinds = [
            ['/', 'text/html; charset=utf-8', 'no-cache'],
            ['/sw.js', 'text/javascript; charset=utf-8', 'no-cache'],
            ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8', 'no-cache'],
            ['/cookaboo.0123456789ab.js', 'text/javascript; charset=utf-8', YEAR],
            ['/cookaboo.0123456789ab.wasm', 'application/wasm', YEAR],
            ['/boot.0123456789ab.pack', 'application/octet-stream', YEAR],
            ['/icon-192.0123456789ab.png', 'image/png', YEAR],
        ];
        for (const [path, type, cache] of kinds) {
            const {status, headers} = await get(path);
            assert.deepEqual(
                [status, headers['content-type'], headers['cache-control'], headers['x-content-type-options']],
                [200, type, cache, 'nosniff'], path);
        }

        // The page, revalidated, costs no body while it is unchanged.
        const page = await get('/');
        assert.equal((await get('/', {'If-None-Match': page.headers.etag})).status, 304);

        const compressed = [
            ['/cookaboo.0123456789ab.wasm', 'gzip', 'gzip', gunzipSync, WASM],
            ['/cookaboo.0123456789ab.wasm', 'gzip, deflate, br', 'br', brotliDecompressSync, WASM],
            ['/sw.js', 'br', 'br', brotliDecompressSync, Buffer.from(FILES['sw.js'])],
            ['/', 'gzip', 'gzip', gunzipSync, Buffer.from(FILES['index.html'])],
        ];
        for (const [path, accepts, encoding, decode, original] of compressed) {
            const {headers, body} = await get(path, {'Accept-Encoding': accepts});
            assert.equal(headers['content-encoding'], encoding, `${path} for "${accepts}"`);
            assert.equal(headers.vary, 'Accept-Encoding');
            assert.deepEqual(decode(body), original);
        }
        const plain = await get('/cookaboo.0123456789ab.wasm');
        assert.deepEqual(
            [plain.headers['content-encoding'], plain.body.length], [undefined, WASM.length], 'none unasked');
        const pack = await get('/boot.0123456789ab.pack', {'Accept-Encoding': 'gzip, br'});
        assert.equal(pack.headers['content-encoding'], undefined, 'packs are compressed already');

        for (const path
                 of ['/folder/', '/folder', '/escape.txt', '/../secret.txt', '/folder/../../secret.txt',
                     '/%2e%2e/secret.txt']) {
            const {status, body} = await get(path);
            assert.ok(![200, 301].includes(status) || path === '/folder', `${path}: ${status}`);
            assert.ok(
                !body.toString().includes(SECRET) && !body.toString().includes('inside.txt'), `${path} shows nothing`);
        }
        assert.equal((await get('/folder/inside.txt')).status, 200, 'a file in a folder of the site is served');
    });
