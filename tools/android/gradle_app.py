#!/usr/bin/env python3
"""Reads what the phone build follows from the app's Gradle file (Groovy or Kotlin script): the ABIs of
abiFilters, minSdk, targetSdk, the application id and the versions.
  gradle_app.py BUILD_GRADLE abis|minSdk|targetSdk|applicationId|versionCode|versionName
"""
import re
import sys
from pathlib import Path


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def abi_filters(text):
    """Every ABI named on an abiFilters line (and the lines its list runs on to)."""
    abis = []
    for match in re.finditer(r"\babiFilters\b([^\n]*(?:\n\s*['\"][^\n]*)*)", strip_comments(text)):
        abis += [a for a in re.findall(r"['\"]([\w-]+)['\"]", match.group(1)) if a not in abis]
    return abis


def value(text, *keys):
    for key in keys:
        found = re.search(rf"\b{key}\b\s*(?:=\s*)?(?:\(\s*)?['\"]?([\w.]+)['\"]?", strip_comments(text))
        if found:
            return found.group(1)
    return None


READERS = {
    "abis": lambda t: " ".join(abi_filters(t)),
    "minSdk": lambda t: value(t, "minSdk", "minSdkVersion"),
    "targetSdk": lambda t: value(t, "targetSdk", "targetSdkVersion"),
    "applicationId": lambda t: value(t, "applicationId"),
    "versionCode": lambda t: value(t, "versionCode"),
    "versionName": lambda t: value(t, "versionName"),
}


def main():
    path, what = Path(sys.argv[1]), sys.argv[2]
    found = READERS[what](path.read_text())
    if not found:
        print(f"phone build: {path} names no {what}", file=sys.stderr)
        return 1
    print(found)
    return 0


if __name__ == "__main__":
    sys.exit(main())
