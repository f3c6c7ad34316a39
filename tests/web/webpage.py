# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests and benchmarks share: a browser of one of three engines (`ENGINES`), each
on a profile of its own and with every request it makes sent through the site's own server
(tools/web/serve.py) as its proxy, so that the server sees each one, to the site or to any other
origin: headless Chromium through selenium and the DevTools protocol, headless Firefox through its
own remote protocol, Marionette (a client of ours below), and WebKitGTK's MiniBrowser through
WebKitWebDriver on an X server of its own; the page's forms and controls read from the page as the
player sees them; keys and touches given as the browser's own input events; and the embedded word
lists, which tell the right basket of each word.

    browser = open_browser(site, engine="firefox", ratio=1)

What an engine's driver cannot do raises `Unsupported`, with the reason, for the test to say."""

import base64
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tools" / "web"))
import serve  # noqa: E402

ENGINES = ("chromium", "firefox", "webkit")
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
FIREFOX = "/usr/bin/firefox-esr"
WEBKITWEBDRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER_GLOB = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.*/MiniBrowser"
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


class Failure(Exception):
    pass


class Unsupported(Exception):
    """Something a scenario needs that this engine's driver does not allow: the test says so."""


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
// The text as drawn: WebKit ends a block's innerText with the line break that follows it.
const shownText = (element) => element.innerText.replace(/\n+$/, '');
const forms = {};
for (const form of document.querySelectorAll('.form')) {
    const name = form.dataset.name;
    if (!visible(form) && forms[name]) continue;
    const client = form.querySelector('.client');
    const title = form.querySelector('.title');
    const clientBox = client ? client.getBoundingClientRect() : form.getBoundingClientRect();
    // A window shown smaller than its size on the page (the game's, once the page is smaller than
    // the screen it was laid out for): its controls in its own pixels, as the program places them.
    const scale = client && client.offsetWidth ? clientBox.width / client.offsetWidth : 1;
    const controls = {};
    if (client) {
        for (const control of client.querySelectorAll('[data-name]')) {
            const box = control.getBoundingClientRect();
            controls[control.dataset.name] = {
                x: Math.round((box.left - clientBox.left) / scale), y: Math.round((box.top - clientBox.top) / scale),
                w: Math.round(box.width / scale), h: Math.round(box.height / scale), shown: visible(control),
                text: shownText(control), value: control.value === undefined ? null : control.value,
                tag: control.tagName.toLowerCase(),
            };
        }
    }
    const text = form.querySelector('.text');
    forms[name] = {
        shown: visible(form), title: title ? shownText(title) : null,
        client: place(clientBox), outer: place(form.getBoundingClientRect()), scale, controls,
        text: text ? shownText(text) : null,
        background: client ? getComputedStyle(client).backgroundColor : null,
    };
}
const active = document.activeElement;
const owner = active && active.closest('[data-name]');
return {
    forms, ready: document.body.dataset.ready || null,
    focus: owner ? owner.dataset.name : (active ? active.tagName.toLowerCase() : null),
    focusText: active ? (shownText(active) || active.value || '') : '',
    page: {w: innerWidth, h: innerHeight, ratio: devicePixelRatio},
};
"""

# Where the falling word is shown against where the program has it (its data-left and data-top),
# in the program's pixels, its transform included: [dx, dy].
WORD_SHOWN = r"""
const offset = (word) => {
    const client = word.parentElement;
    const box = word.getBoundingClientRect(), outer = client.getBoundingClientRect();
    const scale = client.offsetWidth ? outer.width / client.offsetWidth : 1;
    return [(box.left - outer.left) / scale - Number(word.dataset.left),
            (box.top - outer.top) / scale - Number(word.dataset.top)];
};
"""

# Kept by the page from the start of a game: every place the program gives the falling word, as
# it changes, with the page's clock, so that each tick's pixel and each key's ten are seen one by
# one; and at each frame drawn meanwhile (the latest few thousand), how far from it the word is
# shown.
WATCH_WORD = WORD_SHOWN + r"""
const word = document.querySelector('.form[data-name="Form1"] .client [data-name="Label6"]');
if (!word) return false;
if (window.brozetsWatch) window.brozetsWatch.stop();
const watch = {moves: [], frames: []};
const where = () => ({t: performance.now(), x: Number(word.dataset.left), y: Number(word.dataset.top),
                      text: word.innerText});
let last = where();
watch.moves.push(last);
const observer = new MutationObserver(() => {
    const now = where();
    if (now.x !== last.x || now.y !== last.y || now.text !== last.text) {
        watch.moves.push(now);
        last = now;
    }
});
observer.observe(word, {attributes: true, attributeFilter: ['data-left', 'data-top', 'class'], childList: true,
                        characterData: true, subtree: true});
let frame = 0;
const seen = () => {
    if (word.isConnected && !word.hidden) {
        const [dx, dy] = offset(word);
        watch.frames.push({t: performance.now(), dx, dy});
        if (watch.frames.length > 4000) watch.frames.shift();
    }
    frame = requestAnimationFrame(seen);
};
frame = requestAnimationFrame(seen);
watch.stop = () => { observer.disconnect(); cancelAnimationFrame(frame); };
window.brozetsWatch = watch;
return true;
"""


class Page:
    """A browser with the page open, whatever its engine: what a scenario does and reads there.
    Each engine gives js(), open(), key(), click(), touch(), drag(), screenshot_png(), reload(),
    cookies(), requests(), touch_screen(), before_scripts() and close(); what one cannot do raises
    Unsupported."""

    engine = None

    def __init__(self, site, work, prefix):
        self.site = site
        self.work = Path(work or tempfile.mkdtemp(prefix=prefix))
        self.profile = self.work / "profile"
        self.profile.mkdir(parents=True, exist_ok=True)
        self.page_requests = []

    def state(self):
        return self.js(PAGE_STATE)

    def screenshot(self, path):
        Path(path).write_bytes(self.screenshot_png())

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

    def word_shown(self):
        """How far the falling word is shown from where the program has it now, (dx, dy), and at
        each frame drawn since watch_word(): {t, dx, dy}."""
        now, frames = self.js(WORD_SHOWN + "return [offset(document.querySelector(arguments[0])),"
                              "window.brozetsWatch ? window.brozetsWatch.frames : []];",
                              self.control_selector("Form1", "Label6"))
        return tuple(now), frames


class Chromium(Page):
    """Headless Chromium on a profile of its own, every request sent through the site's server."""

    engine = "chromium"

    def __init__(self, site, ratio=1, size=(1024, 768), work=None):
        super().__init__(site, work, "brozets-web-")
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

    def key(self, name, times=1):
        # The WebDriver's actions, as the other engines': chromedriver gives the page the presses
        # of one call one after the other, each taken before the next, with no round trip of ours
        # between them (a few times faster than an input event of DevTools a command).
        Actions.key(self, name, times)

    def perform(self, sources):
        self.driver.execute("actions", {"actions": sources})
        self.driver.execute("clearActionState")

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def touch(self, x, y):
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def drag(self, points):
        (x, y), *rest = points
        self.cdp("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
        for x, y in rest:
            self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
        self.cdp("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)

    def touch_screen(self):
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.cdp("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")

    def before_scripts(self, source):
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=source)

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()

    def reload(self):
        self.driver.refresh()

    def cookies(self):
        return self.cdp("Network.getAllCookies")["cookies"]

    @property
    def root_pid(self):
        return self.driver.service.process.pid


# The name the benchmarks know it by.
Browser = Chromium


# The W3C WebDriver's key values of the keys the scenarios press.
W3C_KEYS = {"Left": "\ue012", "Right": "\ue014", "Down": "\ue015", "Up": "\ue013", "Tab": "\ue004",
            "Enter": "\ue007", "Escape": "\ue00c", "Space": " ", "F1": "\ue031"}

# What the page has fetched, in the order it asked, as its own performance timeline tells it: the
# document, then what it asked for (Firefox names a file:// document's entry "document").
PAGE_FETCHED = r"""
return [location.href].concat(performance.getEntriesByType('resource').map((e) => e.name));
"""


class Actions:
    """Input as the WebDriver's actions, which the browser gives the page as its own events:
    `perform(sources)` is the engine's."""

    def key(self, name, times=1):
        value = W3C_KEYS[name]
        self.perform([{"type": "key", "id": "keyboard",
                       "actions": [{"type": kind, "value": value}
                                   for _ in range(times) for kind in ("keyDown", "keyUp")]}])

    def pointer(self, kind, moves):
        """moves: [(x, y, down)] in CSS pixels of the viewport; pressed where down changes."""
        actions, pressed = [], False
        for x, y, down in moves:
            actions.append({"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport",
                            "duration": 0})
            if down != pressed:
                actions.append({"type": "pointerDown" if down else "pointerUp", "button": 0})
                pressed = down
        if pressed:
            actions.append({"type": "pointerUp", "button": 0})
        self.perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                       "actions": actions}])

    def click(self, x, y):
        self.pointer("mouse", [(x, y, False), (x, y, True), (x, y, False)])

    def drag(self, points):
        (x, y), *rest = points
        self.pointer("mouse", [(x, y, False), (x, y, True)] + [(px, py, True) for px, py in rest])

    def before_scripts(self, source):
        """Neither Marionette nor WebKitWebDriver runs a script before a page's own: this one
        runs once each page opened from now on has loaded, before anything else is done there."""
        self.scripts.append(source)

    def navigated(self):
        for source in self.scripts:
            self.js(source)

    def started(self, connect, size):
        """connect() reaches the browser; on any failure, what was started is stopped again."""
        try:
            connect()
            self.fit_viewport(size)
        except BaseException:
            self.close()
            raise

    def fit_viewport(self, size):
        """The window made as large as needs be for the page to have size, as headless Chromium's
        window has: its frame and bars around it."""
        self.set_window(*size)
        inner = self.js("return [innerWidth, innerHeight]")
        if list(inner) != list(size):
            self.set_window(2 * size[0] - inner[0], 2 * size[1] - inner[1])

    def requests(self):
        """The addresses the page's document has fetched (its timeline: the browser records no
        more for a page that has gone); the server, the browser's proxy, sees all the others."""
        for url in self.js(PAGE_FETCHED) or []:
            if url not in self.page_requests:
                self.page_requests.append(url)
        return list(self.page_requests)


class MarionetteError(Exception):
    pass


class Marionette:
    """Firefox's remote protocol, as much as the tests use: over TCP, each message is its JSON's
    length in bytes, a colon and the JSON; a command is [0, id, name, parameters], its answer
    [1, id, error, result]. The browser speaks first, with its protocol level."""

    def __init__(self, port, timeout=60):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
        self.buffer = b""
        self.last = 0
        hello = self.receive()
        if hello.get("marionetteProtocol") != 3:
            raise MarionetteError(f"Marionette speaks {hello}, not protocol 3")

    def receive(self):
        while b":" not in self.buffer:
            self.read()
        length, _, self.buffer = self.buffer.partition(b":")
        length = int(length)
        while len(self.buffer) < length:
            self.read()
        message, self.buffer = self.buffer[:length], self.buffer[length:]
        return json.loads(message)

    def read(self):
        data = self.socket.recv(1 << 16)
        if not data:
            raise MarionetteError("Firefox closed the connection")
        self.buffer += data

    def send(self, name, parameters=None):
        self.last += 1
        data = json.dumps([0, self.last, name, parameters or {}]).encode()
        self.socket.sendall(str(len(data)).encode() + b":" + data)
        while True:
            answer = self.receive()
            if answer[0] == 1 and answer[1] == self.last:
                break
        _, _, error, result = answer
        if error:
            raise MarionetteError(f"{name}: {error.get('error')}: {error.get('message')}")
        return result

    def close(self):
        self.socket.close()


def firefox_prefs(proxy_port, ratio):
    """A profile's prefs: Marionette on a port of the system's choosing (written back into the
    profile), every request through our proxy, the loopback included, and as little of the
    browser's own housekeeping on the network as it allows."""
    prefs = {
        "marionette.port": 0,
        "network.proxy.type": 1,
        "network.proxy.http": "127.0.0.1", "network.proxy.http_port": proxy_port,
        "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": proxy_port,
        "network.proxy.share_proxy_settings": True,
        "network.proxy.no_proxies_on": "", "network.proxy.allow_hijacking_localhost": True,
        "network.proxy.socks_remote_dns": False,
        "intl.accept_languages": "fr", "intl.locale.requested": "fr",
        "browser.shell.checkDefaultBrowser": False, "browser.startup.page": 0,
        "browser.startup.homepage": "about:blank", "browser.startup.homepage_override.mstone": "ignore",
        "browser.newtabpage.enabled": False, "browser.aboutwelcome.enabled": False,
        "startup.homepage_welcome_url": "about:blank", "startup.homepage_welcome_url.additional": "",
        "app.update.auto": False, "app.update.checkInstallTime": False, "app.normandy.enabled": False,
        "browser.safebrowsing.malware.enabled": False, "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False, "browser.safebrowsing.blockedURIs.enabled": False,
        "browser.safebrowsing.provider.mozilla.updateURL": "", "browser.safebrowsing.update.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False, "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.enabled": False, "toolkit.telemetry.unified": False,
        "toolkit.telemetry.server": "", "browser.ping-centre.telemetry": False,
        "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
        "network.dns.disablePrefetch": True, "network.prefetch-next": False,
        "network.http.speculative-parallel-limit": 0, "browser.urlbar.speculativeConnect.enabled": False,
        "extensions.update.enabled": False, "extensions.getAddons.cache.enabled": False,
        "extensions.blocklist.enabled": False, "extensions.systemAddon.update.enabled": False,
        "services.settings.server": "", "browser.search.update": False,
        "media.gmp-manager.updateEnabled": False, "media.gmp-gmpopenh264.enabled": False,
        "browser.region.update.enabled": False, "browser.region.network.url": "",
        "geo.provider.network.url": "", "identity.fxaccounts.enabled": False,
        "browser.contentblocking.report.lockwise.enabled": False, "messaging-system.rsexperimentloader.enabled": False,
        "browser.translations.enable": False, "signon.rememberSignons": False,
        # A tap is a tap however late the loaded machine delivers its end (300 ms at most, else).
        "apz.max_tap_time": 10000,
        # Full screen at once, with no notice over the page.
        "full-screen-api.warning.timeout": 0, "full-screen-api.warning.delay": -1,
        "full-screen-api.transition-duration.enter": "0 0", "full-screen-api.transition-duration.leave": "0 0",
    }
    if ratio != 1:
        prefs["layout.css.devPixelsPerPx"] = str(float(ratio))
    return "".join(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n" for name, value in prefs.items())


class Firefox(Actions, Page):
    """Headless Firefox ESR driven through Marionette, on a profile of its own, every request
    sent through the site's server."""

    engine = "firefox"

    def __init__(self, site, ratio=1, size=(1024, 768), work=None):
        super().__init__(site, work, "brozets-firefox-")
        (self.profile / "user.js").write_text(firefox_prefs(site.server_address[1], ratio))
        self.scripts = []
        self.log = open(self.work / "firefox.log", "wb")
        # The screen of a headless Firefox, which its full screen fills, in CSS pixels.
        environment = dict(os.environ, MOZ_HEADLESS="1", MOZ_HEADLESS_WIDTH=str(size[0] * ratio),
                           MOZ_HEADLESS_HEIGHT=str(size[1] * ratio), LANG="fr_FR.UTF-8")
        self.process = subprocess.Popen(
            [FIREFOX, "--marionette", "--headless", "--no-remote", "-profile", str(self.profile)],
            env=environment, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        self.client = None
        self.started(self.connect, size)

    def connect(self):
        port_file = self.profile / "MarionetteActivePort"
        check(poll(60, lambda: port_file.is_file() and port_file.read_text().strip().isdigit(), 0.1),
              f"Firefox wrote no Marionette port in its profile (its log: {self.work}/firefox.log)")
        self.client = Marionette(int(port_file.read_text()))
        self.client.send("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
            "acceptInsecureCerts": False, "pageLoadStrategy": "normal"}}})
        self.client.send("WebDriver:SetTimeouts", {"script": 30000, "pageLoad": 60000})

    def close(self):
        try:
            if self.client:
                try:
                    self.client.send("Marionette:Quit", {"flags": ["eForceQuit"]})
                except (MarionetteError, OSError):
                    pass
                self.client.close()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        finally:
            self.log.close()
            shutil.rmtree(self.work, ignore_errors=True)

    def set_window(self, width, height):
        self.client.send("WebDriver:SetWindowRect", {"x": 0, "y": 0, "width": width, "height": height})

    def js(self, script, *arguments):
        return self.client.send("WebDriver:ExecuteScript", {"script": script, "args": list(arguments)})["value"]

    def open(self, url):
        self.page_requests = []
        self.client.send("WebDriver:Navigate", {"url": url})
        self.navigated()

    def reload(self):
        # Opened again at its address: Marionette's own Refresh bypasses the service worker.
        url = self.client.send("WebDriver:GetCurrentURL")["value"]
        self.client.send("WebDriver:Navigate", {"url": url})
        self.navigated()

    def perform(self, sources):
        self.client.send("WebDriver:PerformActions", {"actions": sources})
        self.client.send("WebDriver:ReleaseActions")

    def touch(self, x, y):
        self.pointer("touch", [(x, y, False), (x, y, True), (x, y, False)])

    def touch_screen(self):
        # Firefox gives touch actions as touch events to any page.
        pass


    def screenshot_png(self):
        return base64.b64decode(self.client.send("WebDriver:TakeScreenshot", {"full": False})["value"])

    def cookies(self):
        cookies = self.client.send("WebDriver:GetCookies")
        return cookies["value"] if isinstance(cookies, dict) else cookies

    @property
    def root_pid(self):
        return self.process.pid


def minibrowser():
    import glob
    found = sorted(glob.glob(MINIBROWSER_GLOB))
    check(found, f"no MiniBrowser at {MINIBROWSER_GLOB}: the package webkit2gtk-driver brings it")
    return found[-1]


class Xvfb:
    """An X server of the test's own, on the first free display."""

    def __init__(self, size, work):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=open(work / "xvfb.log", "wb"))
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                data = pipe.read(1)
                if not data:
                    break
                number += data
        check(number.strip().isdigit(), f"Xvfb gave no display (its log: {work}/xvfb.log)")
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class WebKit(Actions, Page):
    """WebKitGTK's MiniBrowser driven through WebKitWebDriver on an X server of its own, every
    request sent through the site's server."""

    engine = "webkit"

    def __init__(self, site, ratio=1, size=(1024, 768), work=None):
        super().__init__(site, work, "brozets-webkit-")
        self.scripts = []
        self.driver = self.service = None
        # The screen, which the full screen fills, in device pixels.
        self.xvfb = Xvfb((size[0] * ratio, size[1] * ratio), self.work)
        self.started(lambda: self.connect(ratio), size)

    def connect(self, ratio):
        from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
        from selenium.webdriver.webkitgtk.options import Options
        from selenium.webdriver.webkitgtk.service import Service as WebKitService
        options = Options()
        options.binary_location = minibrowser()
        options.add_argument("--automation")
        proxy = f"127.0.0.1:{self.site.server_address[1]}"
        options.set_capability("proxy", {"proxyType": "manual", "httpProxy": proxy, "sslProxy": proxy,
                                         "noProxy": []})
        environment = dict(os.environ, DISPLAY=self.xvfb.display, GDK_SCALE=str(ratio), GDK_DPI_SCALE="1",
                           LANG="fr_FR.UTF-8", LANGUAGE="fr", XDG_CACHE_HOME=str(self.work / "cache"),
                           XDG_DATA_HOME=str(self.work / "data"), XDG_CONFIG_HOME=str(self.work / "config"),
                           HOME=str(self.work),
                           # GTK's own data (its settings' schemas): the tests point the
                           # desktop's data folders away from the machine's teacher's lists.
                           XDG_DATA_DIRS="/usr/local/share:/usr/share")
        environment.pop("WAYLAND_DISPLAY", None)
        # Started here for its environment, which selenium's WebKitGTK does not pass on.
        self.service = WebKitService(executable_path=WEBKITWEBDRIVER, env=environment,
                                     log_path=str(self.work / "webkitwebdriver.log"))
        self.service.start()
        self.driver = RemoteWebDriver(command_executor=self.service.service_url, options=options)
        self.driver.set_script_timeout(30)

    def close(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            if self.service:
                self.service.stop()
            self.xvfb.stop()
            shutil.rmtree(self.work, ignore_errors=True)

    def set_window(self, width, height):
        self.driver.set_window_rect(0, 0, width, height)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def open(self, url):
        self.page_requests = []
        self.driver.get(url)
        self.navigated()

    def reload(self):
        self.driver.refresh()
        self.navigated()

    perform = Chromium.perform

    NO_TOUCH = ("WebKitWebDriver gives no touch input: its touch actions reach the page as a mouse's, "
                "and the page has no touch events")

    def touch(self, x, y):
        raise Unsupported(self.NO_TOUCH)

    def touch_screen(self):
        raise Unsupported(self.NO_TOUCH)


    def screenshot_png(self):
        # Its snapshot is of the last frame drawn: the page's latest changes drawn first.
        self.js("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")
        return self.driver.get_screenshot_as_png()

    def cookies(self):
        return self.driver.get_cookies()

    @property
    def root_pid(self):
        return self.service.process.pid


def open_browser(site, engine="chromium", ratio=1, size=(1024, 768), work=None):
    """A browser of the engine given, the site's server as its proxy."""
    kinds = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
    check(engine in kinds, f"no engine {engine!r}: one of {', '.join(ENGINES)}")
    return kinds[engine](site, ratio=ratio, size=size, work=work)


def start_site(site_dir, words=None):
    index = Path(site_dir) / "index.html"
    check(index.is_file(), f"no site in {site_dir}: `make web` builds it")
    return serve.Site(site_dir, words).start()
