// A failing host never hides the kept game, in Debian's Chromium with the browser online all the
// while ("connected but no internet"): once the game is kept, a host that answers 500, answers the
// page 503, accepts and never answers, or drops the connection gets the kept page within the
// worker's bound, marked as served with no network, and the game reaches the title from its cache.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {GamePage, launchChromium, stepsOf} from './browser.mjs';
import {phoneContext, PHONE, siteTable, waitUntilKept} from './kept.mjs';
import {serveWithFaults} from './server.mjs';

const site = process.env.COOKABOO_WEB_SITE;
const step = stepsOf(test);
// The worker shows the kept page once the host has not begun to answer in 3 s; the rest is slack.
const PAGE_SHOWN_MS = 4500;
const FAULTS = [
    {name: 'a host answering 500 to everything', rule: () => ({status: 500})},
    {name: 'a host answering the page with 503', rule: (path) => (path === '/' ? {status: 503} : null)},
    {name: 'a host that accepts and never answers', rule: () => ({hang: true})},
    {name: 'a host that drops every connection', rule: () => ({reset: true})},
];
let host, browser, context;

before(async () => {
    assert.ok(site, 'run through tests/web/run, which sets the site folder');
    host = await serveWithFaults(site);
    browser = await launchChromium();
    context = await phoneContext(browser);
});

after(async () => {
    await browser?.close();
    await host?.close();
});

step('the game is kept on a first visit', async () => {
    const game = await GamePage.open(context, PHONE, host.url);
    await game.waitForScene('Home');
    await waitUntilKept(game);
    await game.page.close();
});

for (const fault of FAULTS) {
    step(`${fault.name}: the kept game starts, marked as played with no network`, async () => {
        host.rule = fault.rule;
        const game = await GamePage.open(context, PHONE, host.url);
        await game.waitForScene('Home');
        await game.waitFor(() => Module.ck.assetsReady, null, 'every pack came from the cache');
        const page = await game.evaluate(() => {
            const entry = performance.getEntriesByType('navigation')[0];
            return {online: navigator.onLine, marks: entry.serverTiming.map((t) => t.name), at: entry.responseStart};
        });
        assert.equal(page.online, true, 'the browser is online all the while');
        assert.ok(page.marks.includes(siteTable(site).offlineMark), 'the page reads that it came from the cache');
        assert.ok(page.at < PAGE_SHOWN_MS, `the page came after ${Math.round(page.at)} ms`);
        assert.equal(await game.evaluate(() => window.cookabooError ?? null), null);
        assert.deepEqual(game.errors, []);
        await game.page.close();
    });
}
