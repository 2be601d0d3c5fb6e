#!/usr/bin/env python3
"""The linker of the NDK stand-in (clang's --ld-path): ld.lld, with a stub of the C++ runtime made
first. There is no list of what the NDK's libc++_shared.so exports, so the stub holds what the
library asks of the C++ and compiler runtime by their names' patterns (phone_symbols.py); every other
name must come from the stubs made from the sysroot's lists, or the link (--no-undefined) fails.
  link_with_runtime.py --stubs DIR --abi ABI -- LD_ARGUMENTS...
"""
import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_symbols import Sources, tool  # noqa: E402
from stubs import write_stub  # noqa: E402

RUNTIME_STUB = "libc++_shared.so"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--stubs", required=True, type=Path)
    parser.add_argument("--sysroot", required=True)
    parser.add_argument("--abi", required=True)
    parser.add_argument("ld", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    ld = [a for a in args.ld if a != "--"]
    if "-shared" not in ld or "-o" not in ld:
        return subprocess.run(["ld.lld", *ld]).returncode
    out = ld[ld.index("-o") + 1]
    probe = f"{out}.probe"
    stub = args.stubs / RUNTIME_STUB
    if not stub.exists():
        write_stub(stub, args.abi, {})
    # What the objects leave undefined, whatever resolves it.
    probed = ld[: ld.index("-o") + 1] + [probe] + ld[ld.index("-o") + 2 :] + ["--unresolved-symbols=ignore-all"]
    if subprocess.run(["ld.lld", *probed]).returncode != 0:
        return 1
    sources = Sources(args.sysroot, args.abi)
    undefined = tool("llvm-nm", "-D", "--undefined-only", "--format=just-symbols", probe).split()
    Path(probe).unlink()
    runtime = {name.split("@")[0] for name in undefined if sources.is_runtime(name.split("@")[0])}
    write_stub(
        stub, args.abi, {name: name.startswith(("_ZTV", "_ZTI", "_ZTS")) or name == "_ZSt7nothrow" for name in runtime}
    )
    return subprocess.run(["ld.lld", *ld]).returncode


if __name__ == "__main__":
    sys.exit(main())
