#!/usr/bin/env python3
# Lays out the web game's site from the linked module and the built assets: the pictures
# made smaller (pngquant, kept only above a PSNR floor), packed in the order the game needs
# them, every file named after its content, and the page, manifest and service worker that list them.
#   make_site.py --module DIR --assets DIR --manifest FILE --source DIR --work DIR --out DIR
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# The packs of one picture set, by the scene that first needs them, in the order a child meets them:
# the splash, the title, the selection, what every kitchen shares, then each recipe's stages. Each row:
# the pack, the rank it is fetched at (packs of one rank together, each rank once the one before is in),
# the scenes that need it, and its files (a file goes in the first pack whose pattern it matches).
# The stages, from the app's scene table (the build writes it, a class name a line, to COOKABOO_SCENES).
STAGES = tuple(n for n in open(os.environ["COOKABOO_SCENES"]).read().split() if n.startswith("Play"))
PICTURE_PACKS = [
    ("boot", 0, ("splashScene",), r"^splash\.jpg$"),
    # Home, its quit dialog, its other games and its music switch.
    ("home", 1, ("Home",), r"^(h_|e_|sh_|sound_)"),
    ("selection", 2, ("Selection",), r"^s_"),
    # The stove, pot and buttons of every kitchen, the hint hand's frames, and what two recipes share.
    (
        "kitchen",
        3,
        STAGES,
        r"^(a_|n_\d+\.|next\.|success\.|s2_fire|r2S1_chickenPlate_empty\.|r3S1_bottle\.|r3S3_plate\.|r3S2_(salt|soyaSauce))",
    ),
    ("play", 4, ("Play", "Play1"), r"^(r1S1_|noodle\.)"),
    ("play1", 5, ("Play1",), r"^r1S2_(garlic|redChilli|tomato)"),
    ("play2", 6, ("Play2",), r"^(r1S2_garnish|r1[Ss]3_)"),
    ("play3", 7, ("Play3", "Play4"), r"^(r2S1_|chicken\.|cornflour|salt_spread\.)"),
    ("play4", 8, ("Play4",), r"^(r2S2_|bottle_)"),
    ("play5", 9, ("Play5",), r"^r2S3_"),
    ("play6", 10, ("Play6", "Play7"), r"^r3S1"),
    ("play7", 11, ("Play7",), r"^r3S2_"),
    ("play8", 12, ("Play8",), r"^r3S3_"),
]
# Pictures every set ships from the 1x folder: the splash, drawn before anything else, decodes in a
# quarter of the time at 1x, and the game draws a 1x picture where a denser set leaves one out.
AT_1X_ONLY = r"^splash\.jpg$"
# The sounds are packs that every set shares: Home's music and buttons with the title, the kitchens' after.
SOUND_PACKS = [
    ("sounds-home", 1, ("Home", "Selection") + STAGES, r"^(bg_music|click|m_click|Click_6)\.mp3$"),
    ("sounds", 3, STAGES, r"\.mp3$"),
]
# The densities pictures are drawn at: 1x in the asset folder itself, the others in its Nx/.
DENSITIES = (1, 2, 3)
# A picture ships with the fewest colours (no dithering, which flat drawn colours do not need and
# which costs bytes) that keep it at or above the floor; the original ships where none does. Without
# dithering a gradient shows bands near 40 dB; at 44 none is seen on the contact sheet.
PSNR_FLOOR_DB = 44.0
PALETTES = (64, 128, 256)
QUANTISER = "pngquant {colours} --nofs --speed 1 --strip"
# The icons: (name, size, how much of it the pot fills, purpose). A maskable icon may be cut to a
# circle of 80 % of its width: the pot's corners stay inside it.
ICONS = [
    ("icon-192", 192, 0.8, "any"),
    ("icon-512", 512, 0.8, "any"),
    ("icon-maskable-512", 512, 0.56, "maskable"),
]
# Our kitchen's cream and tomato red, as the page's loading screen uses them.
BACKGROUND = "#fff6dc"
THEME = "#e8413c"
ICON_PICTURE = "a_pot_front.png"
DIGEST_LENGTH = 12
# Names the page and its worker share: the file in a cache listing the picture sets it keeps whole,
# and the Server-Timing entry on a page the worker serves from its cache with no network.
KEPT_MARK = "kept-sets.json"
OFFLINE_MARK = "cookaboo-offline"


def fail(message):
    print(f"make_site: {message}", file=sys.stderr)
    sys.exit(1)


def digest(data):
    return hashlib.sha256(data).hexdigest()[:DIGEST_LENGTH]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def manifest_files(path):
    """The asset names of manifest.tsv, in its order: only these ship (no work files of the asset build)."""
    with open(path) as f:
        return [line.split("\t")[0] for line in f if line.strip() and not line.startswith("#")]


def psnr(compare, original, candidate):
    run = subprocess.run([compare, "-metric", "PSNR", original, candidate, "null:"], capture_output=True, text=True)
    value = (run.stderr or run.stdout).strip().split()[0]
    return float("inf") if value == "inf" else float(value)


def quantise(source, cached, tools):
    """Writes the smallest palette of `source` within the floor to `cached`, and its PSNR beside it."""
    os.makedirs(os.path.dirname(cached), exist_ok=True)
    trial = cached + ".try"
    quality = None
    for colours in PALETTES:
        command = QUANTISER.format(colours=colours).split()
        command[0] = tools["pngquant"]
        run = subprocess.run(command + ["--skip-if-larger", "--force", "--output", trial, source], capture_output=True)
        if run.returncode != 0:
            continue
        quality = psnr(tools["compare"], source, trial)
        if quality >= PSNR_FLOOR_DB:
            os.replace(trial, cached)
            break
        quality = None
    if quality is None:
        if os.path.exists(trial):
            os.remove(trial)
        shutil.copyfile(source, cached)
    with open(cached + ".psnr", "w") as f:
        f.write("original" if quality is None else f"{quality:.1f}")


def cached_picture(source, work):
    """Where the shipped form of `source` is kept: named by its content and the way it is made smaller."""
    with open(source, "rb") as f:
        original = f.read()
    recipe = f"{QUANTISER} {PALETTES} {PSNR_FLOOR_DB}".encode()
    return original, os.path.join(work, "quantised", digest(original + recipe) + ".png")


def quantise_all(sources, work, tools):
    """Makes every picture's shipped form not made yet, one per processor at a time."""
    todo = {}
    for source in sources:
        _, cached = cached_picture(source, work)
        if not os.path.exists(cached + ".psnr"):
            todo[cached] = source
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        for done in [pool.submit(quantise, source, cached, tools) for cached, source in todo.items()]:
            done.result()


def smaller_picture(source, work, tools, report=None):
    """The picture to ship (see quantise); `report` gets a row (name, bytes before, after, dB)."""
    original, cached = cached_picture(source, work)
    if not os.path.exists(cached + ".psnr"):
        quantise(source, cached, tools)
    with open(cached, "rb") as f:
        shipped = f.read()
    if report is not None:
        with open(cached + ".psnr") as f:
            where = os.path.join(os.path.basename(os.path.dirname(source)), os.path.basename(source))
            report.append((where, len(original), len(shipped), f.read()))
    return shipped


def build_packs(kinds, files, work, tools, report):
    """Packs of the files, by the kinds' patterns; `files` are (asset name, its folder, its path in the pack)."""
    packs = [
        {
            "name": name,
            "rank": rank,
            "scenes": scenes,
            "pattern": re.compile(pattern),
            "files": [],
            "bytes": bytearray(),
        }
        for name, rank, scenes, pattern in kinds
    ]
    for name, folder, packed in files:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            fail(f"the asset {name} is missing from {folder}")
        if name.endswith(".png"):
            data = smaller_picture(path, work, tools, report)
        else:
            with open(path, "rb") as f:
                data = f.read()
        pack = next((p for p in packs if p["pattern"].search(name)), None)
        if pack is None:
            fail(f"no pack takes the asset {name}")
        pack["files"].append([packed, len(pack["bytes"]), len(data)])
        pack["bytes"] += data
    return [p for p in packs if p["files"]]


def make_icon(name, size, share, assets, work, tools):
    out = os.path.join(work, f"{name}.png")
    inner = int(size * share)
    subprocess.run(
        [
            tools["convert"],
            "-size",
            f"{size}x{size}",
            f"xc:{BACKGROUND}",
            "(",
            os.path.join(assets, ICON_PICTURE),
            "-resize",
            f"{inner}x{inner}",
            ")",
            "-gravity",
            "center",
            "-composite",
            "-strip",
            out,
        ],
        check=True,
    )
    return smaller_picture(out, work, tools)


def find_tools():
    """The image tools, by the names Debian gives them."""
    tools = {}
    for tool, names in (
        ("pngquant", ["pngquant"]),
        ("compare", ["compare-im6.q16", "compare-im6", "compare"]),
        ("convert", ["convert-im6.q16", "convert-im6", "convert"]),
    ):
        tools[tool] = next((shutil.which(n) for n in names if shutil.which(n)), None)
        if not tools[tool]:
            fail(f"{names[0]} is missing: tools/setup installs it")
    return tools


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Site:
    """The site's folder: every file but the page, the manifest and the worker goes in by its hashed name."""

    def __init__(self, out):
        self.out = out
        self.shipped = []
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)

    def ship(self, name, data):
        hashed = hashed_name(name, data)
        with open(os.path.join(self.out, hashed), "wb") as f:
            f.write(data)
        if hashed not in self.shipped:
            self.shipped.append(hashed)
        return hashed

    def write(self, name, text):
        with open(os.path.join(self.out, name), "w") as f:
            f.write(text)

    def shipped_packs(self, packs):
        # Named by content alone: a pack two sets share (the 1x splash) is one file, fetched and kept once.
        return [
            {
                "name": pack["name"],
                "url": self.ship(pack["name"] + ".pack", bytes(pack["bytes"])),
                "size": len(pack["bytes"]),
                "rank": pack["rank"],
                "scenes": list(pack["scenes"]),
                "files": pack["files"],
            }
            for pack in packs
        ]


def ship_sets(site, args, tools, report):
    """Every picture set's packs with the sounds' packs, by density, in the order they are fetched."""
    names = manifest_files(args.manifest)
    pictures = [n for n in names if not n.endswith(".mp3")]
    folders = {
        density: args.assets if density == 1 else os.path.join(args.assets, f"{density}x") for density in DENSITIES
    }
    quantise_all(
        [
            os.path.join(folders[d], n)
            for d in DENSITIES
            for n in pictures
            if n.endswith(".png") and not (d > 1 and re.search(AT_1X_ONLY, n))
        ],
        args.work,
        tools,
    )
    sounds = site.shipped_packs(
        build_packs(SOUND_PACKS, [(n, args.assets, n) for n in names if n.endswith(".mp3")], args.work, tools, report)
    )
    sets = {}
    for density in DENSITIES:
        prefix = "" if density == 1 else f"{density}x/"
        files = [
            (n, folders[1], n) if re.search(AT_1X_ONLY, n) else (n, folders[density], prefix + n) for n in pictures
        ]
        packs = site.shipped_packs(build_packs(PICTURE_PACKS, files, args.work, tools, report)) + sounds
        sets[str(density)] = sorted(packs, key=lambda p: p["rank"])
    return sets


def write_report(work, report):
    """What each picture became, for review: bytes before and after, and its PSNR against the original."""
    with open(os.path.join(work, "pictures.tsv"), "w") as f:
        f.write("# picture\tbytes\tshipped bytes\tPSNR dB (or original)\n")
        f.writelines("\t".join(map(str, row)) + "\n" for row in report)


def write_web_manifest(site, icons):
    web_manifest = {
        "id": "./",
        "name": "Cookaboo",
        "short_name": "Cookaboo",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": BACKGROUND,
        "theme_color": THEME,
        "icons": icons,
    }
    with open(os.path.join(site.out, "manifest.webmanifest"), "w") as f:
        json.dump(web_manifest, f, indent=2)


def filled(template, name, pairs, encode=lambda value: value):
    """The template with each key replaced by its value; a key it lacks is a fault of the source."""
    for key, value in pairs:
        if key not in template:
            fail(f"{name} has no {key}")
        template = template.replace(key, encode(value))
    return template


def write_page(site, source, table, icons):
    preloads = "\n  ".join(
        [
            f'<link rel="preload" href="{table["wasm"]}" as="fetch" type="application/wasm" crossorigin>',
            f'<link rel="preload" href="{table["js"]}" as="script">',
        ]
    )
    page = read(os.path.join(source, "index.html")).decode()
    site.write(
        "index.html",
        filled(
            page,
            "index.html",
            (
                ("<!--PRELOADS-->", preloads),
                ("/*SITE*/null", json.dumps(table)),
                ("{{ICON}}", icons[0]["src"]),
                ("{{JS}}", table["js"]),
                ("{{THEME}}", THEME),
                ("{{BACKGROUND}}", BACKGROUND),
            ),
        ),
    )


def write_worker(site, source, version, offline, worker_sets):
    # The worker checks the files not named after their content against these digests.
    digests = {
        served: hashlib.sha256(read(os.path.join(site.out, name))).hexdigest()
        for served, name in (("./", "index.html"), ("manifest.webmanifest", "manifest.webmanifest"))
    }
    worker = read(os.path.join(source, "sw.js")).decode()
    site.write(
        "sw.js",
        filled(
            worker,
            "sw.js",
            (
                ("/*VERSION*/''", version),
                ("/*FILES*/[]", offline),
                ("/*SETS*/{}", worker_sets),
                ("/*DIGESTS*/{}", digests),
                ("/*KEPT*/''", KEPT_MARK),
                ("/*OFFLINE*/''", OFFLINE_MARK),
            ),
            json.dumps,
        ),
    )


def main():
    parser = argparse.ArgumentParser()
    for option in ("module", "assets", "manifest", "source", "work", "out"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    tools = find_tools()
    os.makedirs(args.work, exist_ok=True)
    site = Site(args.out)

    module_js = site.ship("cookaboo.js", read(os.path.join(args.module, "cookaboo.js")))
    module_wasm_bytes = read(os.path.join(args.module, "cookaboo.wasm"))
    module_wasm = site.ship("cookaboo.wasm", module_wasm_bytes)
    report = []
    sets = ship_sets(site, args, tools, report)
    icons = [
        {
            "src": site.ship(f"{name}.png", make_icon(name, size, share, args.assets, args.work, tools)),
            "sizes": f"{size}x{size}",
            "type": "image/png",
            "purpose": purpose,
        }
        for name, size, share, purpose in ICONS
    ]
    write_report(args.work, report)

    # The worker keeps the module, the page's own files and the packs of the set each page uses.
    offline = ["./", "manifest.webmanifest", module_js, module_wasm] + [icon["src"] for icon in icons]
    worker_sets = {density: sorted({p["url"] for p in packs}) for density, packs in sets.items()}
    # The worker's version changes with any file of the site, so an update installs a new cache.
    version = digest(
        json.dumps(
            [
                site.shipped,
                read(os.path.join(args.source, "index.html")).decode(),
                read(os.path.join(args.source, "sw.js")).decode(),
            ]
        ).encode()
    )
    table = {
        "js": module_js,
        "wasm": module_wasm,
        "wasmSize": len(module_wasm_bytes),
        "sets": sets,
        "version": version,
        "keptMark": KEPT_MARK,
        "offlineMark": OFFLINE_MARK,
    }
    write_web_manifest(site, icons)
    write_page(site, args.source, table, icons)
    write_worker(site, args.source, version, offline, worker_sets)


if __name__ == "__main__":
    main()
