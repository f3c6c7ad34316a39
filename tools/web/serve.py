#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A static server for the site, on 127.0.0.1 only (`make web-serve`), which the browser tests and
benchmarks also run in their own process. It compresses what compresses (gzip), as a static host
would, and asks the browser to check each file again at every use (a 304 when it has not
changed), so that only the service worker makes the page work with no server. Given as the browser's proxy, it also sees every request for
another origin; it answers none of them, and keeps them in its log with the others.

    serve.py [--port N] [--words DIR] [--every-path] [--long-lived] SITE_DIR

--words serves DIR as the words/ folder beside the page, a teacher's own lists.
--every-path answers a file it does not have with the site's index.html, status 200, as many
static hosts and single-page-app servers do.
--long-lived serves every file as a host that lets browsers keep it for a year and dates every
file alike, long ago (as a copy that keeps a build's dates does): a browser that asks whether a
file has changed since then is told no, whatever it holds now.
"""

import email.utils

import argparse
import gzip
import hashlib
import http.server
import mimetypes
import socket
import sys
import threading
import urllib.parse
from pathlib import Path

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".woff2": "font/woff2", ".mp3": "audio/mpeg", ".js": "text/javascript",
         ".txt": "text/plain; charset=utf-8", ".html": "text/html; charset=utf-8"}
COMPRESSED = {".html", ".js", ".wasm", ".css", ".json", ".webmanifest", ".txt", ".svg"}
# The one date of every file of a long-lived host.
LONG_AGO = email.utils.formatdate(946684800, usegmt=True)


class Request:
    """One request as the server saw it: its address, whether it was for the site, and the bytes
    sent back, headers included."""

    def __init__(self, method, url, own, status, sent, referrer=None):
        self.method, self.url, self.own, self.status, self.sent = method, url, own, status, sent
        # Who asked: a page's request names its page, the browser's own housekeeping does not.
        self.referrer = referrer

    def __repr__(self):
        return f"{self.method} {self.url} {self.status} {self.sent} bytes"


class Site(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, root, words=None, port=0, every_path=False, long_lived=False):
        self.root = Path(root).resolve()
        self.words = Path(words).resolve() if words else None
        self.every_path = every_path
        self.long_lived = long_lived
        self.requests = []
        self.lock = threading.Lock()
        self.connections = set()
        self.stopped = False
        super().__init__(("127.0.0.1", port), Handler)

    def handle_error(self, request, client_address):
        # A browser drops the connections it no longer needs, a refused one most of all.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    @property
    def origin(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def record(self, request):
        with self.lock:
            self.requests.append(request)

    def taken(self):
        with self.lock:
            return list(self.requests)

    def foreign(self):
        return [request for request in self.taken() if not request.own]

    def foreign_from_site(self):
        """Requests for another origin that the site's pages or worker made."""
        return [request for request in self.foreign()
                if request.referrer and request.referrer.startswith(self.origin)]

    def start(self):
        thread = threading.Thread(target=self.serve_forever, daemon=True)
        thread.start()
        return self

    def stop(self):
        """Gone as a server gone from the network: the connections the browser keeps open for
        its next requests are closed too, and nothing more is answered."""
        self.stopped = True
        self.shutdown()
        self.server_close()
        with self.lock:
            for connection in self.connections:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "Brozets"
    sys_version = ""

    def log_message(self, format, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if status != 304:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self._sent = len(body)
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_header(self, keyword, value):
        self._header_bytes = getattr(self, "_header_bytes", 0) + len(keyword) + len(value) + 4
        super().send_header(keyword, value)

    def setup(self):
        super().setup()
        with self.server.lock:
            self.server.connections.add(self.connection)

    def finish(self):
        with self.server.lock:
            self.server.connections.discard(self.connection)
        super().finish()

    def handle_one_request(self):
        self._header_bytes = 0
        self._sent = 0
        if self.server.stopped:
            self.close_connection = True
            return
        super().handle_one_request()

    def done(self, url, own, status):
        referrer = self.headers.get("Referer") or self.headers.get("Origin")
        self.server.record(Request(self.command, url, own, status, self._sent + self._header_bytes,
                                   referrer))

    def do_CONNECT(self):
        self.answer(403)
        self.done("https://" + self.path, False, 403)
        self.close_connection = True

    def do_HEAD(self):
        self.do_GET()

    def do_POST(self):
        self.do_GET()

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path)
        own_hosts = {f"127.0.0.1:{self.server.server_address[1]}", ""}
        if parts.scheme and (parts.scheme != "http" or parts.netloc not in own_hosts):
            # Asked of us as the browser's proxy, for an origin that is not the site's.
            self.answer(502)
            self.done(self.path, False, 502)
            return
        url = self.server.origin + parts.path + (f"?{parts.query}" if parts.query else "")
        if self.command not in ("GET", "HEAD"):
            self.answer(405)
            self.done(url, True, 405)
            return
        path = urllib.parse.unquote(parts.path)
        root = self.server.root
        if self.server.words and path.startswith("/words/"):
            root, path = self.server.words, path[len("/words"):]
        target = (root / path.lstrip("/")).resolve()
        if target.is_dir():
            target = target / "index.html"
        if root != target and root not in target.parents or not target.is_file():
            if not self.server.every_path:
                self.answer(404, b"", [("Content-Type", "text/plain")])
                self.done(url, True, 404)
                return
            target = self.server.root / "index.html"
        body = target.read_bytes()
        if self.server.long_lived:
            self.long_lived(url, target, body)
            return
        # Checked again at every use, as a static host's files are: unchanged, it costs a 304.
        tag = '"' + hashlib.sha256(body).hexdigest()[:20] + '"'
        headers = [("Content-Type", TYPES.get(target.suffix)
                    or mimetypes.guess_type(target.name)[0] or "application/octet-stream"),
                   ("Cache-Control", "no-cache"), ("ETag", tag)]
        if self.headers.get("If-None-Match") == tag:
            self.answer(304, b"", headers[1:])
            self.done(url, True, 304)
            return
        if target.suffix in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzip.compress(body, 9, mtime=0)
            headers.append(("Content-Encoding", "gzip"))
        self.answer(200, body, headers)
        self.done(url, True, 200)

    def long_lived(self, url, target, body):
        headers = [("Content-Type", TYPES.get(target.suffix)
                    or mimetypes.guess_type(target.name)[0] or "application/octet-stream"),
                   ("Cache-Control", "public, max-age=31536000"), ("Last-Modified", LONG_AGO)]
        if self.headers.get("If-Modified-Since"):
            self.answer(304, b"", headers[1:])
            self.done(url, True, 304)
            return
        self.answer(200, body, headers)
        self.done(url, True, 200)


def main(arguments):
    parser = argparse.ArgumentParser(description="Serves the Brozets site on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8064)
    parser.add_argument("--words", help="a teacher's lists, served as words/ beside the page")
    parser.add_argument("--every-path", action="store_true",
                        help="answer a missing file with index.html, as many hosts do")
    parser.add_argument("--long-lived", action="store_true",
                        help="let browsers keep every file for a year, all dated long ago")
    parser.add_argument("site")
    options = parser.parse_args(arguments)
    if not (Path(options.site) / "index.html").is_file():
        print(f"serve.py: no index.html in {options.site}: build the site first (make web)",
              file=sys.stderr)
        return 1
    site = Site(options.site, options.words, options.port, options.every_path, options.long_lived)
    print(f"Brozets on {site.origin}/ (this computer only); Ctrl+C stops it", flush=True)
    try:
        site.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
