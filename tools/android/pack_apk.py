#!/usr/bin/env python3
"""Packs and checks an APK of what this machine can make of the app: the manifest as the Gradle plugin
merges it (package, versions, uses-sdk from android/app/build.gradle; tools: markup applied), the
resources with the launcher icons, the assets as Gradle stages them, and each ABI's libraries stored
uncompressed at 16 KB offsets; signed with a key made for this build alone. It has no classes.dex:
Debian has no dexer and no android.jar. aapt 10 knows the attributes of API 29: a newer one is named
line by line and dropped from the copy packed. Read back: apksigner verify and aapt dump badging.
  pack_apk.py --root REPO --libraries DIR --classes DIR --assets DIR --icons DIR --work DIR --out APK
"""
import argparse
import re
import shutil
import subprocess
import sys
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gradle_app  # noqa: E402

FRAMEWORK = Path("/usr/share/android-framework-res/framework-res.apk")
PAGE = 16384
# A children's game holds these and no other (docs/android.md).
PERMISSIONS = ["android.permission.INTERNET", "android.permission.ACCESS_NETWORK_STATE"]


def run(*args, **kw):
    done = subprocess.run([str(a) for a in args], capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise SystemExit(f"{done.stdout}{done.stderr}phone build: apk: {Path(str(args[0])).name} failed")
    return done.stdout


def known_attributes():
    dump = run("aapt", "dump", "resources", FRAMEWORK)
    return set(re.findall(r"spec resource 0x\w+ android:attr/(\w+):", dump))


def drop_newer(text, known, shown):
    """The text without android: attributes aapt 10 does not know, each named with its line."""
    for match in re.finditer(r"\bandroid:(\w+)\s*=", text):
        if match.group(1) not in known:
            line = text.count("\n", 0, match.start()) + 1
            print(
                f"phone build: apk: {shown}:{line}: android:{match.group(1)} is newer than API 29 "
                f"(aapt 10's framework-res): dropped from the copy packed"
            )
    return re.sub(r"\s+android:(\w+)\s*=\s*\"[^\"]*\"", lambda m: m.group(0) if m.group(1) in known else "", text)


def merged_manifest(text, gradle):
    """As the plugin merges the app's own manifest: tools: markup applied, Gradle's values put in."""
    if "<uses-sdk" in text:
        raise SystemExit(
            "phone build: apk: the manifest has its own <uses-sdk>: Gradle's minSdk and targetSdk go there"
        )
    text = re.sub(r"[ \t]*<[^<>]*tools:node=\"remove\"[^<>]*/>[ \t]*\n?", "", text)
    text = re.sub(r"[ \t]*<([\w-]+)\b[^<>]*tools:node=\"remove\"[^<>]*>.*?</\1>[ \t]*\n?", "", text, flags=re.S)
    text = re.sub(r"\s+tools:\w+=\"[^\"]*\"|\s+xmlns:tools=\"[^\"]*\"", "", text)
    values = {
        k: gradle_app.READERS[k](gradle) for k in ("applicationId", "versionCode", "versionName", "minSdk", "targetSdk")
    }
    text = re.sub(
        r"<manifest\b",
        f'<manifest package="{values["applicationId"]}" android:versionCode='
        f'"{values["versionCode"]}" android:versionName="{values["versionName"]}"',
        text,
        count=1,
    )
    opened = re.search(r"<manifest\b[^>]*>", text)
    uses_sdk = (
        f'\n    <uses-sdk android:minSdkVersion="{values["minSdk"]}" '
        f'android:targetSdkVersion="{values["targetSdk"]}" />'
    )
    return text[: opened.end()] + uses_sdk + text[opened.end() :], values


def stage_resources(sources, staged, known, root):
    for source in sources:
        for path in sorted(source.rglob("*")):
            if path.is_dir():
                continue
            target = staged / path.relative_to(source)
            target.parent.mkdir(parents=True, exist_ok=True)
            if path.suffix == ".xml":
                shown = path.relative_to(root) if path.is_relative_to(root) else path
                target.write_text(drop_newer(path.read_text(), known, shown))
            else:
                shutil.copyfile(path, target)


def asset_patterns(gradle):
    """The include patterns of the assets Gradle stages (its stageAssets task)."""
    block = re.search(r"stageAssets.*?\bfrom\s*\(\s*builtAssets\s*\)\s*\{(.*?)\}", gradle, re.S)
    return re.findall(r"['\"]([^'\"]+)['\"]", re.search(r"include\s+([^\n]*)", block.group(1)).group(1))


def stage_assets(built, patterns, staged):
    rules = [re.compile("^" + re.escape(p).replace(r"\*", "[^/]*") + "$") for p in patterns]
    count = 0
    for path in sorted(built.rglob("*")):
        relative = path.relative_to(built).as_posix()
        if path.is_file() and any(r.match(relative) for r in rules):
            (staged / relative).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, staged / relative)
            count += 1
    return count


def launcher_activity(manifest, package):
    for activity in re.finditer(r"<activity\b(.*?)</activity>", manifest, re.S):
        if "android.intent.category.LAUNCHER" in activity.group(1):
            name = re.search(r"android:name=\"([^\"]+)\"", activity.group(1)).group(1)
            return package + name if name.startswith(".") else name
    return None


def zip_faults(apk, abis, libraries):
    faults = []
    with zipfile.ZipFile(apk) as z:
        entries = {i.filename: i for i in z.infolist()}
        if "classes.dex" in entries:
            faults.append("holds a classes.dex, which nothing here makes")
        for abi in abis:
            for library in sorted((libraries / abi).glob("*.so")):
                info = entries.get(f"lib/{abi}/{library.name}")
                if not info:
                    faults.append(f"has no lib/{abi}/{library.name}")
                    continue
                with open(apk, "rb") as f:
                    f.seek(info.header_offset + 28)
                    extra = int.from_bytes(f.read(2), "little")
                offset = info.header_offset + 30 + len(info.filename.encode()) + extra
                if info.compress_type != zipfile.ZIP_STORED:
                    faults.append(f"lib/{abi}/{library.name} is compressed, not stored")
                elif offset % PAGE:
                    faults.append(f"lib/{abi}/{library.name} starts at {offset}, not at a 16 KB offset")
    return faults, entries


def badging_faults(badging, values, abis, activity, entries):
    faults = []
    want = [
        (
            f"package: name='{values['applicationId']}' versionCode='{values['versionCode']}' "
            f"versionName='{values['versionName']}'",
            "the package and its versions",
        ),
        (f"sdkVersion:'{values['minSdk']}'", "minSdk"),
        (f"targetSdkVersion:'{values['targetSdk']}'", "the target level"),
        (f"launchable-activity: name='{activity}'", "the launchable activity"),
        ("native-code: " + " ".join(f"'{a}'" for a in abis), "native code for exactly the ABIs of abiFilters"),
    ]
    for text, what in want:
        if not any(line.startswith(text) for line in badging.splitlines()):
            faults.append(f"aapt dump badging does not read back {what} ({text})")
    permissions = re.findall(r"^uses-permission: name='([^']+)'", badging, re.M)
    if sorted(permissions) != sorted(PERMISSIONS):
        faults.append(f"holds the permissions {', '.join(permissions)}: exactly {', '.join(PERMISSIONS)} are allowed")
    icon = re.search(r"^application: .*icon='([^']+)'", badging, re.M)
    if not icon or icon.group(1) not in entries:
        faults.append("aapt dump badging reads no launcher icon that the package holds")
    return faults


def main():
    parser = argparse.ArgumentParser()
    for name in ("root", "libraries", "classes", "assets", "icons", "work", "out"):
        parser.add_argument(f"--{name}", required=True, type=Path)
    args = parser.parse_args()
    app = args.root / "android/app"
    gradle = (app / "build.gradle").read_text()
    abis = gradle_app.abi_filters(gradle)
    known = known_attributes()
    shutil.rmtree(args.work, ignore_errors=True)
    (args.work / "raw/lib").mkdir(parents=True)

    manifest_path = app / "src/main/AndroidManifest.xml"
    own = drop_newer(manifest_path.read_text(), known, manifest_path.relative_to(args.root))
    manifest, values = merged_manifest(own, gradle)
    (args.work / "AndroidManifest.xml").write_text(manifest)
    stage_resources([app / "src/main/res", args.icons], args.work / "res", known, args.root)
    count = stage_assets(args.assets, asset_patterns(gradle), args.work / "assets")
    for abi in abis:
        shutil.copytree(args.libraries / abi, args.work / "raw/lib" / abi)

    unsigned, aligned = args.work / "unsigned.apk", args.work / "aligned.apk"
    run(
        "aapt",
        "package",
        "-f",
        "-M",
        args.work / "AndroidManifest.xml",
        "-S",
        args.work / "res",
        "-A",
        args.work / "assets",
        "-I",
        FRAMEWORK,
        "-0",
        "so",
        "-F",
        unsigned,
        args.work / "raw",
    )
    # zipalign 10 has no 16 KB page option (-P): every stored entry is put at a 16 KB offset.
    run("zipalign", "-f", PAGE, unsigned, aligned)
    keystore = args.work / "throwaway.p12"
    run(
        "keytool",
        "-genkeypair",
        "-keystore",
        keystore,
        "-storetype",
        "PKCS12",
        "-storepass",
        "throwaway",
        "-alias",
        "throwaway",
        "-keyalg",
        "RSA",
        "-keysize",
        "2048",
        "-validity",
        "1",
        "-dname",
        "CN=throwaway",
    )
    run(
        "apksigner",
        "sign",
        "--ks",
        keystore,
        "--ks-pass",
        "pass:throwaway",
        "--min-sdk-version",
        values["minSdk"],
        "--out",
        args.out,
        aligned,
    )
    run("apksigner", "verify", "--min-sdk-version", values["minSdk"], args.out)
    run("zipalign", "-c", PAGE, args.out)

    faults, entries = zip_faults(args.out, abis, args.libraries)
    activity = launcher_activity(manifest, values["applicationId"])
    if not activity or not (args.classes / (activity.replace(".", "/") + ".class")).exists():
        faults.append(f"the manifest's launcher activity {activity} is not a class of the compiled Java")
    faults += badging_faults(run("aapt", "dump", "badging", args.out), values, abis, activity, entries)
    for fault in faults:
        print(f"phone build: apk: {args.out.name} {fault}", file=sys.stderr)
    if faults:
        return 1
    print(
        f"phone build: apk: {args.out} packed and signed (apksigner verify passes): {values['applicationId']} "
        f"{values['versionName']} ({values['versionCode']}), API {values['minSdk']} to {values['targetSdk']}, "
        f"{activity}, the permissions {' and '.join(PERMISSIONS)} alone, {count} assets, the libraries of "
        f"{', '.join(abis)} stored at 16 KB offsets; no classes.dex (no dexer here)"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
