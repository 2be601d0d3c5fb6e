#!/usr/bin/env python3
"""Fails when a file of a layer includes a header of a layer above its own.

The layers, lowest first: engine, toolkit, scenes, app, then the hosts in platform/. Each names its
headers from the repository's root ("engine/Node.hpp"); a file may include its own layer's and
those below. Prints every include that runs back up, with its file and line.
  check_includes.py REPOSITORY
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "toolkit", "scenes", "app", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    root = Path(sys.argv[1])
    faults = []
    for rank, layer in enumerate(LAYERS):
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".cpp", ".hpp", ".h"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1).split("/")[0]
                if target in LAYERS[: rank + 1]:
                    continue
                where = f"{path.relative_to(root)}:{number}"
                if target in LAYERS:
                    faults.append(f"{where} includes {match.group(1)}, of {target}, a layer above {layer}")
                elif "/" in match.group(1):
                    faults.append(f"{where} includes {match.group(1)}, which is in no layer below {layer}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"no file includes a header of a layer above its own ({' < '.join(LAYERS)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
