// The site served as a deployed host serves it: nginx with the site's configuration
// (tools/serve-site), for the browser tests, the header test and the load benchmark; and behind
// a layer that makes the host's faults, for the tests of the game on a failing network.
import {spawn} from 'node:child_process';
import {createServer as createHttpServer, request as httpRequest} from 'node:http';
import {createServer} from 'node:net';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const ROOT = dirname(dirname(dirname(fileURLToPath(import.meta.url))));

// A port nobody listens on now, for a server that cannot pick its own.
export function freePort() {
    return new Promise((resolve, reject) => {
        const probe = createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// Serves the built site with nginx and the site's configuration (tools/serve-site), as a
// deployed host would, on 127.0.0.1 at the given port (a free one by default, another if that
// one is taken before nginx has it); resolves once it answers.
export async function serve(folder, port = 0) {
    for (let tries = port ? 1 : 3;; --tries) {
        try {
            return await start(folder, port || await freePort());
        } catch (error) {
            if (tries <= 1) throw error;
        }
    }
}

async function start(folder, port) {
    const url = `http://127.0.0.1:${port}/`;
    const server = spawn(
        join(ROOT, 'tools/serve-site'), [folder, '--port', String(port)], {stdio: ['ignore', 'ignore', 'inherit']});
    let stopped = false;
    const exited = new Promise((resolve) => server.on('exit', (code) => {
        stopped = true;
        resolve(code);
    }));
    for (const end = Date.now() + 10000;;) {
        if (stopped) throw new Error(`tools/serve-site stopped (${await exited})`);
        if (await fetch(url, {method: 'HEAD'}).then(() => true, () => false)) break;
        if (Date.now() > end) {
            server.kill();
            throw new Error('tools/serve-site did not answer');
        }
        await new Promise((r) => setTimeout(r, 50));
    }
    return {
        url,
        close: () => {
            if (!stopped) server.kill();
            return exited;
        }
    };
}

// The site behind a host that misbehaves as the test tells it: a layer in front of nginx that, for
// each request, asks `rule(path, request)` what to do. No answer (or null) passes it through; else
//   { status: 503 }       answers that status itself;
//   { hang: true }        accepts and never answers;
//   { reset: true }       drops the connection;
//   { corrupt: true }     passes it through with the body's bytes changed, same length and headers;
//   { hold: promise }     passes it through once the promise settles.
// `seen` lists the paths asked, in order.
export async function serveWithFaults(folder) {
    const host = await serve(folder);
    const upstream = new URL(host.url);
    const faulty = {rule: () => null, seen: []};
    const proxy = createHttpServer(async (request, response) => {
        const path = new URL(request.url, host.url).pathname;
        faulty.seen.push(path);
        const fault = faulty.rule(path, request) || {};
        if (fault.hang) return;
        if (fault.reset) return request.socket.destroy();
        if (fault.status) {
            response.writeHead(fault.status, {'Content-Type': 'text/plain', 'Cache-Control': 'no-store'});
            return response.end(String(fault.status));
        }
        if (fault.hold) await fault.hold.catch(() => {});
        const headers = {...request.headers};
        // A damaged body is sent as it is, never compressed, so that it arrives whole.
        if (fault.corrupt) delete headers['accept-encoding'];
        const onward = httpRequest(
            {host: upstream.hostname, port: upstream.port, path: request.url, method: request.method, headers},
            (answer) => {
                if (!fault.corrupt || answer.statusCode !== 200) {
                    response.writeHead(answer.statusCode, answer.headers);
                    return answer.pipe(response);
                }
                const chunks = [];
                answer.on('data', (chunk) => chunks.push(chunk));
                answer.on('end', () => {
                    response.writeHead(answer.statusCode, answer.headers);
                    response.end(damaged(Buffer.concat(chunks)));
                });
            });
        onward.on('error', () => request.socket.destroy());
        request.pipe(onward);
    });
    await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
    faulty.url = `http://127.0.0.1:${proxy.address().port}/`;
    faulty.close = async () => {
        proxy.closeAllConnections();
        await new Promise((resolve) => proxy.close(resolve));
        return host.close();
    };
    return faulty;
}

// The same bytes with some changed where it hurts and shows: a page's letters in its first comment
// change case; elsewhere bytes 16 to 24 (a pack's first picture's size) and a stretch in the middle.
export function damaged(body) {
    const out = Buffer.from(body);
    if (out.subarray(0, 15).toString() === '<!doctype html>') {
        for (let i = 20; i < 60; ++i)
            if (/[a-z]/i.test(String.fromCharCode(out[i]))) out[i] ^= 0x20;
        return out;
    }
    for (let i = 16; i < Math.min(24, out.length); ++i) out[i] ^= 0x5a;
    for (let i = out.length >> 1; i < Math.min(out.length, (out.length >> 1) + 64); ++i) out[i] ^= 0xa5;
    return out;
}
