#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives an MSI made by wixl the same bytes at every build of one commit: wixl (msitools 0.101)
# writes the time of the build into the summary information's creation and last-saved times and
# a random package code into its revision number. This puts the given time and code there
# instead, and the package's language (French) into its template, where wixl always writes
# English's; in place (the values keep their sizes, so nothing else moves).
#
#   msi-summary.py MSI EPOCH PACKAGE_CODE
import re
import struct
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: msi-summary.py MSI EPOCH PACKAGE_CODE")
    path, epoch, code = sys.argv[1], int(sys.argv[2]), sys.argv[3].upper()
    if not re.fullmatch(rb"\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}", code.encode()):
        sys.exit(f"msi-summary.py: {code} is no package code")
    # The revision number (a string of 39 bytes with its NUL, padded to 40), then the creation
    # and last-saved times (FILETIMEs), as the property set stores them one after the other.
    revision = rb"\x1e\x00\x00\x00\x27\x00\x00\x00\{[0-9A-F-]{36}\}\x00\x00"
    time = rb"\x40\x00\x00\x00.{8}"
    pattern = re.compile(revision + time + time, re.DOTALL)
    with open(path, "rb") as f:
        data = f.read()
    found = list(pattern.finditer(data))
    if len(found) != 1:
        sys.exit(f"msi-summary.py: {path}: {len(found)} summary informations found, not one")
    filetime = struct.pack("<Q", (epoch + 11644473600) * 10_000_000)
    value = (b"\x1e\x00\x00\x00\x27\x00\x00\x00" + code.encode() + b"\x00\x00"
             + (b"\x40\x00\x00\x00" + filetime) * 2)
    start, end = found[0].span()
    assert end - start == len(value)
    # The template: the platform and the language, a string of 9 bytes with its NUL.
    template = b"\x1e\x00\x00\x00\x09\x00\x00\x00x64;1033\x00"
    if data.count(template) != 1:
        sys.exit(f"msi-summary.py: {path}: not one template x64;1033")
    with open(path, "r+b") as f:
        f.seek(start)
        f.write(value)
        f.seek(data.index(template))
        f.write(template.replace(b"1033", b"1036"))


main()
