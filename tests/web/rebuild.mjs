// A second build of the site for the update and deploy tests: this build's module and assets with
// the title's background (or the pictures named) negated in every set, laid out by the site build
// into `work`/site-b.
import { execFile } from 'node:child_process';
import { cp, mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { promisify } from 'node:util';

const ROOT = new URL('../..', import.meta.url).pathname;
// The picture site B draws in other colours, in every set.
export const CHANGED = 'h_bg.png';

export async function rebuild(work, build, assets, changed = [CHANGED]) {
  const listed = await readFile(join(ROOT, 'assets/manifest.tsv'), 'utf8');
  const names = listed.split('\n').filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.split('\t')[0]);
  const changedAssets = join(work, 'assets');
  for (const folder of ['', '2x', '3x']) {
    await mkdir(join(changedAssets, folder), { recursive: true });
    for (const name of names) {
      await cp(join(assets, folder, name), join(changedAssets, folder, name)).catch(() => {});
    }
    for (const name of changed)
      await promisify(execFile)('convert', [join(assets, folder, name), '-negate', join(changedAssets, folder, name)]);
  }
  // The pictures' smaller forms already made are reused; only the changed one is made again.
  await cp(join(build, 'site-work/quantised'), join(work, 'site-work/quantised'), { recursive: true });
  const out = join(work, 'site-b');
  await promisify(execFile)('python3', [join(ROOT, 'platform/web/make_site.py'), '--module', join(build, 'module'),
    '--assets', changedAssets, '--manifest', join(ROOT, 'assets/manifest.tsv'), '--source', join(ROOT, 'platform/web'),
    '--work', join(work, 'site-work'), '--out', out], { env: { ...process.env, COOKABOO_SCENES: join(build, 'scenes.txt') } });
  return out;
}
