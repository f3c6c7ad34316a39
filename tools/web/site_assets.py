#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page's own files that come from Debian packages rather than from the program: the
four fonts that stand in for the designs' (Comic Neue and Liberation Sans, as on Linux), subset to
the Windows-1252 characters the game can show and packed as WOFF2; the two theme sounds the
desktop plays for the outcomes, in a format every browser decodes; the icon at the sizes a web app
manifest asks for; the manifest; and the copyright file, which carries the fonts' and sounds'
licences. Run by the web build; every output is rewritten only when its bytes change, so that a
second build leaves the site untouched.

    site_assets.py SOURCE_DIR SITE_DIR
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FONT_FOLDERS = {
    "ComicNeue": Path("/usr/share/fonts/opentype/comic-neue"),
    "LiberationSans": Path("/usr/share/fonts/truetype/liberation2"),
}
FONTS = {
    "ComicNeue-Regular.woff2": FONT_FOLDERS["ComicNeue"] / "ComicNeue-Regular.otf",
    "ComicNeue-Bold.woff2": FONT_FOLDERS["ComicNeue"] / "ComicNeue-Bold.otf",
    "LiberationSans-Regular.woff2": FONT_FOLDERS["LiberationSans"] / "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.woff2": FONT_FOLDERS["LiberationSans"] / "LiberationSans-Bold.ttf",
}
# "Liberation" and "Arimo" are Reserved Font Names under the SIL OFL: a subset is a Modified
# Version, which may not be presented to users under them. Comic Neue reserves no name.
RENAMED_FAMILY = {"LiberationSans": "Brozets Sans"}

SOUND_THEME = Path("/usr/share/sounds/freedesktop/stereo")
# The two sounds the desktop build plays: the asterisk's for a right answer, the hand's otherwise.
SOUNDS = {"dialog-information.mp3": "dialog-information.oga", "dialog-error.mp3": "dialog-error.oga"}

# The letters a word may hold, the game's and a teacher's, small and capital: every font of the page
# must draw them itself, a face of the browser's own standing in for none.
WORD_LETTERS = "abcdefghijklmnopqrstuvwxyzàâæçèéêëîïôœûüÿ"
WORD_LETTERS += WORD_LETTERS.upper()

ICON_SIZES = (32, 180, 192, 512)
BACKGROUND = "#efd157"  # the windows' gold, RGB(239,209,87)


def windows1252_characters():
    """Every character that the Windows-1252 code page can encode, control characters aside."""
    characters = set()
    for byte in range(0x20, 0x100):
        try:
            characters.add(ord(bytes([byte]).decode("cp1252")))
        except UnicodeDecodeError:
            pass  # the five bytes the code page leaves undefined
    characters.discard(0x7F)
    return sorted(characters)


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    temporary.replace(path)


def rename_family(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    names = {1: family, 3: postscript, 4: f"{family} {style}" if style != "Regular" else family,
             6: postscript, 16: family}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
        elif record.nameID == 17:
            record.string = style


def make_font(source, target, family):
    options = subset.Options()
    options.flavor = "woff2"
    # The copyright and licence records stay in the font: the OFL asks that they go with it.
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["kern", "liga"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's time stamps, which no browser reads
    font = TTFont(str(source))
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=windows1252_characters())
    subsetter.subset(font)
    if family:
        rename_family(font, family)
    with tempfile.NamedTemporaryFile(suffix=".woff2") as out:
        subset.save_font(font, out.name, options)
        # Read back from the file the page gets, so that the check leaves its bytes as they are.
        cmap = TTFont(out.name).getBestCmap()
        missing = [c for c in WORD_LETTERS if ord(c) not in cmap]
        if missing:
            sys.exit(f"{source.name} has no glyph for {' '.join(missing)}, letters of the game's words")
        write_if_changed(target, Path(out.name).read_bytes())


def make_sound(source, target):
    with tempfile.TemporaryDirectory() as work:
        wav = Path(work) / "sound.wav"
        mp3 = Path(work) / "sound.mp3"
        subprocess.run(["oggdec", "--quiet", "-o", str(wav), str(source)], check=True)
        # MP3 is the one format that Chromium, Firefox and Safari all decode; LAME's header tells
        # the decoders how much padding to drop, so that the sound keeps its length.
        subprocess.run(["lame", "--quiet", "-b", "128", "--noreplaygain", str(wav), str(mp3)],
                       check=True)
        write_if_changed(target, mp3.read_bytes())


def make_icons(source_dir, site):
    svg = source_dir / "content/icons/hicolor/scalable/apps/brozets.svg"
    for size in ICON_SIZES:
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
                             check=True, capture_output=True).stdout
        # 255 colours keep the basket's look at a third of the bytes.
        png = subprocess.run(["convert", "png:-", "-strip", "-colors", "255", "-define",
                              "png:compression-level=9", "png:-"],
                             input=png, check=True, capture_output=True).stdout
        write_if_changed(site / "icons" / f"brozets-{size}.png", png)


def make_manifest(site):
    manifest = {
        "name": "Brozets",
        "short_name": "Brozets",
        "description": "Jeu de révision de grammaire française",
        "lang": "fr",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": [{"src": f"icons/brozets-{size}.png", "sizes": f"{size}x{size}",
                   "type": "image/png"} for size in ICON_SIZES if size >= 192],
    }
    text = json.dumps(manifest, ensure_ascii=False, indent=2) + "\n"
    write_if_changed(site / "manifest.webmanifest", text.encode("utf-8"))


def main(arguments):
    if len(arguments) != 2:
        print("usage: site_assets.py SOURCE_DIR SITE_DIR", file=sys.stderr)
        return 2
    source_dir, site = Path(arguments[0]), Path(arguments[1])
    for name, source in FONTS.items():
        make_font(source, site / "fonts" / name, RENAMED_FAMILY.get(name.split("-")[0]))
    for name, source in SOUNDS.items():
        make_sound(SOUND_THEME / source, site / "sounds" / name)
    make_icons(source_dir, site)
    make_manifest(site)
    write_if_changed(site / "copyright.txt", (source_dir / "packaging/copyright").read_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
