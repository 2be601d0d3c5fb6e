#!/usr/bin/env python3
"""Checks a phone library built against the Android sysroot stand-in, as the phone would load it.

Every symbol it leaves undefined must come from SDL2 or SDL2_mixer (declared in their headers),
liblog (android/log.h), the C++ and compiler runtime, or libc/libm/libdl at or below the API level
by the sysroot's symbol lists (lib/maps, "# introduced=N"); its names for Java and SDL must be
exported; and its loadable segments must be aligned for 16 KB pages. Each fault is named.
  check_library.py LIBRARY --sysroot DIR --abi ABI --api N
"""
import argparse
import re
import subprocess
import sys
from pathlib import Path

ARCH = {"arm64-v8a": "arm64", "armeabi-v7a": "arm", "x86_64": "x86_64"}
ARCH_TAGS = {"arm", "arm64", "x86", "x86_64", "riscv64"}
# Tags of symbols the NDK's stub libraries leave out: the platform's own, not an app's.
NOT_IN_NDK = {"llndk", "apex", "systemapi", "platform-only"}
PAGE = 16384
EXPORTED = ["JNI_OnLoad", "SDL_main", "privateMessage", "Java_com_cookaboo_kitchen_CookabooPlatform_gateKey",
            "Java_com_cookaboo_kitchen_CookabooPlatform_gateCancelled",
            "Java_com_cookaboo_kitchen_CookabooPlatform_holdGame",
            "Java_com_cookaboo_kitchen_CookabooPlatform_setSoundFocus",
            "Java_com_cookaboo_kitchen_CookabooPlatform_advertisementFailed"]

# The C++ runtime (libc++ and libc++abi, under either inline namespace) and the compiler's own.
CXX_RUNTIME = re.compile(
    r"^(_ZN?K?St(3__1|6__ndk1)|_ZT[ISVT]N?St|_ZTv0_n\d+_N?St|_ZTh?n?\d*_?N?St|_ZSt|_ZNK?St"
    r"|_ZT[ISV]N10__cxxabiv1|_ZTIP?K?[a-z]$|_Zn[wa]|_Zd[la]"
    r"|__cxa_|__gxx_personality_v0$|__dynamic_cast$|_Unwind_|__emutls_get_address$"
    r"|__(u?(div|mod)[dt]i3|u?divmod[dt]i4|(fix|float)(uns|un)?[sdtx][fi]\w*|mul[dt]i3|clz[sdt]i2|ctz[sdt]i2|popcount[sdt]i2)$)")
ARM_RUNTIME = re.compile(r"^__aeabi_")


def declared(paths, pattern):
    names = set()
    for path in paths:
        names.update(re.findall(pattern, path.read_text(errors="replace")))
    return names


def parse_map(text, arch):
    """The symbols of one map file an app may use on `arch`, by the API level each appeared in."""
    symbols = {}
    version_tags = []
    version_name = ""
    for raw in text.splitlines():
        line, _, comment = raw.partition("#")
        line, tags = line.strip(), comment.split()
        opened = re.match(r"^(\w+)\s*\{$", line)
        if opened:
            version_name, version_tags = opened.group(1), tags
            continue
        if line.startswith("}") or line in ("global:", "local:") or not line.endswith(";") or line == "*;":
            continue
        if version_name.endswith(("_PRIVATE", "_PLATFORM")):
            continue
        name = line[:-1].strip()
        arches = [t for t in tags if t in ARCH_TAGS] or [t for t in version_tags if t in ARCH_TAGS]
        if arches and arch not in arches:
            continue
        if NOT_IN_NDK & (set(tags) | set(version_tags)):
            continue
        introduced = 0
        for source in (version_tags, tags):  # the symbol's own tag wins over its version's
            for tag in source:
                key, _, value = tag.partition("=")
                if key in ("introduced", "introduced-" + arch):
                    introduced = int(value) if value.isdigit() else 10**6
        symbols[name] = introduced
    return symbols


def tool(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("library")
    parser.add_argument("--sysroot", required=True, type=Path)
    parser.add_argument("--abi", required=True, choices=sorted(ARCH))
    parser.add_argument("--api", required=True, type=int)
    args = parser.parse_args()
    arch, where = ARCH[args.abi], f"{Path(args.library).name} ({args.abi}, API {args.api})"

    include = args.sysroot / "usr/include"
    # SDL2's and SDL2_mixer's functions: SDL_mixer.h lies beside SDL's own headers.
    sdl = declared(sorted((args.sysroot / "sdl2/include").glob("SDL*.h")), r"SDLCALL\s+(\w+)\s*\(")
    liblog = declared([include / "android/log.h"], r"\b(__android_log_\w+)\s*\(")
    c_library = {}
    for name in ("libc", "libm", "libdl"):
        for symbol, level in parse_map((args.sysroot / f"lib/maps/{name}.map.txt").read_text(), arch).items():
            c_library.setdefault(symbol, (name, level))

    faults = []
    for line in tool("llvm-nm", "-D", "--undefined-only", "--format=just-symbols", args.library).split():
        name = line.split("@")[0]
        if name in sdl or name in liblog:
            continue
        if CXX_RUNTIME.match(name) or (arch == "arm" and ARM_RUNTIME.match(name)):
            continue
        if name in c_library:
            library, level = c_library[name]
            if level > args.api:
                faults.append(f"{name} is in {library} only from API {level}, above {args.api}")
            continue
        shown = tool("llvm-cxxfilt", name).strip()
        faults.append(f"{shown} is left undefined and comes from none of SDL2, SDL2_mixer, liblog, the C++ "
                      f"runtime or libc/libm/libdl: a source missing from the phone's list?")

    exported = set(tool("llvm-nm", "-D", "--defined-only", "--format=just-symbols", args.library).split())
    faults += [f"{name} is not exported" for name in EXPORTED if name not in exported]

    for segment in tool("llvm-readelf", "-lW", args.library).splitlines():
        fields = segment.split()
        if fields and fields[0] == "LOAD" and int(fields[-1], 16) < PAGE:
            faults.append(f"a loadable segment at {fields[2]} is aligned to {fields[-1]}, not to 16 KB pages")

    for fault in faults:
        print(f"phone build: {where}: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"phone build: {where}: every undefined symbol is SDL's, liblog's, the C++ runtime's or the C "
          f"library's at API {args.api}; the Java and SDL names are exported; segments aligned for 16 KB pages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
