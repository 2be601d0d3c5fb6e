#!/usr/bin/env python3
# Writes the page with its loader's scripts (platform/web/js/page/) inside it, so the first frame
# waits for no request of its own, beside links to everything else of the web folder: the folder
# make_site.py lays the site out from.
#   inline_page.py --source DIR --out DIR
import argparse
import os
import re
import sys

SCRIPT = re.compile(r'<script src="(js/[^"]+\.js)"></script>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    def inline(match):
        path = os.path.join(args.source, match.group(1))
        if not os.path.isfile(path):
            print(f"inline_page: index.html names {match.group(1)}, which is not there", file=sys.stderr)
            sys.exit(1)
        with open(path) as f:
            return "<script>\n" + f.read() + "</script>"

    with open(os.path.join(args.source, "index.html")) as f:
        page = SCRIPT.sub(inline, f.read())
    for name in os.listdir(args.source):
        link = os.path.join(args.out, name)
        if name == "index.html":
            continue
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(os.path.abspath(os.path.join(args.source, name)), link)
    with open(os.path.join(args.out, "index.html"), "w") as f:
        f.write(page)


if __name__ == "__main__":
    main()
