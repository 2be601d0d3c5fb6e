// A second build of the site for the update and deploy tests: this build's module and page
// with one picture changed (negated, in every set), laid out by the site build.
import {execFile} from 'node:child_process';
import {cp, mkdir, readdir, readFile, rm} from 'node:fs/promises';
import {join} from 'node:path';
import {promisify} from 'node:util';

const ROOT = new URL('../..', import.meta.url).pathname;
// The picture site B draws in other colours by default: the title's background.
export const CHANGED = 'h_bg.png';

// Site B in `work`/site-b: this build's module, page (its loader inside it) and assets, the
// picture or pictures `changed` negated.
export async function rebuild(work, changed = CHANGED) {
    const build = process.env.COOKABOO_WEB_BUILD;
    const assets = process.env.COOKABOO_ASSET_DIR;
    const listed = await readFile(join(ROOT, 'assets/manifest.tsv'), 'utf8');
    const names = listed.split('\n').filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.split('\t')[0]);
    const changedAssets = join(work, 'assets');
    for (const folder of ['', '2x', '3x']) {
        await mkdir(join(changedAssets, folder), {recursive: true});
        for (const name of names) {
            await cp(join(assets, folder, name), join(changedAssets, folder, name)).catch(() => {});
        }
        for (const name of [].concat(changed))
            await promisify(execFile)(
                'convert', [join(assets, folder, name), '-negate', join(changedAssets, folder, name)]);
    }
    // The pictures' smaller forms already made are reused; only the changed one is made again.
    await cp(join(build, 'site-work/quantised'), join(work, 'site-work/quantised'), {recursive: true});
    const out = join(work, 'site-b');
    await promisify(execFile)(
        'python3',
        [
            join(ROOT, 'platform/web/make_site.py'), '--module', join(build, 'module'), '--assets', changedAssets,
            '--manifest', join(ROOT, 'assets/manifest.tsv'), '--source', join(build, 'page'), '--work',
            join(work, 'site-work'), '--out', out
        ],
        {env: {...process.env, COOKABOO_SCENES: join(build, 'scenes.txt')}});
    return out;
}


// Lays `from` into the served folder `place` in place of what is there, all but the files named in `keep`.
export async function replaceSite(place, from, keep = []) {
    for (const name of await readdir(place))
        if (!keep.includes(name)) await rm(join(place, name));
    for (const name of await readdir(from))
        if (!keep.includes(name)) await cp(join(from, name), join(place, name));
}
