// Loads built web sites cold in Debian's Chromium emulating a phone (4x slower CPU, 9 Mbit/s,
// 60 ms round trip, 844x390 at 3 pixels per point), each from nginx (tools/serve-site), in paired rounds of
// rotating order, and prints per site the median and range of: the splash drawn, Home entered,
// and the bytes of the whole first load. Run by bench/web-load, which builds the sites.
//   node bench/web-load.mjs ROUNDS NAME=SITE_DIR...
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = dirname(dirname(fileURLToPath(import.meta.url)));
const require = createRequire(join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const { launchOptions, serve } = await import(join(root, 'tests/web/browser.mjs'));

const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const CPU_SLOWDOWN = 4;
const NETWORK = { offline: false, latency: 60, downloadThroughput: (9e6 / 8), uploadThroughput: (9e6 / 8) };
// After Home, the load counts as done once nothing has arrived for this long.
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

async function loadOnce(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const devtools = await context.newCDPSession(page);
  await devtools.send('Network.enable');
  await devtools.send('Network.emulateNetworkConditions', NETWORK);
  await devtools.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  let bytes = 0;
  let lastArrival = Date.now();
  devtools.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; lastArrival = Date.now(); });
  await page.addInitScript(MARKS);
  await page.goto(url, { waitUntil: 'commit' });
  const marks = await poll(page, () => (window.benchMarks.home ? window.benchMarks : null), 60000);
  while (Date.now() - lastArrival < QUIET_MS) await new Promise((r) => setTimeout(r, 100));
  await context.close();
  return { splash: marks.splash, home: marks.home, bytes };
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

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const [rounds, ...named] = process.argv.slice(2);
const sites = named.map((arg) => { const [name, dir] = arg.split('='); return { name, dir, runs: [] }; });
const browser = await chromium.launch(launchOptions());
for (const site of sites) site.server = await serve(site.dir);
try {
  for (let round = 0; round < Number(rounds); ++round) {
    // Rotating order: each site goes first in turn.
    for (let k = 0; k < sites.length; ++k) {
      const site = sites[(round + k) % sites.length];
      const run = await loadOnce(browser, site.server.url);
      site.runs.push(run);
      console.error(`web-load: round ${round + 1} ${site.name}: splash ${run.splash.toFixed(0)} ms, ` +
        `Home ${run.home.toFixed(0)} ms, ${(run.bytes / 1e6).toFixed(2)} MB`);
    }
  }
} finally {
  await browser.close();
  for (const site of sites) await site.server.close();
}
const range = (xs, digits, scale = 1) =>
  `${(median(xs) / scale).toFixed(digits)} (${(Math.min(...xs) / scale).toFixed(digits)}-${(Math.max(...xs) / scale).toFixed(digits)})`;
console.log('| site | splash drawn, ms | Home entered, ms | first load, MB |');
console.log('|---|---|---|---|');
for (const site of sites) {
  const col = (key) => site.runs.map((r) => r[key]);
  console.log(`| ${site.name} | ${range(col('splash'), 0)} | ${range(col('home'), 0)} | ${range(col('bytes'), 2, 1e6)} |`);
}
