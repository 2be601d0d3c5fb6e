// Deploys that don't stop a player, in Debian's Chromium: a first visit is loading its stages when
// a new build is deployed with tools/deploy-site into the folder the host serves. The old page's
// later packs, asked for after the deploy (some through the new build's worker, which has taken
// over), still come: the deploy keeps the old build's files. And tools/deploy-site's own rule: a
// build's files go once it is older than the newest builds kept and was replaced long enough ago.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import {mkdir, mkdtemp, readdir, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import {after, before, test} from 'node:test';
import {GamePage, launchChromium, serve} from './browser.mjs';
import {cacheDigests, notTheSites, packsOf, phoneContext, PHONE, siteTable} from './kept.mjs';
import {rebuild} from './site-b.mjs';
import {serveWithFaults} from './server.mjs';

const ROOT = new URL('../..', import.meta.url).pathname;
const site = process.env.COOKABOO_WEB_SITE;
const build = process.env.COOKABOO_WEB_BUILD;
const assets = process.env.COOKABOO_ASSET_DIR;
// The stages held back until the deploy is done: the old page asks for them after it. The new
// build draws the last stage's dish in other colours, so that stage's pack is the old build's own.
const LATE = ['play3', 'play4', 'play5', 'play6', 'play7', 'play8'];
const CHANGED = 'r3S3_dish.png';
let work, browser;

const deploy = (from, to, ...options) => promisify(execFile)(join(ROOT, 'tools/deploy-site'), [from, to, ...options]);

before(async () => {
    assert.ok(site && build && assets, 'run through tests/web/run, which sets the site, build and asset folders');
    work = await mkdtemp(join(tmpdir(), 'cookaboo-deploy-'));
    browser = await launchChromium();
});

after(async () => {
    await browser?.close();
    if (work) await rm(work, {recursive: true});
});

test('a deploy mid-game keeps the old build playing: its later packs still come', async () => {
    const siteB = await rebuild(work, [CHANGED]);
    assert.notEqual(packsOf(siteB, 2).play8, packsOf(site, 2).play8, 'the new build has a last stage of its own');
    const place = join(work, 'place');
    await deploy(site, place);
    const late = new Set(LATE.map((name) => `/${packsOf(site, 2)[name]}`));
    let release;
    const deployed = new Promise((resolve) => { release = resolve; });
    const host = await serveWithFaults(place);
    host.rule = (path) => (late.has(path) ? {hold: deployed} : null);
    try {
        const context = await phoneContext(browser);
        const game = await GamePage.open(context, PHONE, host.url);
        await game.waitForScene('Home');
        await game.waitFor(() => window.cookabooLanded.length >= 7, null, 'the packs before the stages are in');
        await deploy(siteB, place);
        release();
        await game.waitFor(() => Module.ck.assetsReady || window.cookabooError, null, 'every pack is in', 60000);
        assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
        assert.equal(await game.evaluate(() => SITE.version), siteTable(site).version, 'the old build plays on');
        // The new build's worker takes over and keeps only its own build's files.
        await game.waitFor(() => window.cookabooOffline !== undefined, null, 'the page has heard from its worker');
        const kept = (await cacheDigests(game))[`cookaboo-${siteTable(siteB).version}`];
        assert.ok(kept && kept[''], 'the new build\'s worker has kept its own page');
        assert.deepEqual(notTheSites(siteB, kept), [], 'the new build\'s cache holds only its own files');
        assert.deepEqual(game.errors, []);
        await context.close();
    } finally {
        await host.close();
    }
});

test('tools/deploy-site keeps the newest builds and those replaced lately, and its ledger is not served', async () => {
    // Stand-in builds: a page naming its version, a worker, a manifest, one shared and one own file.
    const stand = async (n) => {
        const folder = join(work, `build-${n}`);
        await mkdir(folder, {recursive: true});
        await writeFile(
            join(folder, 'index.html'), `<!doctype html><script>var SITE = {"version": "00000${n}"};</script>`);
        await writeFile(join(folder, 'sw.js'), `// ${n}`);
        await writeFile(join(folder, 'manifest.webmanifest'), '{}');
        await writeFile(join(folder, 'shared.aaaaaaaaaaaa.pack'), 'shared');
        await writeFile(join(folder, `own.00000000000${n}.pack`), `own ${n}`);
        return folder;
    };
    const place = join(work, 'stand-in');
    for (let n = 1; n <= 4; ++n) await deploy(await stand(n), place, '--keep-builds', '2', '--keep-days', '0');
    const files = (await readdir(place)).filter((name) => name.endsWith('.pack')).sort();
    assert.deepEqual(files, ['own.000000000003.pack', 'own.000000000004.pack', 'shared.aaaaaaaaaaaa.pack']);
    assert.match(await readFile(join(place, 'index.html'), 'utf8'), /"000004"/);

    // Replaced a moment ago, a build stays while its week runs, whatever the count.
    const recent = join(work, 'stand-in-recent');
    for (let n = 1; n <= 4; ++n) await deploy(await stand(n), recent, '--keep-builds', '1');
    assert.equal((await readdir(recent)).filter((name) => name.startsWith('own.')).length, 4);

    const server = await serve(place);
    try {
        assert.equal((await fetch(`${server.url}.cookaboo-builds.json`)).status, 404);
        assert.equal((await fetch(`${server.url}own.000000000004.pack`)).status, 200);
    } finally {
        await server.close();
    }
});
