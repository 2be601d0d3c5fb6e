// The page's loader on its own, in node against a fake fetch: retries and their backoff, the
// digest check before anything is kept, and the pack queue's order and jumps.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {runInThisContext} from 'node:vm';

const PAGE = new URL('../../platform/web/js/page/', import.meta.url);
globalThis.Module = {
    ck: {}
};
for (const file of ['download.js', 'pack-queue.js'])
    runInThisContext(readFileSync(new URL(file, PAGE), 'utf8'), {filename: file});
const ck = globalThis.Module.ck;

// The fake clock runs a hundred times faster than the page's.
const SCALE = 100;
const STALL_MS = 1000;
const RIGHT = new TextEncoder().encode('the kitchen pack: pots, pans and a spoon');
const URL_OF = (bytes, name = 'kitchen') =>
    `/${name}.${createHash('sha256').update(bytes).digest('hex').slice(0, 12)}.pack`;
const PACK = URL_OF(RIGHT);
const damaged = () => {
    const b = RIGHT.slice();
    b[7] ^= 0x20;
    return b;
};

// A fetch answering each request with the next of `answers`: a status, bytes, 'stall' (never
// answered until given up on) or 'reset' (the connection fails).
function fakeFetch(answers) {
    const asked = [];
    const modes = [];
    const fetch = (url, {signal, cache} = {}) => {
        asked.push(url);
        modes.push(cache ?? 'default');
        const answer = answers[Math.min(asked.length, answers.length) - 1];
        if (answer === 'reset') return Promise.reject(new TypeError('Failed to fetch'));
        if (answer === 'stall') {
            return new Promise(
                (resolve, reject) =>
                    signal.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
        }
        if (typeof answer === 'number')
            return Promise.resolve(new Response('busy', {status: answer, statusText: 'Busy'}));
        // The bytes in two chunks, as a network brings them.
        const half = answer.length >> 1;
        const body = new ReadableStream({
            start(c) {
                c.enqueue(answer.slice(0, half));
                c.enqueue(answer.slice(half));
                c.close();
            },
        });
        return Promise.resolve(new Response(body, {status: 200}));
    };
    return {fetch, asked, modes};
}

function downloaderFor(answers) {
    const {fetch, asked, modes} = fakeFetch(answers);
    const seen = {asked, modes, kept: [], dropped: [], waits: [], bytes: 0};
    const download = ck.downloader({
        fetch,
        subtle: globalThis.crypto.subtle,
        now: () => performance.now() * SCALE,
        setTimeout: (job, ms) => {
            if (ms !== STALL_MS) seen.waits.push(ms);
            return setTimeout(job, ms / SCALE);
        },
        clearTimeout: (timer) => clearTimeout(timer),
        onBytes: (n) => { seen.bytes += n; },
        keep: (url, response) => seen.kept.push(response.arrayBuffer().then((b) => [url, new Uint8Array(b)])),
        drop: (url) => seen.dropped.push(url),
    });
    return {download, seen};
}

test('the wait before each try doubles from 300 ms up to 3 s', () => {
    assert.deepEqual([1, 2, 3, 4, 5, 6].map(ck.backoffMs), [300, 600, 1200, 2400, 3000, 3000]);
});

const MENDED = [
    ['a busy server (503)', [503, 503]],
    ['a timeout (408)', [408]],
    ['too many requests (429)', [429]],
    ['a server error (500)', [500, 500]],
    ['a bad gateway (502)', [502]],
    ['a gateway timeout (504)', [504]],
    ['a stall', ['stall']],
    ['a reset connection', ['reset', 'reset']],
    ['a same-length damaged copy', [damaged()]],
    ['a copy cut short', [RIGHT.slice(0, 9)]],
];
for (const [what, faults] of MENDED) {
    test(`${what} is asked again after a growing wait, and only the right bytes are kept`, async () => {
        const {download, seen} = downloaderFor([...faults, RIGHT]);
        const bytes = new Uint8Array(await download.whole(PACK, RIGHT.length, STALL_MS, 3));
        assert.deepEqual(bytes, RIGHT);
        assert.equal(seen.asked.length, faults.length + 1);
        assert.deepEqual(seen.waits, [300, 600].slice(0, faults.length));
        // Asked again of the server itself, past the HTTP cache that may hold the bad copy.
        assert.deepEqual(seen.modes, ['default', ...faults.map(() => 'reload')]);
        assert.deepEqual(await Promise.all(seen.kept), [[PACK, RIGHT]]);
    });
}

const GIVEN_UP = [
    ['503 every time', [503], /: the server answered 503 Busy$/],
    ['damaged every time', [damaged()], /: arrived damaged$/],
    ['cut short every time', [RIGHT.slice(0, 9)], new RegExp(`: arrived cut short \\(9 of ${RIGHT.length} bytes\\)$`)],
    ['no answer every time', ['stall'], /: no answer from the server$/],
    ['no network', ['reset'], /: no network$/],
];
for (const [what, answers, said] of GIVEN_UP) {
    test(`${what}: after its tries a failed download, the network's to mend, and nothing kept`, async () => {
        const {download, seen} = downloaderFor(answers);
        const error = await download.whole(PACK, RIGHT.length, STALL_MS, 3).then(() => null, (e) => e);
        assert.ok(error, 'it fails');
        assert.match(error.message, said);
        assert.ok(error.message.startsWith(PACK));
        assert.equal(error.network, true);
        assert.equal(seen.asked.length, 3);
        assert.deepEqual(seen.kept, []);
    });
}

test('an answer no try mends (404) fails at once, not as the network\'s', async () => {
    const {download, seen} = downloaderFor([404, RIGHT]);
    const error = await download.whole(PACK, RIGHT.length, STALL_MS, 3).catch((e) => e);
    assert.match(error.message, /: the server answered 404 Busy$/);
    assert.equal(error.network, false);
    assert.equal(error.gone, true, 'a hashed file gone: another build has its place');
    assert.equal(seen.asked.length, 1);
});

test('a damaged copy (one from an older cache) is dropped from the cache before it is asked again', async () => {
    const {download, seen} = downloaderFor([damaged(), RIGHT]);
    await download.whole(PACK, RIGHT.length, STALL_MS, 2);
    assert.deepEqual(seen.dropped, [PACK]);
});

test('a streamed download never hands over its last bytes before they are checked', async () => {
    const {download} = downloaderFor([damaged()]);
    const response = await download.watched(PACK, RIGHT.length, STALL_MS);
    const reader = response.body.getReader();
    const got = [];
    const error = await (async () => {
                      for (;;) {
                          const {done, value} = await reader.read();
                          if (done) return null;
                          got.push(...value);
                      }
                  })().catch((e) => e);
    assert.ok(error, 'the body breaks off');
    assert.ok(got.length < RIGHT.length, `${got.length} of ${RIGHT.length} bytes handed over`);
    assert.match(response.ckFailure().message, /arrived damaged$/);
});

test('bytes are counted as they arrive, and the time since the last is known', async () => {
    const {download, seen} = downloaderFor([RIGHT]);
    await download.whole(PACK, RIGHT.length, STALL_MS, 1);
    assert.equal(seen.bytes, RIGHT.length);
    assert.ok(download.sinceLastBytes() < STALL_MS);
});

// --- The pack queue -----------------------------------------------------------------

// Packs as the site lists them, and a fetch the test settles by hand.
function queueOf(rows) {
    const packs = rows.map(([url, rank, scenes]) => ({url, rank, scenes}));
    const started = [];
    const pending = new Map();
    const seen = {offline: [], problems: [], gone: [], done: 0};
    const queue = ck.packQueue({
        packs,
        fetch: (p) => new Promise((resolve, reject) => {
            started.push(p.url);
            pending.set(p.url, {resolve, reject});
        }),
        now: () => 0,
        offline: (on) => seen.offline.push(on),
        problem: (e) => seen.problems.push(e.message),
        gone: (e) => seen.gone.push(e.message),
        done: () => { ++seen.done; },
    });
    const settle = async (url, error) => {
        const {resolve, reject} = pending.get(url);
        pending.delete(url);
        if (error)
            reject(error);
        else
            resolve(new ArrayBuffer(1));
        for (let i = 0; i < 5; ++i) await new Promise((r) => setImmediate(r));
    };
    return {queue, started, settle, seen};
}

const SITE_PACKS = [
    ['boot', 0, ['splashScene']],
    ['home', 1, ['Home']],
    ['sounds-home', 1, ['Home', 'Selection', 'Play', 'Play6']],
    ['selection', 2, ['Selection']],
    ['kitchen', 3, ['Play', 'Play6']],
    ['play', 4, ['Play']],
    ['play6', 10, ['Play6']],
];
const offlineError = () => Object.assign(new Error('x: no network'), {network: true});

test(
    'the packs come by rank, each rank together and once the one before is in, the title\'s after the wasm',
    async () => {
        const {queue, started, settle, seen} = queueOf(SITE_PACKS);
        queue.start();
        assert.deepEqual(started, ['boot']);
        await settle('boot');
        assert.deepEqual(started, ['boot'], 'the title waits for the wasm');
        queue.wasmArrived();
        assert.deepEqual(started, ['boot', 'home', 'sounds-home'], 'one rank together');
        await settle('home');
        assert.equal(started.length, 3, 'the next rank waits for the whole rank');
        await settle('sounds-home');
        assert.deepEqual(started.slice(3), ['selection']);
        for (const url of ['selection', 'kitchen', 'play']) await settle(url);
        assert.deepEqual(started.slice(3), ['selection', 'kitchen', 'play', 'play6']);
        await settle('play6');
        assert.equal(seen.done, 1);
        assert.ok(queue.ready('Play6'));
    });

test('the scene the game waits for jumps the queue, its packs in their order', async () => {
    const {queue, started, settle} = queueOf(SITE_PACKS);
    queue.wasmArrived();
    await settle('boot');
    queue.waitFor('Play6');
    assert.deepEqual(queue.order(), ['sounds-home', 'kitchen', 'play6', 'home', 'selection', 'play']);
    await settle('home');
    await settle('sounds-home');
    assert.deepEqual(started.slice(-1), ['kitchen'], 'one after another');
    await settle('kitchen');
    assert.deepEqual(started.slice(-1), ['play6']);
});

test('entering a scene moves the packs of the scenes after it ahead of those before', async () => {
    const {queue, settle} = queueOf(SITE_PACKS);
    queue.wasmArrived();
    for (const url of ['boot', 'home', 'sounds-home']) await settle(url);
    // The selection's pack is on its way already; what the kitchens need goes ahead of it in the queue.
    queue.entered('Selection');
    assert.deepEqual(queue.order(), ['kitchen', 'play', 'play6', 'selection']);
    queue.entered('Play');
    assert.deepEqual(
        queue.order(), ['kitchen', 'play6', 'play', 'selection'], 'what Play6 needs comes before the rest of Play\'s');
});

test(
    'a failed pack covers nothing until the child asks for a scene that needs it; the scene on screen plays on',
    async () => {
        const {queue, started, settle, seen} = queueOf(SITE_PACKS);
        queue.wasmArrived();
        for (const url of ['boot', 'home', 'sounds-home', 'selection', 'kitchen', 'play']) await settle(url);
        await settle('play6', offlineError());
        assert.ok(queue.stuck(), 'the queue waits to ask again');
        assert.ok(!seen.offline.includes(true), 'no picture while the game waits for nothing');
        queue.waitFor('Play');
        assert.ok(!seen.offline.includes(true), 'a scene whose packs are in is no reason for it');
        queue.waitFor('Play6');
        assert.deepEqual(seen.offline.at(-1), true, 'the picture shows for a scene whose packs are missing');
        queue.retry();
        assert.equal(seen.offline.at(-1), false);
        assert.equal(started.filter((u) => u === 'play6').length, 2, 'asked again');
        await settle('play6');
        assert.ok(queue.ready('Play6'));
        assert.deepEqual(seen.problems, []);
    });

test('a scene change asks the failed packs again', async () => {
    const {queue, started, settle} = queueOf(SITE_PACKS);
    queue.wasmArrived();
    for (const url of ['boot', 'home', 'sounds-home']) await settle(url);
    await settle('selection', offlineError());
    assert.deepEqual(started.slice(3), ['selection']);
    queue.entered('Home');
    assert.deepEqual(started.slice(3), ['selection', 'selection']);
});

test('a failure no try mends is the parent\'s to hear of', async () => {
    const {queue, settle, seen} = queueOf(SITE_PACKS);
    queue.start();
    await settle('boot', new Error('boot: the server answered 404'));
    assert.deepEqual(seen.problems, ['boot: the server answered 404']);
    assert.equal(queue.stuck(), null);
});

test(
    'a pack the server no longer has (a deploy) waits like a failed one, and is said to be gone, not in words',
    async () => {
        const {queue, settle, seen} = queueOf(SITE_PACKS);
        queue.wasmArrived();
        for (const url of ['boot', 'home', 'sounds-home']) await settle(url);
        await settle(
            'selection', Object.assign(new Error('selection: the server answered 404'), {network: false, gone: true}));
        assert.deepEqual(seen.gone, ['selection: the server answered 404']);
        assert.deepEqual(seen.problems, []);
        assert.ok(queue.stuck());
    });
