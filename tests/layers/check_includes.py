#!/usr/bin/env python3
"""Fails when a file of a layer includes a header of a layer above its own.

The layers, lowest first: engine, toolkit, scenes, app, then the hosts in platform/. Each names its
headers from the repository's root ("engine/Node.hpp"); a file may include its own layer's and
those below. Inside platform/ the shared pieces stand below the hosts and the hosts below the entry
points (the files in platform/ itself and the phone's entry): a shared piece includes only shared
pieces, a host only the shared pieces and its own folder, never another host's. Prints every
include that runs back up or across, with its file and line.
  check_includes.py REPOSITORY
"""
import re
import sys
from pathlib import Path

LAYERS = ["engine", "toolkit", "scenes", "app", "platform"]
# platform/'s folders by what they are; a file in platform/ itself is an entry point.
SHARED = ["core", "gate", "gl", "record", "sdl"]
HOSTS = ["headless", "window", "web", "desktop", "android"]
ENTRIES = ["phone"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def piece(parts):
    """What a path inside platform/ belongs to: a shared piece, a host or an entry point (None: unknown)."""
    if len(parts) == 1 or parts[0] in ENTRIES:
        return "entry", parts[0]
    if parts[0] in SHARED:
        return "shared", parts[0]
    if parts[0] in HOSTS:
        return "host", parts[0]
    return None, parts[0]


def platform_fault(source, header):
    """Why a file of platform/ may not include another of platform/, or None when it may."""
    kind, name = piece(source.parts)
    target_kind, target = piece(Path(header).parts[1:])
    if kind is None:
        return f"platform/{name}/ is none of the shared pieces, hosts or entry points tests/layers knows"
    if target_kind is None:
        return f"platform/{target}/ is none of the shared pieces, hosts or entry points tests/layers knows"
    if kind == "entry" or target == name or target_kind == "shared":
        return None
    if kind == "shared":
        return f"the shared piece {name} uses {target}, a {target_kind} above the shared pieces"
    return f"the {name} host uses the {target} {target_kind}'s files (a host stands on {', '.join(SHARED)} alone)"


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
                where = f"{path.relative_to(root)}:{number}"
                if layer == "platform" and target == "platform":
                    fault = platform_fault(path.relative_to(root / layer), match.group(1))
                    if fault:
                        faults.append(f"{where} includes {match.group(1)}: {fault}")
                    continue
                if target in LAYERS[: rank + 1]:
                    continue
                if target in LAYERS:
                    faults.append(f"{where} includes {match.group(1)}, of {target}, a layer above {layer}")
                elif "/" in match.group(1):
                    faults.append(f"{where} includes {match.group(1)}, which is in no layer below {layer}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"no file includes a header of a layer above its own ({' < '.join(LAYERS)})")
    print(
        f"inside platform/: shared ({', '.join(SHARED)}) < hosts ({', '.join(HOSTS)}), none using another < entry points"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
