#!/usr/bin/env python3
# Lays out the web game's site from the linked module and the built assets: the pictures
# made smaller (pngquant, kept only above a PSNR floor), packed in the order the game needs
# them, every file named after its content, and the page, manifest and service worker that list them.
#   make_site.py --module DIR --assets DIR --manifest FILE --source DIR --work DIR --out DIR
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# The packs of one picture set in the order they are fetched; the first holds what the splash
# draws, and the game starts once it and the module are in. A file goes in the first pack whose
# pattern it matches. The sounds are one pack that every set shares.
PACKS = [
    ("boot", r"^splash\.jpg$"),
    ("pictures", r"\.(png|jpg)$"),
]
SOUNDS = "sounds"
# The densities pictures are drawn at: 1x in the asset folder itself, the others in its Nx/.
DENSITIES = (1, 2, 3)
# Below this a quantised picture is not used: the original ships instead.
PSNR_FLOOR_DB = 40.0
PNGQUANT_QUALITY = "80-100"
ICON_SIZES = (192, 512)
# Our kitchen's cream and tomato red, as the page's loading screen uses them.
BACKGROUND = "#fff6dc"
THEME = "#e8413c"
ICON_PICTURE = "a_pot_front.png"
DIGEST_LENGTH = 12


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


def smaller_picture(source, work, tools, report=None):
    """The picture to ship: pngquant's if it is smaller and within the floor, else the original.
    Kept per content, with its PSNR beside it; `report` gets a row (name, bytes before, after, dB)."""
    with open(source, "rb") as f:
        original = f.read()
    cached = os.path.join(work, "quantised", digest(original) + ".png")
    if not os.path.exists(cached + ".psnr"):
        os.makedirs(os.path.dirname(cached), exist_ok=True)
        trial = cached + ".try"
        run = subprocess.run([tools["pngquant"], f"--quality={PNGQUANT_QUALITY}", "--speed", "1", "--strip",
                              "--skip-if-larger", "--force", "--output", trial, source], capture_output=True)
        quality = psnr(tools["compare"], source, trial) if run.returncode == 0 else None
        if quality is not None and quality >= PSNR_FLOOR_DB:
            os.replace(trial, cached)
        else:
            if os.path.exists(trial):
                os.remove(trial)
            shutil.copyfile(source, cached)
            quality = None
        with open(cached + ".psnr", "w") as f:
            f.write("original" if quality is None else f"{quality:.1f}")
    with open(cached, "rb") as f:
        shipped = f.read()
    if report is not None:
        with open(cached + ".psnr") as f:
            where = os.path.join(os.path.basename(os.path.dirname(source)), os.path.basename(source))
            report.append((where, len(original), len(shipped), f.read()))
    return shipped


def build_packs(kinds, names, folder, prefix, work, tools, report):
    """Packs of the named files of one folder, by the kinds' patterns; paths in the packs start with `prefix`."""
    packs = [{"name": name, "pattern": re.compile(pattern), "files": [], "bytes": bytearray()} for name, pattern in kinds]
    for name in names:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            fail(f"the asset {name} is missing from {folder}")
        if name.endswith(".png"):
            data = smaller_picture(path, work, tools, report)
        else:
            with open(path, "rb") as f:
                data = f.read()
        pack = next(p for p in packs if p["pattern"].search(name))
        pack["files"].append([prefix + name, len(pack["bytes"]), len(data)])
        pack["bytes"] += data
    return [p for p in packs if p["files"]]


def make_icon(size, assets, work, tools):
    out = os.path.join(work, f"icon-{size}.png")
    inner = int(size * 0.8)
    subprocess.run([tools["convert"], "-size", f"{size}x{size}", f"xc:{BACKGROUND}",
                    "(", os.path.join(assets, ICON_PICTURE), "-resize", f"{inner}x{inner}", ")",
                    "-gravity", "center", "-composite", "-strip", out], check=True)
    return smaller_picture(out, work, tools)


def main():
    parser = argparse.ArgumentParser()
    for option in ("module", "assets", "manifest", "source", "work", "out"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    tools = {}
    for tool, names in (("pngquant", ["pngquant"]), ("compare", ["compare-im6.q16", "compare-im6", "compare"]),
                        ("convert", ["convert-im6.q16", "convert-im6", "convert"])):
        tools[tool] = next((shutil.which(n) for n in names if shutil.which(n)), None)
        if not tools[tool]:
            fail(f"{names[0]} is missing: tools/setup installs it")
    os.makedirs(args.work, exist_ok=True)

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    shipped = []  # every file of the site except the page, the manifest and the service worker

    def ship(name, data):
        hashed = hashed_name(name, data)
        with open(os.path.join(args.out, hashed), "wb") as f:
            f.write(data)
        shipped.append(hashed)
        return hashed

    def read(path):
        with open(path, "rb") as f:
            return f.read()

    module_js = ship("cookaboo.js", read(os.path.join(args.module, "cookaboo.js")))
    module_wasm_bytes = read(os.path.join(args.module, "cookaboo.wasm"))
    module_wasm = ship("cookaboo.wasm", module_wasm_bytes)
    report = []

    def shipped_packs(packs, suffix):
        out = []
        for pack in packs:
            data = bytes(pack["bytes"])
            out.append({"name": pack["name"] + suffix, "url": ship(pack["name"] + suffix + ".pack", data),
                        "size": len(data), "files": pack["files"]})
        return out

    names = manifest_files(args.manifest)
    sounds = shipped_packs(build_packs([(SOUNDS, r"")], [n for n in names if n.endswith(".mp3")], args.assets, "",
                                       args.work, tools, report), "")
    sets = {}
    for density in DENSITIES:
        folder = args.assets if density == 1 else os.path.join(args.assets, f"{density}x")
        prefix = "" if density == 1 else f"{density}x/"
        pictures = [n for n in names if not n.endswith(".mp3")]
        sets[str(density)] = shipped_packs(build_packs(PACKS, pictures, folder, prefix, args.work, tools, report),
                                           f"-{density}x") + sounds
    icons = [{"src": ship(f"icon-{size}.png", make_icon(size, args.assets, args.work, tools)),
              "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"} for size in ICON_SIZES]

    # What each picture became, for review: bytes before and after, and its PSNR against the original.
    with open(os.path.join(args.work, "pictures.tsv"), "w") as f:
        f.write("# picture\tbytes\tshipped bytes\tPSNR dB (or original)\n")
        f.writelines("\t".join(map(str, row)) + "\n" for row in report)

    # The worker keeps the module, the page's own files and the packs of the set each page uses.
    offline = ["./", "manifest.webmanifest", module_js, module_wasm] + [icon["src"] for icon in icons]
    version = digest(json.dumps([shipped, read(os.path.join(args.source, "index.html")).decode(),
                                 read(os.path.join(args.source, "sw.js")).decode()]).encode())
    site = {"js": module_js, "wasm": module_wasm, "wasmSize": len(module_wasm_bytes), "sets": sets,
            "version": version}
    web_manifest = {
        "name": "Cookaboo", "short_name": "Cookaboo", "start_url": "./", "scope": "./",
        "display": "fullscreen", "orientation": "landscape",
        "background_color": BACKGROUND, "theme_color": THEME, "icons": icons,
    }
    with open(os.path.join(args.out, "manifest.webmanifest"), "w") as f:
        json.dump(web_manifest, f, indent=2)

    preloads = "\n  ".join(
        [f'<link rel="preload" href="{module_wasm}" as="fetch" type="application/wasm" crossorigin>',
         f'<link rel="preload" href="{module_js}" as="script">'])
    page = read(os.path.join(args.source, "index.html")).decode()
    for key, value in (("<!--PRELOADS-->", preloads), ("/*SITE*/null", json.dumps(site)),
                       ("{{ICON}}", icons[0]["src"]), ("{{JS}}", module_js), ("{{THEME}}", THEME), ("{{BACKGROUND}}", BACKGROUND)):
        if key not in page:
            fail(f"index.html has no {key}")
        page = page.replace(key, value)
    with open(os.path.join(args.out, "index.html"), "w") as f:
        f.write(page)

    # The worker's version changes with any file of the site, so an update installs a new cache.
    worker = read(os.path.join(args.source, "sw.js")).decode()
    worker = worker.replace("/*VERSION*/''", json.dumps(version)).replace("/*FILES*/[]", json.dumps(offline))
    with open(os.path.join(args.out, "sw.js"), "w") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
