#!/usr/bin/env python3
"""Gathers the libraries the app packs for one ABI: the phone library and, one by one, every library
it needs that is not the phone's own (phone_symbols.SYSTEM_LIBRARIES), found in the build's folders.
A needed library the build does not make is named.
  gather_libraries.py LIBRARY OUT_DIR --search DIR...
"""
import argparse
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_symbols import SYSTEM_LIBRARIES, needed  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("library", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--search", nargs="+", type=Path, default=[])
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    waiting, faults = [args.library], []
    while waiting:
        library = waiting.pop()
        shutil.copyfile(library, args.out / library.name)
        for name in needed(library):
            if name in SYSTEM_LIBRARIES or (args.out / name).exists():
                continue
            found = [d / name for d in args.search if (d / name).is_file()]
            if found:
                waiting.append(found[0])
            else:
                faults.append(f"{library.name} needs {name}, which the build does not make")
    for fault in faults:
        print(f"phone build: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
