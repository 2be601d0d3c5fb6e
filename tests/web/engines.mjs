// The other engines, driven through what Debian ships with them: Firefox ESR by its own remote
// protocol (Marionette; Debian has no geckodriver) and WebKitGTK's MiniBrowser by WebKitWebDriver
// (W3C WebDriver over HTTP). Both give the same few moves: go to a page, run a script in it, tap.
import {spawn} from 'node:child_process';
import {mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {connect} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {freePort} from './server.mjs';

export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const START_MS = 30000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, probe, timeout = START_MS) {
    for (const end = Date.now() + timeout;;) {
        const value = await probe().catch(() => null);
        if (value) return value;
        if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
        await sleep(100);
    }
}

// One engine's session: the W3C commands by their WebDriver names, sent as the engine takes them.
class Session {
    constructor(send, stop) {
        this.send = send;
        this.stop = stop;
    }

    go(url) { return this.send('Navigate', {url}); }

    // Runs `fn(arg)` in the page (it may return a promise) and gives back its value.
    async run(fn, arg) {
        const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn})(${JSON.stringify(arg ?? null)}))
        .then((value) => done({ value }), (error) => done({ error: String(error && (error.stack || error)) }));`;
        const {value, error} = await this.send('ExecuteAsyncScript', {script, args: []});
        if (error) throw new Error(`in the page: ${error}`);
        return value;
    }

    async waitFor(fn, arg, what, timeout = 60000) {
        return until(what, async () => {
                   const value = await this.run(fn, arg);
                   return value === false || value === null || value === undefined ? null : {value};
               }, timeout).then((r) => r.value);
    }

    // A tap at a point of the page, in CSS pixels.
    tap(x, y) {
        const at = {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'};
        return this.send('PerformActions', {
            actions: [{
                type: 'pointer',
                id: 'finger',
                parameters: {pointerType: this.pointer},
                actions: [
                    at, {type: 'pointerDown', button: 0}, {type: 'pause', duration: 60}, {type: 'pointerUp', button: 0}
                ]
            }]
        });
    }

    close() { return this.stop(); }
}

// Firefox ESR, headless, in a profile of its own; Marionette on a port it picks, read from the profile.
export async function launchFirefox() {
    const profile = await mkdtemp(join(tmpdir(), 'cookaboo-firefox-'));
    await writeFile(join(profile, 'user.js'), [
        'user_pref("marionette.port", 0);',
        // Service workers on a plain-http host are allowed only on localhost, as everywhere.
        'user_pref("dom.serviceWorkers.enabled", true);',
        'user_pref("browser.shell.checkDefaultBrowser", false);',
        'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
        'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);',
        'user_pref("browser.startup.homepage_override.mstone", "ignore");',
        'user_pref("app.update.disabledForTesting", true);',
        'user_pref("webgl.force-enabled", true);',
        'user_pref("webgl.disable-fail-if-major-performance-caveat", true);',
        'user_pref("media.autoplay.default", 0);',
    ].join('\n'));
    // With a display (Xvfb) Firefox draws WebGL with Mesa; headless it has no WebGL at all.
    const headless = process.env.DISPLAY ? [] : ['--headless'];
    const browser = spawn(
        'firefox-esr',
        [...headless, '--marionette', '--no-remote', '--profile', profile, '-width', '1096', '-height', '640'],
        {stdio: ['ignore', 'ignore', 'ignore']});
    const port =
        Number(await until('Firefox opens Marionette', () => readFile(join(profile, 'MarionetteActivePort'), 'utf8')));
    const socket = connect(port, '127.0.0.1');
    let buffer = Buffer.alloc(0);
    const waiting = new Map();
    let hello;
    const greeted = new Promise((resolve) => { hello = resolve; });
    socket.on('data', (chunk) => {
        buffer = Buffer.concat([buffer, chunk]);
        for (;;) {
            const colon = buffer.indexOf(':');
            if (colon < 0) break;
            const length = Number(buffer.subarray(0, colon).toString());
            if (buffer.length < colon + 1 + length) break;
            const message = JSON.parse(buffer.subarray(colon + 1, colon + 1 + length).toString());
            buffer = buffer.subarray(colon + 1 + length);
            if (!Array.isArray(message)) {
                hello(message);
                continue;
            }
            const [, id, error, result] = message;
            const job = waiting.get(id);
            waiting.delete(id);
            if (error)
                job.reject(new Error(`Firefox: ${error.error}: ${error.message}`));
            else
                job.resolve(result);
        }
    });
    await greeted;
    let next = 0;
    const send = (name, params) => new Promise((resolve, reject) => {
        const id = ++next;
        waiting.set(id, {resolve, reject});
        const body = JSON.stringify([0, id, `WebDriver:${name}`, params]);
        socket.write(`${Buffer.byteLength(body)}:${body}`);
    });
    await send('NewSession', {capabilities: {alwaysMatch: {acceptInsecureCerts: true}}});
    const session =
        new Session((name, params) => send(name, params).then((r) => (r && 'value' in r ? r.value : r)), async () => {
            socket.destroy();
            browser.kill();
            await new Promise((r) => (browser.exitCode !== null ? r() : browser.on('exit', r)));
            await rm(profile, {recursive: true, force: true});
        });
    session.pointer = 'mouse';
    session.name = 'Firefox';
    return session;
}

// MiniBrowser (WebKitGTK) on the display of DISPLAY, through WebKitWebDriver on a free port.
export async function launchWebKit() {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: ['ignore', 'ignore', 'ignore']});
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, path, body) => {
        const response = await fetch(
            base + path, {method, headers: {'Content-Type': 'application/json'}, body: body && JSON.stringify(body)});
        const {value} = await response.json();
        if (!response.ok) throw new Error(`WebKit: ${value.error}: ${value.message}`);
        return value;
    };
    await until('WebKitWebDriver answers', () => call('GET', '/status'));
    const {sessionId} = await call('POST', '/session', {
        capabilities: {
            alwaysMatch:
                {browserName: 'MiniBrowser', 'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation']}}
        }
    });
    const paths =
        {Navigate: 'url', ExecuteAsyncScript: 'execute/async', PerformActions: 'actions', SetWindowRect: 'window/rect'};
    const session =
        new Session((name, params) => call('POST', `/session/${sessionId}/${paths[name]}`, params), async () => {
            await call('DELETE', `/session/${sessionId}`).catch(() => {});
            driver.kill();
            await new Promise((r) => (driver.exitCode !== null ? r() : driver.on('exit', r)));
        });
    session.pointer = 'touch';
    session.name = 'WebKit';
    return session;
}
