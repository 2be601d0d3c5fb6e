#!/usr/bin/env python3
"""Checks the JNI boundary both ways, from the compiled Java (javap) and the built libraries of one ABI:
- every native method of every class has its exported Java_ symbol, and every exported Java_ name of
  the phone library its native method;
- every method the native side looks up (JavaClass.cpp's table of name and signature, on the class
  JavaClass.hpp names; and any lookup written out with its name and signature in --sources) exists,
  static where looked up so, with that signature;
- the activity's getLibraries() names exactly the libraries packed (LIB_DIR), each after those it
  needs. Each fault is named.
  check_jni.py --classes DIR --libraries LIB_DIR --library NAME.so --table JavaClass.cpp --class-header JavaClass.hpp
"""
import argparse
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from phone_symbols import SYSTEM_LIBRARIES, needed, tool  # noqa: E402


def jni_escape(text):
    out = []
    for c in text:
        if c.isascii() and c.isalnum():
            out.append(c)
        else:
            out.append({"/": "_", ".": "_", "_": "_1", ";": "_2", "[": "_3"}.get(c) or f"_0{ord(c):04x}")
    return "".join(out)


def read_classes(classes_dir):
    """{class name: [(modifiers, method name, descriptor, string constants of its code)]} from javap."""
    files = sorted(Path(classes_dir).rglob("*.class"))
    names = [str(f.relative_to(classes_dir).with_suffix("")).replace("/", ".") for f in files]
    if not names:
        return {}
    text = subprocess.run(
        ["javap", "-p", "-s", "-c", "-cp", str(classes_dir), *names], check=True, capture_output=True, text=True
    ).stdout
    classes, current, member = {}, None, None
    for line in text.splitlines():
        header = re.match(r"^(?:[\w ]+ )?(?:class|interface|enum) ([\w.$]+)", line)
        if header:
            current = classes.setdefault(header.group(1), [])
            continue
        declared = re.match(r"^  (\S.*\));$|^  (\S.*);$", line)
        if declared and current is not None:
            member = declared.group(1) or declared.group(2)
            continue
        descriptor = re.match(r"^    descriptor: (\S+)$", line)
        if descriptor and member and "(" in member:
            head = member[: member.index("(")].split()
            current.append([set(head[:-1]), head[-1].split(".")[-1], descriptor.group(1), []])
            member = None
            continue
        constant = re.search(r"// String (.*)$", line)
        if constant and current:
            current[-1][3].append(constant.group(1))
    return classes


def jni_names(class_name, method, descriptor):
    short = f"Java_{jni_escape(class_name.replace('.', '/'))}_{jni_escape(method)}"
    return short, f"{short}__{jni_escape(descriptor[1:descriptor.index(')')])}"


def native_faults(classes, exported, library):
    faults, declared = [], set()
    for class_name, methods in classes.items():
        for modifiers, method, descriptor, _ in methods:
            if "native" not in modifiers:
                continue
            names = jni_names(class_name, method, descriptor)
            declared.update(names)
            if not any(n in exported for n in names):
                faults.append(
                    f"{class_name}.{method} {descriptor} is native, but {library} exports no {names[0]}: "
                    f"UnsatisfiedLinkError at its first call"
                )
    faults += [
        f"{library} exports {name}, which no native method of the compiled Java declares"
        for name in sorted(exported)
        if name.startswith("Java_") and name not in declared
    ]
    return faults


def table_faults(classes, table, class_header):
    java_class = re.search(r'kJavaClass\s*=\s*"([^"]+)"', Path(class_header).read_text()).group(1).replace("/", ".")
    rows = re.findall(r'\{\s*[\w:]+\s*,\s*"(\w+)"\s*,\s*"(\([^"]*\)[^"]+)"', Path(table).read_text())
    if not rows:
        return [f"{Path(table).name} holds no row of name and signature that this check can read"]
    if java_class not in classes:
        return [f"{Path(class_header).name} names the class {java_class}, which the compiled Java does not have"]
    have = {(m, d): mods for mods, m, d, _ in classes[java_class]}
    faults = []
    for name, signature in rows:
        if (name, signature) not in have:
            others = sorted(d for m, d in have if m == name)
            faults.append(
                f"{Path(table).name} looks up {java_class}.{name} {signature}, which the compiled class "
                f"does not have" + (f" (it has {name} {', '.join(others)})" if others else "")
            )
        elif "static" not in have[(name, signature)]:
            faults.append(f"{Path(table).name} looks up {java_class}.{name} {signature} as static, and it is not")
    return faults


def lookup_faults(classes, sources):
    """Lookups written out in the phone's sources (GetStaticMethodID(c, "name", "sig")): on some compiled class."""
    faults = []
    for source in sources:
        for static, name, signature in re.findall(
            r'Get(Static)?MethodID\(\s*[^,()]+,\s*"(\w+)"\s*,\s*"([^"]+)"\s*\)', Path(source).read_text()
        ):
            found = [mods for methods in classes.values() for mods, m, d, _ in methods if (m, d) == (name, signature)]
            if not any(("static" in mods) == bool(static) for mods in found):
                faults.append(
                    f"{Path(source).name} looks up {'static ' if static else ''}{name} {signature}, which "
                    f"no compiled class has"
                )
    return faults


def libraries_faults(classes, lib_dir):
    listed = [
        (c, strings)
        for c, methods in classes.items()
        for _, m, d, strings in methods
        if m == "getLibraries" and d == "()[Ljava/lang/String;"
    ]
    if len(listed) != 1:
        return [f"{len(listed)} classes of the compiled Java declare getLibraries(), not one"]
    activity, names = listed[0]
    packed = {p.name[3:-3]: p for p in Path(lib_dir).glob("lib*.so")}
    faults = [
        f'{activity}.getLibraries() names "{n}", but the app packs no lib{n}.so: SDL\'s error dialog at start'
        for n in names
        if n not in packed
    ]
    faults += [
        f'{activity}.getLibraries() leaves out "{n}", which the app packs and the phone library needs'
        for n in sorted(packed)
        if n not in names
    ]
    for position, name in enumerate(names):
        if name not in packed:
            continue
        for dependency in needed(packed[name]):
            if dependency in SYSTEM_LIBRARIES:
                continue
            if dependency[3:-3] not in names[:position]:
                faults.append(
                    f'{activity}.getLibraries() loads "{name}" before "{dependency[3:-3]}", ' f"which it needs"
                )
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--classes", required=True, type=Path)
    parser.add_argument("--libraries", required=True, type=Path)
    parser.add_argument("--library", default="libcookaboo_native.so")
    parser.add_argument("--table", required=True)
    parser.add_argument("--class-header", required=True)
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--where", default="")
    args = parser.parse_args()
    classes = read_classes(args.classes)
    exported = set(
        tool("llvm-nm", "-D", "--defined-only", "--format=just-symbols", str(args.libraries / args.library)).split()
    )
    faults = native_faults(classes, exported, args.library)
    faults += table_faults(classes, args.table, args.class_header)
    faults += lookup_faults(classes, args.sources)
    faults += libraries_faults(classes, args.libraries)
    where = f"phone build: {args.where + ': ' if args.where else ''}"
    for fault in faults:
        print(f"{where}{fault}", file=sys.stderr)
    if faults:
        return 1
    natives = sum("native" in m[0] for methods in classes.values() for m in methods)
    print(
        f"{where}JNI both ways: {natives} native methods of {len(classes)} classes exported and every exported "
        f"Java_ name declared; the native side's lookups found with their signatures; getLibraries() names "
        f"the packed libraries in load order"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
