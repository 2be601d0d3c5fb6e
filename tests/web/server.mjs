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
// deployed host would, on 127.0.0.1 at the given port (a free one by default, another if that
// one is taken before nginx has it); resolves once it answers.
export async function serve(folder, port = 0) {
  for (let tries = port ? 1 : 3; ; --tries) {
    try {
      return await start(folder, port || await freePort());
    } catch (error) {
      if (tries <= 1) throw error;
    }
  }
}

async function start(folder, port) {
  const url = `http://127.0.0.1:${port}/`;
  const server = spawn(join(ROOT, 'tools/serve-site'), [folder, '--port', String(port)],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  let stopped = false;
  const exited = new Promise((resolve) => server.on('exit', (code) => { stopped = true; resolve(code); }));
  for (const end = Date.now() + 10000; ;) {
    if (stopped) throw new Error(`tools/serve-site stopped (${await exited})`);
    if (await fetch(url, { method: 'HEAD' }).then(() => true, () => false)) break;
    if (Date.now() > end) {
      server.kill();
      throw new Error('tools/serve-site did not answer');
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  return { url, close: () => { if (!stopped) server.kill(); return exited; } };
}
