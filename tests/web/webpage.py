# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests and benchmarks share: headless Chromium driven through selenium and the
DevTools protocol, with a profile of its own and every request it makes sent through the site's
own server (tools/web/serve.py) as its proxy, so that the server sees each one, to the site or to
any other origin; the page's forms and controls read from the page as the player sees them; keys
and touches given as the browser's own input events; and the embedded word lists, which tell
the right basket of each word."""

import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tools" / "web"))
import serve  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
GOLD = (239, 209, 87)

# The drills: their items on the start panel, and for each category its label, word list and the
# article of the wrong-answer message.
DRILLS = [
    ("Types de mots", [("Nom", "NOMS", "un"), ("Verbe", "VERBES", "un"),
                       ("Adjectif qualificatif", "QUAL", "un"), ("Adverbe", "ADVERBES", "un"),
                       ("Conjonction", "CONJ", "une")]),
    ("Genre des noms ", [("Masculin", "MASCULIN", ""), ("Féminin", "FEMININ", "")]),
    ("Groupe des verbes", [("1er groupe", "GROUP1", "du"), ("2ème groupe", "GROUP2", "du"),
                           ("3ème groupe", "GROUP3", "du")]),
]

KEYS = {
    "Left": ("ArrowLeft", 37, ""), "Right": ("ArrowRight", 39, ""), "Down": ("ArrowDown", 40, ""),
    "Up": ("ArrowUp", 38, ""), "Tab": ("Tab", 9, ""), "Enter": ("Enter", 13, "\r"),
    "Escape": ("Escape", 27, ""), "Space": (" ", 32, " "), "F1": ("F1", 112, ""),
}
CODES = {"Left": "ArrowLeft", "Right": "ArrowRight", "Down": "ArrowDown", "Up": "ArrowUp",
         "Space": "Space", "Enter": "Enter", "Escape": "Escape", "Tab": "Tab", "F1": "F1"}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


quiet = False


def step(message):
    if quiet:
        return
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def poll(seconds, probe, interval=0.02):
    """Runs probe until it returns something true, for at most seconds; returns its last result."""
    limit = time.monotonic() + seconds
    while True:
        result = probe()
        if result or time.monotonic() > limit:
            return result
        time.sleep(interval)


def word_lists():
    """Each drill's words, with the slot (1-based) of the list each comes from."""
    drills = []
    for _, categories in DRILLS:
        words = {}
        for slot, (_, name, _) in enumerate(categories, 1):
            text = (SOURCE_DIR / "content" / "words" / f"{name}.txt").read_bytes().decode("cp1252")
            for word in text.splitlines():
                if word:
                    words.setdefault(word, set()).add(slot)
        drills.append(words)
    return drills


# Read in the page: the forms, their controls and the message box, in CSS pixels of the page,
# a control's place given in its form's client area.
PAGE_STATE = r"""
const visible = (element) => {
    if (!element || !element.isConnected) return false;
    const style = getComputedStyle(element);
    if (style.display === 'none' || style.visibility === 'hidden') return false;
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0;
};
const place = (box) => ({x: box.left, y: box.top, w: box.width, h: box.height});
const forms = {};
for (const form of document.querySelectorAll('.form')) {
    const name = form.dataset.name;
    if (!visible(form) && forms[name]) continue;
    const client = form.querySelector('.client');
    const title = form.querySelector('.title');
    const clientBox = client ? client.getBoundingClientRect() : form.getBoundingClientRect();
    const controls = {};
    if (client) {
        for (const control of client.querySelectorAll('[data-name]')) {
            const box = control.getBoundingClientRect();
            controls[control.dataset.name] = {
                x: Math.round(box.left - clientBox.left), y: Math.round(box.top - clientBox.top),
                w: Math.round(box.width), h: Math.round(box.height), shown: visible(control),
                text: control.innerText, value: control.value === undefined ? null : control.value,
                tag: control.tagName.toLowerCase(),
            };
        }
    }
    const text = form.querySelector('.text');
    forms[name] = {
        shown: visible(form), title: title ? title.innerText : null,
        client: place(clientBox), outer: place(form.getBoundingClientRect()), controls,
        text: text ? text.innerText : null,
        background: client ? getComputedStyle(client).backgroundColor : null,
    };
}
const active = document.activeElement;
const owner = active && active.closest('[data-name]');
return {
    forms, ready: document.body.dataset.ready || null,
    focus: owner ? owner.dataset.name : (active ? active.tagName.toLowerCase() : null),
    focusText: active ? (active.innerText || active.value || '') : '',
    page: {w: innerWidth, h: innerHeight, ratio: devicePixelRatio},
};
"""

# Kept by the page from the start of a game: every place the falling word takes, as its style
# changes, with the page's clock, so that each tick's pixel and each key's ten are seen one by one.
WATCH_WORD = r"""
const word = document.querySelector('.form[data-name="Form1"] .client [data-name="Label6"]');
if (!word) return false;
if (window.brozetsWatch) window.brozetsWatch.observer.disconnect();
const watch = {moves: [], observer: null};
const where = () => ({t: performance.now(), x: word.offsetLeft, y: word.offsetTop, text: word.innerText});
let last = where();
watch.moves.push(last);
watch.observer = new MutationObserver(() => {
    const now = where();
    if (now.x !== last.x || now.y !== last.y || now.text !== last.text) {
        watch.moves.push(now);
        last = now;
    }
});
watch.observer.observe(word, {attributes: true, attributeFilter: ['style', 'class'], childList: true,
                              characterData: true, subtree: true});
window.brozetsWatch = watch;
return true;
"""


class Browser:
    """Headless Chromium on a profile of its own, every request sent through the site's server."""

    def __init__(self, site, ratio=1, size=(1024, 768), work=None):
        self.site = site
        self.work = Path(work or tempfile.mkdtemp(prefix="brozets-web-"))
        self.profile = self.work / "profile"
        self.profile.mkdir(parents=True, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        arguments = [
            "--headless=new", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--no-first-run", "--no-default-browser-check", "--lang=fr",
            f"--user-data-dir={self.profile}", f"--window-size={size[0]},{size[1]}",
            # A screen of its own, as the game window fills it once "Commencer" asks for the
            # whole screen; given in device pixels.
            f"--force-device-scale-factor={ratio}",
            f"--screen-info={{{size[0] * ratio}x{size[1] * ratio} devicePixelRatio={ratio}}}",
            # As little of the browser's own housekeeping on the network as it allows.
            "--no-pings", "--disable-domain-reliability", "--disable-client-side-phishing-detection",
            "--disable-default-apps", "--dns-prefetch-disable",
            "--disable-features=NetworkTimeServiceQuerying,OptimizationHints,Translate,MediaRouter,"
            "AutofillServerCommunication,CertificateTransparencyComponentUpdater,"
            "DialMediaRouteProvider,PreconnectToSearch,SignInProfileCreation",
            # Every request goes through our server, the page's own included.
            f"--proxy-server=http://127.0.0.1:{site.server_address[1]}",
            "--proxy-bypass-list=<-loopback>",
        ]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        for argument in arguments:
            options.add_argument(argument)
        # The DevTools protocol's record of every request the page makes, to any address.
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        options.add_experimental_option("perfLoggingPrefs", {"enableNetwork": True, "enablePage": False})
        self.page_requests = []
        self.page_prefix = ""
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_script_timeout(30)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.work, ignore_errors=True)

    def requests(self):
        """Every address the page has asked for so far, as the browser's DevTools saw them."""
        import json
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # Only what our page's documents ask for: the browser's own pages (its new tab) too
            # are in the record.
            if message.get("method") == "Network.requestWillBeSent" and \
                    message["params"].get("documentURL", "").startswith(self.page_prefix):
                self.page_requests.append(message["params"]["request"]["url"])
        return list(self.page_requests)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def open(self, url):
        # What the browser's first tab loaded before is not the page's.
        self.page_prefix = ""
        self.requests()
        self.page_requests = []
        self.page_prefix = url.rsplit("/", 1)[0] + "/"
        self.driver.get(url)

    def state(self):
        return self.js(PAGE_STATE)

    def key(self, name, times=1):
        key, code, text = KEYS[name]
        for _ in range(times):
            down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": CODES[name],
                    "windowsVirtualKeyCode": code, "nativeVirtualKeyCode": code}
            if text:
                down["text"] = text
                down["unmodifiedText"] = text
            self.cdp("Input.dispatchKeyEvent", **down)
            self.cdp("Input.dispatchKeyEvent", type="keyUp", key=key, code=CODES[name],
                     windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def touch(self, x, y):
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        Path(path).write_bytes(self.driver.get_screenshot_as_png())

    def pixel(self, png, x, y):
        """The colour of one CSS pixel of a screenshot, at the page's device pixel ratio."""
        from PIL import Image  # only where a colour is checked
        import io
        ratio = self.js("return devicePixelRatio")
        image = Image.open(io.BytesIO(png)).convert("RGB")
        return image.getpixel((int(x * ratio), int(y * ratio)))

    # --- The page's forms.

    def wait_ready(self, seconds=30):
        check(poll(seconds, lambda: self.js("return document.body && document.body.dataset.ready") == "1"),
              "the start panel is not shown: document.body.dataset.ready never became 1")

    def form(self, name):
        return self.state()["forms"].get(name)

    def shown(self, name):
        form = self.form(name)
        return form if form and form["shown"] else None

    def message(self):
        return self.shown("message")

    def wait_form(self, name, seconds=15):
        form = poll(seconds, lambda: self.shown(name))
        check(form, f"{name} is not shown")
        return form

    def wait_gone(self, name, seconds=15):
        check(poll(seconds, lambda: not self.shown(name)), f"{name} is still shown")

    def element_centre(self, selector):
        box = self.js("const e = document.querySelector(arguments[0]);"
                      "if (!e) return null; const b = e.getBoundingClientRect();"
                      "return [b.left + b.width / 2, b.top + b.height / 2];", selector)
        check(box, f"nothing in the page matches {selector}")
        return box

    def control_selector(self, form, control):
        return f'.form[data-name="{form}"] .client [data-name="{control}"]'

    def click_control(self, form, control):
        self.click(*self.element_centre(self.control_selector(form, control)))

    def message_ok(self):
        return '.form.message[data-name="message"] button'

    def watch_word(self):
        check(self.js(WATCH_WORD), "no falling word (Label6) in the game window")

    def moves(self):
        return self.js("return window.brozetsWatch ? window.brozetsWatch.moves : []")


def start_site(site_dir, words=None):
    index = Path(site_dir) / "index.html"
    check(index.is_file(), f"no site in {site_dir}: `make web` builds it")
    return serve.Site(site_dir, words).start()
