#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site's service worker, sw.js, from its template: the files it keeps for offline
play, read from the finished site, the page itself (kept on a first visit), and a version made of the program's and of the files'
contents, so that the browser takes any change of the site as a new worker.

    service_worker.py TEMPLATE SITE_DIR [PROGRAM_VERSION]
"""

import hashlib
import json
import sys
from pathlib import Path

# Not needed to play: the worker itself, the single-file page, the licences, a teacher's lists
# (kept as they are asked for), and the icons that only installing the page as an app fetches.
LEFT_OUT = {"sw.js", "brozets.html", "copyright.txt", "icons/brozets-180.png",
            "icons/brozets-512.png"}
LEFT_OUT_FOLDERS = ("words/",)
PICTURES = "pictures/"


def site_files(site):
    for path in sorted(site.rglob("*")):
        if not path.is_file() or path.name.endswith(".part"):
            continue
        name = path.relative_to(site).as_posix()
        if name in LEFT_OUT or name.startswith(LEFT_OUT_FOLDERS) or name.endswith(".map"):
            continue
        yield name, path


def picture_set(name):
    """Pictures of one rendering share a folder, or the @2x mark of their names."""
    folder = name.rsplit("/", 1)[0]
    return folder + (" @2x" if "@2x" in name else "")


def main(arguments):
    if len(arguments) not in (2, 3):
        print("usage: service_worker.py TEMPLATE SITE_DIR [PROGRAM_VERSION]", file=sys.stderr)
        return 2
    template, site = Path(arguments[0]), Path(arguments[1])
    program = arguments[2] + "-" if len(arguments) == 3 else ""
    core = []
    sets = {}
    digest = hashlib.sha256()
    for name, path in site_files(site):
        digest.update(name.encode() + b"\0" + hashlib.sha256(path.read_bytes()).digest())
        if name.startswith(PICTURES):
            sets.setdefault(picture_set(name), []).append(name)
        else:
            core.append(name)
    if "index.html" not in core:
        print(f"service_worker.py: no index.html in {site}", file=sys.stderr)
        return 1
    text = template.read_text()
    text = text.replace("@VERSION@", program + digest.hexdigest()[:16])
    text = text.replace("@CORE@", json.dumps(core))
    text = text.replace("@SETS@", json.dumps([sets[key] for key in sorted(sets)]))
    text = text.replace("@PAGE@", json.dumps((site / "index.html").read_bytes().decode("utf-8")))
    target = site / "sw.js"
    if not target.exists() or target.read_text() != text:
        target.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
