#!/usr/bin/env python3
"""Writes the site's service worker: web/sw.js with the list of every file of
the site and the site's version, the first 16 hex digits of a SHA-256 of
every other file's name and contents and of the worker's own text, so that a
change to any file makes a new version, whose cache replaces the old one.
Run it after every other file is in the site:

    web/sw.py web/sw.js SITE_DIR      (writes SITE_DIR/sw.js)
"""
import hashlib
import json
import sys
from pathlib import Path

NAME = "sw.js"


def main():
    template, site = Path(sys.argv[1]), Path(sys.argv[2])
    text = template.read_text(encoding="utf-8")
    names = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
    names = [name for name in names if name != NAME]
    digest = hashlib.sha256()
    for name in names:
        data = (site / name).read_bytes()
        digest.update(f"{name}\0{len(data)}\0".encode("utf-8"))
        digest.update(data)
    digest.update(text.encode("utf-8"))
    version = digest.hexdigest()[:16]
    for placeholder, value in (('const VERSION = "";', f"const VERSION = {json.dumps(version)};"),
                               ("const FILES = [];", f"const FILES = {json.dumps(names + [NAME])};")):
        if text.count(placeholder) != 1:
            sys.exit(f"{sys.argv[0]}: {template} has no one line '{placeholder}'")
        text = text.replace(placeholder, value)
    (site / NAME).write_text(text, encoding="utf-8")
    print(f"{NAME}: version {version}, {len(names) + 1} files", file=sys.stderr)


if __name__ == "__main__":
    main()
