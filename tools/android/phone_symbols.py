"""Where a phone library's symbols come from, read from the Android sysroot stand-in: the C library's
symbol lists (lib/maps, "# introduced=N"), liblog's header, SDL's and SDL_mixer's headers, and the
name patterns of the C++ and compiler runtime. Shared by the stub maker, the linker's wrapper and
the library's check.
"""
import re
import subprocess
from pathlib import Path

ARCH = {"arm64-v8a": "arm64", "armeabi-v7a": "arm", "x86_64": "x86_64", "x86": "x86", "riscv64": "riscv64"}
TRIPLE = {
    "arm64-v8a": "aarch64-linux-android",
    "armeabi-v7a": "armv7a-linux-androideabi",
    "x86_64": "x86_64-linux-android",
    "x86": "i686-linux-android",
    "riscv64": "riscv64-linux-android",
}
# Each ABI's folder of asm/ headers in the sysroot: the stand-in builds only the ABIs that have one.
ASM_DIR = {
    "arm64-v8a": "aarch64-linux-android",
    "armeabi-v7a": "arm-linux-androideabi",
    "x86_64": "x86_64-linux-android",
    "x86": "i686-linux-android",
    "riscv64": "riscv64-linux-android",
}
# The phone's own libraries, which an app links but does not pack.
SYSTEM_LIBRARIES = {
    "libc.so",
    "libm.so",
    "libdl.so",
    "liblog.so",
    "libandroid.so",
    "libEGL.so",
    "libGLESv1_CM.so",
    "libGLESv2.so",
    "libGLESv3.so",
    "libOpenSLES.so",
    "libaaudio.so",
    "libjnigraphics.so",
    "libmediandk.so",
    "libvulkan.so",
    "libz.so",
    "libnativewindow.so",
    "libcamera2ndk.so",
    "libbinder_ndk.so",
    "libsync.so",
    "libamidi.so",
    "libicu.so",
    "libOpenMAXAL.so",
}
ARCH_TAGS = {"arm", "arm64", "x86", "x86_64", "riscv64"}
# Tags of symbols the NDK's stub libraries leave out: the platform's own, not an app's.
NOT_IN_NDK = {"llndk", "apex", "systemapi", "platform-only"}
C_LIBRARIES = ("libc", "libm", "libdl")

# The C++ runtime (libc++ and libc++abi, under either inline namespace).
CXX_RUNTIME = re.compile(
    r"^(_ZN?K?St(3__1|6__ndk1)|_ZT[ISVT]N?St|_ZTv0_n\d+_N?St|_ZTh?n?\d*_?N?St|_ZSt|_ZNK?St"
    r"|_ZT[ISV]N10__cxxabiv1|_ZTIP?K?[a-z]$|_Zn[wa]|_Zd[la]"
    r"|__cxa_|__gxx_personality_v0$|__dynamic_cast$)"
)
# The compiler's own runtime and unwinder, which the NDK links statically into each library.
COMPILER_RUNTIME = re.compile(
    r"^(_Unwind_|__emutls_get_address$|__gnu_(Unwind|unwind)_"
    r"|__(u?(div|mod)[dt]i3|u?divmod[dt]i4|(fix|float)(uns|un)?[sdtx][fi]\w*|mul[dt]i3|clz[sdt]i2|ctz[sdt]i2|popcount[sdt]i2)$)"
)
ARM_RUNTIME = re.compile(r"^__aeabi_")
# OpenGL ES and EGL: the phone's system libraries, which this library reaches only through SDL.
GLES = re.compile(r"^(gl[A-Z]|egl[A-Z])")


def tool(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def needed(library):
    """The NEEDED entries of a library, in order."""
    return [
        line.split("[")[1].rstrip("]")
        for line in tool("llvm-readelf", "-dW", str(library)).splitlines()
        if "(NEEDED)" in line
    ]


def declared(paths, pattern):
    names = set()
    for path in paths:
        names.update(re.findall(pattern, Path(path).read_text(errors="replace")))
    return names


def parse_map(text, arch):
    """The symbols of one map file an app may use on `arch`: {name: (API level it appeared in, is data)}."""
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
        symbols[name] = (introduced, "var" in tags)
    return symbols


class Sources:
    """Every library a phone library may take a symbol from, for one ABI, by the sysroot's lists."""

    def __init__(self, sysroot, abi):
        sysroot = Path(sysroot)
        self.arch = ARCH[abi]
        headers = sorted((sysroot / "sdl2/include").glob("SDL*.h"))
        functions = r"SDLCALL\s+(\w+)\s*\("
        self.sdl_mixer = declared([h for h in headers if h.name == "SDL_mixer.h"], functions)
        self.sdl = declared([h for h in headers if h.name != "SDL_mixer.h"], functions)
        self.liblog = declared([sysroot / "usr/include/android/log.h"], r"\b(__android_log_\w+)\s*\(")
        self.c_library = {}
        for name in C_LIBRARIES:
            for symbol, (level, data) in parse_map(
                (sysroot / f"lib/maps/{name}.map.txt").read_text(), self.arch
            ).items():
                self.c_library.setdefault(symbol, (name, level, data))

    def is_compiler_runtime(self, name):
        """Linked statically by the NDK, whatever the C library of later levels has (_Unwind_Resume)."""
        return bool(
            COMPILER_RUNTIME.match(name)
            or (self.arch == "arm" and ARM_RUNTIME.match(name) and name not in self.c_library)
        )

    def is_runtime(self, name):
        """The C++ or the compiler's runtime; a name the C library has is the C library's (__cxa_atexit)."""
        return self.is_compiler_runtime(name) or (name not in self.c_library and bool(CXX_RUNTIME.match(name)))

    def origin(self, name):
        """(library, API level) of a name, or None where none of the lists has it."""
        if name in self.sdl:
            return ("libSDL2", 0)
        if name in self.sdl_mixer:
            return ("libSDL2_mixer", 0)
        if name in self.liblog:
            return ("liblog", 0)
        if self.is_compiler_runtime(name):
            return ("the compiler's runtime", 0)
        if name in self.c_library:
            return self.c_library[name][:2]
        if self.is_runtime(name):
            return ("the C++ runtime", 0)
        return None

    def explain(self, name, api):
        """Why a name is missing from a library linked for `api`, in one line."""
        shown = tool("llvm-cxxfilt", name).strip()
        found = self.origin(name)
        if found and found[1] > api:
            return f"{shown} is in {found[0]} only from API {found[1]}, above {api}"
        if found and found[0] in ("liblog", "libSDL2", "libSDL2_mixer"):
            lib = found[0][3:]
            return f"{shown} is {found[0]}'s: is `{lib}` missing from the phone library's link?"
        if found:
            return f"{shown} is {found[0]}'s, at API {found[1]}, yet the link did not find it"
        if GLES.match(name):
            return (
                f"{shown} is OpenGL ES's (libGLESv2/libEGL): the phone library takes GL only through "
                f"SDL_GL_GetProcAddress, and links no GLES library"
            )
        return (
            f"{shown} is left undefined and comes from none of SDL2, SDL2_mixer, liblog, the C++ "
            f"runtime or libc/libm/libdl: a source missing from the phone's list?"
        )


if __name__ == "__main__":
    # phone_symbols.py asm-dir ABI: the ABI's folder of asm/ headers, or nothing for an ABI unknown here.
    import sys

    print(ASM_DIR.get(sys.argv[2], "") if sys.argv[1:2] == ["asm-dir"] else "")
