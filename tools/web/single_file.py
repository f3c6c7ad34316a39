#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes brozets.html, the whole site in one file that plays where it is opened, from a USB key or
a download, with no server: the page with its style sheets and scripts written into it, and every
file it would fetch (the WebAssembly module, the fonts, the sounds, the pictures) carried inside
as base64. A small script, first in the page, hands those files to the page's own ways of
fetching them (fetch, XMLHttpRequest, FontFace, picture sources), so the page's code is the same as
the site's.

    single_file.py SITE_DIR OUTPUT
"""

import base64
import json
import mimetypes
import re
import sys
from pathlib import Path

TYPES = {".wasm": "application/wasm", ".woff2": "font/woff2", ".mp3": "audio/mpeg",
         ".jpg": "image/jpeg", ".png": "image/png", ".js": "text/javascript",
         ".css": "text/css", ".json": "application/json", ".webmanifest": "application/manifest+json"}
# Files a page opened from a file has no use for: the worker and the manifest need a server, the
# licences are read, not fetched, and this file does not hold itself.
LEFT_OUT = {"sw.js", "brozets.html", "copyright.txt", "manifest.webmanifest", "index.html"}
# The teacher's page and its module: a page of the site's own, not the game's.
LEFT_OUT_PREFIX = "enseignant"

# Served from inside the page: a relative address among the carried files is answered from them.
PRELUDE = r"""
(function () {
    'use strict';
    const files = JSON.parse(document.getElementById('brozets-files').textContent);
    const base = document.baseURI;
    const carried = (address) => {
        if (typeof address !== 'string' && !(address instanceof URL))
            return null;
        const url = new URL(String(address), base);
        if (!url.href.startsWith(new URL('.', base).href))
            return null;
        const name = decodeURIComponent(url.href.slice(new URL('.', base).href.length).replace(/[?#].*$/, ''));
        return Object.prototype.hasOwnProperty.call(files, name) ? files[name] : null;
    };
    const bytes = (file) => Uint8Array.from(atob(file.data), (c) => c.charCodeAt(0));
    const dataUrl = (file) => 'data:' + file.type + ';base64,' + file.data;
    window.brozetsCarried = (address) => { const file = carried(address); return file ? dataUrl(file) : null; };

    const realFetch = window.fetch.bind(window);
    window.fetch = (resource, options) => {
        const file = carried(resource instanceof Request ? resource.url : resource);
        if (!file)
            return realFetch(resource, options);
        return Promise.resolve(new Response(bytes(file), { status: 200, headers: { 'Content-Type': file.type } }));
    };

    const realOpen = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function (method, address, ...rest) {
        const file = carried(address);
        return realOpen.call(this, method, file ? dataUrl(file) : address, ...rest);
    };

    const RealFontFace = window.FontFace;
    if (RealFontFace) {
        window.FontFace = function (family, source, descriptors) {
            if (typeof source === 'string')
                source = source.replace(/url\((['"]?)([^'")]+)\1\)/g,
                    (whole, quote, address) => { const file = carried(address); return file ? 'url(' + dataUrl(file) + ')' : whole; });
            return new RealFontFace(family, source, descriptors);
        };
        window.FontFace.prototype = RealFontFace.prototype;
    }

    const source = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
    Object.defineProperty(HTMLImageElement.prototype, 'src', {
        configurable: true, enumerable: source.enumerable,
        get() { return source.get.call(this); },
        set(address) { const file = carried(address); source.set.call(this, file ? dataUrl(file) : address); },
    });
    const realSetAttribute = Element.prototype.setAttribute;
    Element.prototype.setAttribute = function (name, value) {
        if (this instanceof HTMLImageElement && String(name).toLowerCase() === 'src') {
            const file = carried(value);
            if (file)
                value = dataUrl(file);
        }
        return realSetAttribute.call(this, name, value);
    };

    // The module's own loader, which reads the .wasm next to its script, gets it at once.
    const wasm = Object.keys(files).find((name) => name.endsWith('.wasm'));
    if (wasm) {
        window.Module = window.Module || {};
        window.Module.wasmBinary = bytes(files[wasm]);
    }
})();
"""


def file_type(path):
    return TYPES.get(path.suffix) or mimetypes.guess_type(path.name)[0] or "application/octet-stream"


def data_url(path):
    return f"data:{file_type(path)};base64,{base64.b64encode(path.read_bytes()).decode()}"


def inline_css(css, folder, site):
    def replace(match):
        address = match.group(2)
        target = (folder / address).resolve()
        if address.startswith(("data:", "#")) or not target.is_file() or site not in target.parents:
            return match.group(0)
        return f"url({data_url(target)})"

    return re.sub(r"""url\((['"]?)([^'")]+)\1\)""", replace, css)


def script_text(text):
    # A script inside the page must not close its own element early.
    return text.replace("</script", "<\\/script")


def main(arguments):
    if len(arguments) != 2:
        print("usage: single_file.py SITE_DIR OUTPUT", file=sys.stderr)
        return 2
    site, output = Path(arguments[0]).resolve(), Path(arguments[1])
    page = (site / "index.html").read_text(encoding="utf-8")

    def stylesheet(match):
        tag = match.group(0)
        href = re.search(r"""href=(['"])([^'"]+)\1""", tag)
        rel = re.search(r"""rel=(['"])([^'"]+)\1""", tag)
        if not href or not rel:
            return tag
        kinds = rel.group(2).split()
        target = site / href.group(2)
        if "stylesheet" in kinds and target.is_file():
            return "<style>" + inline_css(target.read_text(encoding="utf-8"), target.parent, site) + "</style>"
        if "manifest" in kinds:
            return ""
        if target.is_file():
            return tag.replace(href.group(0), f'href="{data_url(target)}"')
        return tag

    page = re.sub(r"<link\b[^>]*>", stylesheet, page)
    page = re.sub(r"(<style\b[^>]*>)(.*?)(</style>)",
                  lambda m: m.group(1) + inline_css(m.group(2), site, site) + m.group(3), page, flags=re.S)

    def script(match):
        attributes, address = match.group(1), match.group(3)
        target = site / address
        if not target.is_file():
            return match.group(0)
        attributes = re.sub(r"""\s*src=(['"])[^'"]+\1""", "", attributes)
        return f"<script{attributes}>" + script_text(target.read_text(encoding="utf-8")) + "</script>"

    page = re.sub(r"""<script\b([^>]*?\bsrc=(['"])([^'"]+)\2[^>]*)>\s*</script>""", script, page)

    files = {}
    for path in sorted(site.rglob("*")):
        name = path.relative_to(site).as_posix()
        if path.is_file() and name not in LEFT_OUT and not name.startswith(("words/", LEFT_OUT_PREFIX)) \
                and path.suffix not in (".js", ".css", ".part", ".map"):
            files[name] = {"type": file_type(path), "data": base64.b64encode(path.read_bytes()).decode()}
    carried = ('<script type="application/json" id="brozets-files">'
               + json.dumps(files, separators=(",", ":")) + "</script>"
               + "<script>" + script_text(PRELUDE) + "</script>")
    # First in the page, before any of its own scripts runs.
    head = re.search(r"<head\b[^>]*>", page)
    if not head:
        print("single_file.py: index.html has no <head>", file=sys.stderr)
        return 1
    page = page[:head.end()] + carried + page[head.end():]
    data = page.encode("utf-8")
    if not output.exists() or output.read_bytes() != data:
        temporary = output.with_name(output.name + ".part")
        temporary.write_bytes(data)
        temporary.replace(output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
