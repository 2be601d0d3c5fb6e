#!/usr/bin/env python3
"""Makes the stub shared libraries a phone library links against, as the NDK's are made: each holds
only names (llvm-ifs), under the soname the phone loads.
- libc.so, libm.so, libdl.so: what the sysroot's symbol lists give the ABI at or below the API level;
- liblog.so: the functions of android/log.h;
- libSDL2.so, libSDL2_mixer.so: the functions SDL 2.26.5's and SDL_mixer 2.6.2's headers declare.
The C++ runtime's stub (libc++_shared.so) is made at link time by link_with_runtime.py.
  stubs.py OUT_DIR --sysroot DIR --abi ABI --api N [--only libSDL2,libSDL2_mixer]
"""
import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_symbols import TRIPLE, Sources, tool  # noqa: E402


# What SDL's own builds record, among the app's libraries: SDL2's HID code is C++, SDL_mixer is on SDL2.
NEEDS = {"libSDL2": ["libc++_shared.so"], "libSDL2_mixer": ["libSDL2.so"]}


def write_stub(path, abi, symbols, needs=()):
    """A stub `path` of {name: is data} for `abi`, named by its file name, recording NEEDED `needs`."""
    rows = "\n".join(
        f"  - {{ Name: '{name}', Type: {'Object, Size: 8' if data else 'Func'} }}"
        for name, data in sorted(symbols.items())
    )
    text = (
        f"--- !ifs-v1\nIfsVersion: 3.0\nSoName: {path.name}\nTarget: {TRIPLE[abi]}\n"
        f"NeededLibs: [{', '.join(needs)}]\nSymbols:\n{rows or '  []'}\n...\n"
    )
    ifs = path.with_suffix(".ifs")
    ifs.write_text(text.replace("Symbols:\n  []", "Symbols: []"))
    tool("llvm-ifs-14", f"--output-elf={path}", str(ifs))
    if abi == "armeabi-v7a":
        # llvm-ifs 14 leaves a 32-bit ARM stub's machine unset: ARM, EABI version 5, as the compiler's objects.
        elf = bytearray(path.read_bytes())
        elf[18:20] = (40).to_bytes(2, "little")
        elf[36:40] = (0x05000000).to_bytes(4, "little")
        path.write_bytes(bytes(elf))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out", type=Path)
    parser.add_argument("--sysroot", required=True)
    parser.add_argument("--abi", required=True, choices=sorted(TRIPLE))
    parser.add_argument("--api", required=True, type=int)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    sources = Sources(args.sysroot, args.abi)
    libraries = {
        "libSDL2": {n: False for n in sources.sdl},
        "libSDL2_mixer": {n: False for n in sources.sdl_mixer},
        "liblog": {n: False for n in sources.liblog},
    }
    for name in ("libc", "libm", "libdl"):
        libraries[name] = {
            symbol: data
            for symbol, (lib, level, data) in sources.c_library.items()
            if lib == name and level <= args.api
        }
    only = set(filter(None, args.only.split(",")))
    args.out.mkdir(parents=True, exist_ok=True)
    for name, symbols in libraries.items():
        if not only or name in only:
            write_stub(args.out / f"{name}.so", args.abi, symbols, NEEDS.get(name, ()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
