#!/usr/bin/env python3
"""The phone build's own checks (tools/android), each handed a small made library or class that
breaks one rule, and the fault it must name; and one that keeps every rule, which must pass.
  checker_test.py [SYSROOT]   (else tools/android/sysroot's; status 77 without one)
"""
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools/android"
sys.path.insert(0, str(TOOLS))
import gradle_app  # noqa: E402
import pack_apk  # noqa: E402
from stubs import write_stub  # noqa: E402

SYSROOT = None
ABI, TARGET, API = "arm64-v8a", "aarch64-linux-android21", 21
# What a phone library that keeps every rule holds, and its C for the made libraries.
GOOD = """
int __android_log_print(int, const char*, const char*, ...);
int SDL_Init(unsigned);
int Mix_OpenAudio(int, unsigned short, int, int);
void* memcpy(void*, const void*, unsigned long);
__attribute__((visibility("default"))) int JNI_OnLoad(void* vm, void* r) { return SDL_Init(0) + (vm != r); }
__attribute__((visibility("default"))) int SDL_main(int c, char** v) { memcpy(v, v, 0); return Mix_OpenAudio(c, 0, 0, 0); }
__attribute__((visibility("default"))) void privateMessage(const char* m) { __android_log_print(3, "t", m); }
__attribute__((visibility("default"))) int Java_com_cookaboo_kitchen_Platform_gateKey(void* e, void* c, int d) {
    return d + (e != c);
}
"""
NEEDED = ["-lSDL2", "-lSDL2_mixer", "-llog", "-lc++_shared", "-lm", "-ldl", "-lc"]


def run(*args):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True)


class Made:
    """A folder of stubs at API 21 and the libraries made over them."""

    def __init__(self, folder):
        self.dir = Path(folder)
        self.stubs = self.dir / "stubs"
        done = run(sys.executable, TOOLS / "stubs.py", self.stubs, "--sysroot", SYSROOT, "--abi", ABI, "--api", API)
        assert done.returncode == 0, done.stderr
        write_stub(self.stubs / "libc++_shared.so", ABI, {"_Znwm": False})

    def library(self, name, source, page=16384, libraries=NEEDED, link=()):
        c = self.dir / f"{name}.c"
        c.write_text(source)
        obj = c.with_suffix(".o")
        done = run("clang-14", f"--target={TARGET}", "-fPIC", "-fvisibility=hidden", "-O1", "-c", c, "-o", obj)
        assert done.returncode == 0, done.stderr
        out = self.dir / name / "libcookaboo_native.so"
        out.parent.mkdir(exist_ok=True)
        return out, run(
            "ld.lld", "-shared", "-z", f"max-page-size={page}", *link, "-o", out, obj, f"-L{self.stubs}", *libraries
        )

    def check(self, library):
        return run(
            sys.executable, TOOLS / "check_library.py", library, "--sysroot", SYSROOT, "--abi", ABI, "--api", API
        )


class CheckLibrary(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.made = Made(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_a_library_that_keeps_every_rule_passes(self):
        library, link = self.made.library("good", GOOD, link=["--no-undefined"])
        self.assertEqual(link.returncode, 0, link.stderr)
        checked = self.made.check(library)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        self.assertIn(
            "NEEDED libSDL2.so,libSDL2_mixer.so,liblog.so,libc++_shared.so,libm.so,libdl.so,libc.so", checked.stdout
        )

    def test_each_broken_rule_is_named(self):
        declare = 'int {0}();\n__attribute__((visibility("default"))) int use_{0}() {{ return {0}(); }}\n'
        cases = [
            ("a segment at 4 KB", GOOD, {"page": 4096}, "is aligned to 0x1000, not to 16 KB pages"),
            (
                "a missing export",
                GOOD.replace("void privateMessage", "static void privateMessage"),
                {},
                "privateMessage is not exported",
            ),
            (
                "a symbol of API 22 at 21",
                GOOD + declare.format("ns_get16"),
                {},
                "ns_get16 is in libc only from API 22, above 21",
            ),
            (
                "a symbol from nowhere",
                GOOD + declare.format("mystery_stew"),
                {},
                "mystery_stew is left undefined and comes from none of SDL2, SDL2_mixer, liblog",
            ),
            ("a GLES symbol", GOOD + declare.format("glClear"), {}, "glClear is OpenGL ES's"),
            (
                "liblog not linked",
                GOOD,
                {"libraries": [n for n in NEEDED if n != "-llog"]},
                "records no NEEDED liblog.so",
            ),
            (
                "a library the phone's link does not record",
                GOOD,
                {"libraries": NEEDED + ["-lz"]},
                "records NEEDED libz.so",
            ),
        ]
        write_stub(self.made.stubs / "libz.so", ABI, {})
        for what, source, options, fault in cases:
            with self.subTest(what):
                library, link = self.made.library(what.replace(" ", "_"), source, **options)
                self.assertEqual(link.returncode, 0, link.stderr)
                checked = self.made.check(library)
                self.assertEqual(checked.returncode, 1, checked.stdout)
                self.assertIn(fault, checked.stderr)

    def test_a_weak_null_checked_newer_function_is_allowed_and_named(self):
        source = GOOD + (
            "__attribute__((weak)) long getrandom(void*, unsigned long, unsigned);\n"
            '__attribute__((visibility("default"))) long fill(char* b) { return getrandom ? '
            "getrandom(b, 4, 0) : 0; }\n"
        )
        library, link = self.made.library("weak", source, link=["--no-undefined"])
        self.assertEqual(link.returncode, 0, link.stderr)
        checked = self.made.check(library)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        self.assertIn("getrandom (libc from API 28) is a weak reference: allowed", checked.stdout)

    def test_the_stubs_link_as_the_ndk_links(self):
        cases = [
            (
                "a symbol of API 22 at 21",
                GOOD + 'int ns_get16(const void*);\n__attribute__((visibility("default")))'
                " int g() { return ns_get16(0); }\n",
                NEEDED,
                "undefined symbol: ns_get16",
            ),
            (
                "log dropped from the link",
                GOOD,
                [n for n in NEEDED if n != "-llog"],
                "undefined symbol: __android_log_print",
            ),
            (
                "SDL_mixer dropped from the link",
                GOOD,
                [n for n in NEEDED if n != "-lSDL2_mixer"],
                "undefined symbol: Mix_OpenAudio",
            ),
        ]
        for what, source, libraries, fault in cases:
            with self.subTest(what):
                _, link = self.made.library(
                    what.replace(" ", "_"), source, libraries=libraries, link=["--no-undefined"]
                )
                self.assertNotEqual(link.returncode, 0)
                self.assertIn(fault, link.stderr)
        explained = run(
            sys.executable,
            TOOLS / "check_library.py",
            "--explain",
            "__android_log_print",
            "ns_get16",
            "--sysroot",
            SYSROOT,
            "--abi",
            ABI,
            "--api",
            API,
        )
        self.assertIn(
            "__android_log_print is liblog's: is `log` missing from the phone library's link?", explained.stderr
        )
        self.assertIn("ns_get16 is in libc only from API 22, above 21", explained.stderr)


PLATFORM = """
package com.cookaboo.kitchen;
public final class Platform {
    static void initAds() {}
    static native int gateKey(int digit);
}
"""
ACTIVITY = """
package com.cookaboo.kitchen;
public class Activity {
    protected String[] getLibraries() { return new String[] {"c++_shared", "cookaboo_native"}; }
}
"""
TABLE = 'MethodRow{JavaMethod::InitAds, "initAds", "()V"},\n'
HEADER = 'inline constexpr const char* kJavaClass = "com/cookaboo/kitchen/Platform";\n'


class CheckJni(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.made = Made(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def check(self, name, platform=PLATFORM, activity=ACTIVITY, table=TABLE, source=GOOD, lookups=""):
        folder = self.made.dir / f"java-{name}"
        (folder / "src").mkdir(parents=True)
        (folder / "src/Platform.java").write_text(platform)
        (folder / "src/Activity.java").write_text(activity)
        compiled = run(
            "javac",
            "--release",
            "11",
            "-d",
            folder / "classes",
            folder / "src/Platform.java",
            folder / "src/Activity.java",
        )
        self.assertEqual(compiled.returncode, 0, compiled.stderr)
        (folder / "JavaClass.cpp").write_text(table)
        (folder / "JavaClass.hpp").write_text(HEADER)
        (folder / "Back.cpp").write_text(lookups)
        library, link = self.made.library(f"jni-{name}", source, libraries=["-lc++_shared", "-lc"])
        self.assertEqual(link.returncode, 0, link.stderr)
        (library.parent / "libc++_shared.so").write_bytes((self.made.stubs / "libc++_shared.so").read_bytes())
        return run(
            sys.executable,
            TOOLS / "check_jni.py",
            "--classes",
            folder / "classes",
            "--libraries",
            library.parent,
            "--table",
            folder / "JavaClass.cpp",
            "--class-header",
            folder / "JavaClass.hpp",
            "--sources",
            folder / "Back.cpp",
        )

    def test_a_boundary_that_meets_passes(self):
        checked = self.check("good", lookups='id = env->GetStaticMethodID(c, "initAds", "()V");\n')
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_each_broken_rule_is_named(self):
        cases = [
            (
                "a Java native without a symbol",
                {
                    "platform": PLATFORM.replace(
                        "static void initAds() {}",
                        "static void initAds() {}\n" "    static native void backPressed(boolean twice);",
                    )
                },
                "com.cookaboo.kitchen.Platform.backPressed (Z)V is native, but libcookaboo_native.so exports no "
                "Java_com_cookaboo_kitchen_Platform_backPressed",
            ),
            (
                "an export no Java declares",
                {"platform": PLATFORM.replace("static native int gateKey(int digit);", "")},
                "exports Java_com_cookaboo_kitchen_Platform_gateKey, which no native method of the compiled Java declares",
            ),
            (
                "a lookup with the wrong signature",
                {"table": TABLE.replace('"()V"', '"(I)V"')},
                "looks up com.cookaboo.kitchen.Platform.initAds (I)V, which the compiled class does not have (it has "
                "initAds ()V)",
            ),
            (
                "a lookup written out that no class has",
                {"lookups": 'id = env->GetMethodID(c, "initAds", "()V");\n'},
                "Back.cpp looks up initAds ()V, which no compiled class has",
            ),
            (
                "a wrong name in getLibraries()",
                {"activity": ACTIVITY.replace('"cookaboo_native"', '"cookaboo"')},
                'getLibraries() names "cookaboo", but the app packs no libcookaboo.so',
            ),
            (
                "the C++ library loaded last",
                {"activity": ACTIVITY.replace('"c++_shared", "cookaboo_native"', '"cookaboo_native", "c++_shared"')},
                'loads "cookaboo_native" before "c++_shared", which it needs',
            ),
        ]
        for number, (what, options, fault) in enumerate(cases):
            with self.subTest(what):
                checked = self.check(str(number), **options)
                self.assertEqual(checked.returncode, 1, checked.stdout)
                self.assertIn(fault, checked.stderr)


class Readers(unittest.TestCase):
    def test_abi_filters_are_read_as_written(self):
        cases = [
            ("abiFilters 'arm64-v8a', 'armeabi-v7a', 'x86_64'\n", ["arm64-v8a", "armeabi-v7a", "x86_64"]),
            (
                "abiFilters 'arm64-v8a', 'armeabi-v7a',\n           'x86_64', 'x86'\n",
                ["arm64-v8a", "armeabi-v7a", "x86_64", "x86"],
            ),
            ('abiFilters += listOf("arm64-v8a", "x86_64")\n', ["arm64-v8a", "x86_64"]),
            ("// abiFilters 'x86'\nabiFilters 'arm64-v8a'\n", ["arm64-v8a"]),
        ]
        for text, abis in cases:
            with self.subTest(text):
                self.assertEqual(gradle_app.abi_filters(text), abis)

    def test_levels_are_read_in_either_script(self):
        for text in (
            "minSdk 23\ntargetSdk 36\n",
            "minSdk = 23\ntargetSdk = 36\n",
            "minSdkVersion 23\ntargetSdkVersion 36",
        ):
            with self.subTest(text):
                self.assertEqual(gradle_app.READERS["minSdk"](text), "23")
                self.assertEqual(gradle_app.READERS["targetSdk"](text), "36")

    def test_a_newer_attribute_is_named_by_line_and_dropped(self):
        text = textwrap.dedent(
            """\
            <application
                android:label="x"
                android:enableOnBackInvokedCallback="true">
            """
        )
        from io import StringIO
        from contextlib import redirect_stdout

        shown = StringIO()
        with redirect_stdout(shown):
            kept = pack_apk.drop_newer(text, {"label"}, "AndroidManifest.xml")
        self.assertEqual(kept, '<application\n    android:label="x">\n')
        self.assertEqual(
            shown.getvalue(),
            "phone build: apk: AndroidManifest.xml:3: android:enableOnBackInvokedCallback "
            "is newer than API 29 (aapt 10's framework-res): dropped from the copy packed\n",
        )

    def test_the_merge_applies_tools_markup_and_gradles_values(self):
        manifest = (
            '<manifest xmlns:android="a" xmlns:tools="t">\n'
            '    <uses-permission android:name="AD_ID" tools:node="remove" />\n'
            '    <service android:name="s"\n        tools:node="remove">\n        <meta-data />\n    </service>\n'
            "</manifest>\n"
        )
        gradle = "applicationId 'k.c'\nversionCode 3\nversionName '1.2'\nminSdk 23\ntargetSdk 36\n"
        merged, _ = pack_apk.merged_manifest(manifest, gradle)
        self.assertEqual(
            merged,
            '<manifest package="k.c" android:versionCode="3" android:versionName="1.2" '
            'xmlns:android="a">\n    <uses-sdk android:minSdkVersion="23" '
            'android:targetSdkVersion="36" />\n</manifest>\n',
        )


if __name__ == "__main__":
    SYSROOT = sys.argv.pop(1) if len(sys.argv) > 1 else run(TOOLS / "sysroot").stdout.strip()
    if not SYSROOT:
        print("no Android sysroot here (set COOKABOO_ANDROID_SYSROOT): skipped")
        sys.exit(77)
    unittest.main(verbosity=2)
