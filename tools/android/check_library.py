#!/usr/bin/env python3
"""Checks a phone library built against the Android sysroot stand-in (or a real NDK), as the phone
would load it. Each fault is named:
- every symbol it leaves undefined comes from SDL2 or SDL2_mixer (declared in their headers), liblog
  (android/log.h), the C++ and compiler runtime, or libc/libm/libdl at or below the API level by the
  sysroot's symbol lists (lib/maps, "# introduced=N"); a newer one only as a weak reference, which the
  code checks for null before calling (named in the output);
- it records the NEEDED entries the NDK's link records (--needed), and no other;
- the names SDL's activity and the Java VM look up are exported (--export);
- its loadable segments are aligned for 16 KB pages.
  check_library.py LIBRARY --sysroot DIR --abi ABI --api N [--needed libA.so,...] [--export NAME,...]
  check_library.py --explain NAME... --sysroot DIR --abi ABI --api N   (why a link left NAME undefined)
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_symbols import ARCH, Sources, tool
from phone_symbols import needed as needed_by  # noqa: E402

PAGE = 16384
# What the NDK's link of the phone library records: SDL's two libraries, liblog, the shared C++ library
# (ANDROID_STL=c++_shared) and the three the clang driver adds for every Android library.
NEEDED = "libSDL2.so,libSDL2_mixer.so,liblog.so,libc++_shared.so,libm.so,libdl.so,libc.so"
EXPORTED = "JNI_OnLoad,SDL_main,privateMessage"


def undefined_faults(library, sources, api):
    faults, notes = [], []
    for line in tool("llvm-nm", "-D", "--undefined-only", library).splitlines():
        kind, name = line.split()[-2], line.split()[-1].split("@")[0]
        found = sources.origin(name)
        if found and found[1] <= api:
            continue
        if found and kind in ("w", "v"):
            notes.append(
                f"{name} ({found[0]} from API {found[1]}) is a weak reference: allowed, as the code "
                f"checks it for null before calling it"
            )
            continue
        faults.append(sources.explain(name, api))
    return faults, notes


def needed_faults(library, wanted):
    needed = needed_by(library)
    faults = [f"records no NEEDED {name}: the phone would not load it first" for name in wanted if name not in needed]
    faults += [
        f"records NEEDED {name}, which the phone's link does not record" for name in needed if name not in wanted
    ]
    return faults


def segment_faults(library):
    faults = []
    for segment in tool("llvm-readelf", "-lW", library).splitlines():
        fields = segment.split()
        if fields and fields[0] == "LOAD" and int(fields[-1], 16) < PAGE:
            faults.append(f"a loadable segment at {fields[2]} is aligned to {fields[-1]}, not to 16 KB pages")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("library", nargs="?")
    parser.add_argument("--sysroot", required=True, type=Path)
    parser.add_argument("--abi", required=True, choices=sorted(ARCH))
    parser.add_argument("--api", required=True, type=int)
    parser.add_argument("--needed", default=NEEDED)
    parser.add_argument("--export", default=EXPORTED)
    parser.add_argument("--explain", nargs="+", default=[])
    args = parser.parse_args()
    sources = Sources(args.sysroot, args.abi)
    if args.explain:
        for name in args.explain:
            print(f"phone build: {args.abi}: {sources.explain(name, args.api)}", file=sys.stderr)
        return 1
    where = f"{Path(args.library).name} ({args.abi}, API {args.api})"

    faults, notes = undefined_faults(args.library, sources, args.api)
    faults += needed_faults(args.library, list(filter(None, args.needed.split(","))))
    exported = set(tool("llvm-nm", "-D", "--defined-only", "--format=just-symbols", args.library).split())
    faults += [f"{name} is not exported" for name in filter(None, args.export.split(",")) if name not in exported]
    faults += segment_faults(args.library)

    for note in notes:
        print(f"phone build: {where}: {note}")
    for fault in faults:
        print(f"phone build: {where}: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(
        f"phone build: {where}: every undefined symbol is SDL's, liblog's, the C++ runtime's or the C "
        f"library's at API {args.api}; NEEDED {args.needed}; {args.export} exported; segments aligned "
        f"for 16 KB pages"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
