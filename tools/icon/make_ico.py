#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's Windows icon, content/icons/brozets.ico, from the desktop icons of
content/icons/hicolor/: one entry per size, each the PNG itself, as Windows Vista and later read
them. Run it again whenever those icons change, and commit its output:

    tools/icon/make_ico.py            writes content/icons/brozets.ico
    tools/icon/make_ico.py --check    fails if the committed file is not what it would write
"""
import pathlib
import struct
import sys

SIZES = (16, 32, 48, 64, 128, 256)
TOP = pathlib.Path(__file__).resolve().parents[2]
ICONS = TOP / "content" / "icons"
OUTPUT = ICONS / "brozets.ico"


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def icon():
    images = []
    for size in SIZES:
        path = ICONS / "hicolor" / f"{size}x{size}" / "apps" / "brozets.png"
        data = path.read_bytes()
        if png_size(data) != (size, size):
            raise ValueError(f"{path} is not {size} x {size}")
        images.append((size, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for size, data in images:
        # A size of 256 is written as 0; 32 bits a pixel, the PNGs being RGBA.
        side = size % 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + directory + b"".join(data for _, data in images)


def main(arguments):
    made = icon()
    if arguments == ["--check"]:
        if not OUTPUT.exists() or OUTPUT.read_bytes() != made:
            print(f"{OUTPUT} is out of date: run {sys.argv[0]}", file=sys.stderr)
            return 1
        return 0
    if arguments:
        print(__doc__, file=sys.stderr)
        return 2
    OUTPUT.write_bytes(made)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
