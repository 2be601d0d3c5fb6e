// The site served as a deployed host serves it: nginx with the site's configuration
// (tools/serve-site), for the browser tests, the header test and the load benchmark.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = dirname(dirname(dirname(fileURLToPath(import.meta.url))));

// A port nobody listens on now, for a server that cannot pick its own.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => { const { port } = probe.address(); probe.close(() => resolve(port)); });
  });
}

// Serves the built site with nginx and the site's configuration (tools/serve-site), as a
// deployed host would, on 127.0.0.1 at the given port (a free one by default); resolves once
// it answers.
export async function serve(folder, port = 0) {
  const chosen = port || await freePort();
  const url = `http://127.0.0.1:${chosen}/`;
  const server = spawn(join(ROOT, 'tools/serve-site'), [folder, '--port', String(chosen)],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  let stopped = false;
  const exited = new Promise((resolve) => server.on('exit', (code) => { stopped = true; resolve(code); }));
  for (const end = Date.now() + 10000; ;) {
    if (stopped) throw new Error(`tools/serve-site stopped (${await exited})`);
    if (await fetch(url, { method: 'HEAD' }).then(() => true, () => false)) break;
    if (Date.now() > end) throw new Error('tools/serve-site did not answer');
    await new Promise((r) => setTimeout(r, 50));
  }
  return { url, close: () => { if (!stopped) server.kill(); return exited; } };
}
