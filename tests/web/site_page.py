#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a site meets it on a school's host and its pupils' screens: a new version put on
the host reaching the pupils, a tab left open included, with offline play kept; a host that
answers every path with its own page; tablets held upright and sideways; a first visit that
fetches each file once. Played as play_page.py plays, in headless Chromium unless told.

    site_page.py [--engine chromium|firefox|webkit] [--size WxH] [--docs DIR] SCENARIO SITE_DIR OUTDIR

With --docs, the screenshots the README shows are also written there, made small.
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from play_page import LISTS, SKIPPED, Play, shown_with_the_program, write_lists  # noqa: E402
from webpage import (DRILLS, ENGINES, SOURCE_DIR, Failure, Unsupported, check, open_browser,  # noqa: E402
                     poll, serve, step)

SERVICE_WORKER = SOURCE_DIR / "tools" / "web" / "service_worker.py"


def program_version():
    """The version the desktop program reports, from the project's CMake file."""
    text = (SOURCE_DIR / "CMakeLists.txt").read_text()
    return re.search(r"project\(Brozets VERSION ([0-9.]+)", text).group(1)


class SitePlay(Play):
    """A scenario's page on a host of its own, in a copy of the site that the scenario may change."""

    def __init__(self, site_dir, out, size=(1024, 768), lists=None, pages=None, every_path=False,
                 long_lived=False, docs=None, engine="chromium"):
        self.work = Path(tempfile.mkdtemp(prefix="brozets-site-"))
        self.site_dir = self.work / "site"
        shutil.copytree(site_dir, self.site_dir)
        words = None
        if lists or pages:
            words = self.work / "words"
            write_lists(words, lists or {})
            for name, text in (pages or {}).items():
                (words / f"{name}.txt").write_text(text, encoding="utf-8")
        self.out = Path(out)
        self.out.mkdir(parents=True, exist_ok=True)
        self.docs = Path(docs) if docs else None
        self.ratio = 1
        self.size = size
        self.engine = engine
        self.site = serve.Site(self.site_dir, words, every_path=every_path,
                               long_lived=long_lived).start()
        try:
            self.browser = open_browser(self.site, engine, size=size)
        except BaseException:
            self.site.stop()
            shutil.rmtree(self.work, ignore_errors=True)
            raise

    def close(self):
        try:
            super().close()
        finally:
            shutil.rmtree(self.work, ignore_errors=True)

    def shot(self, name):
        png = self.browser.screenshot_png()
        (self.out / f"{self.shot_name(name)}-{self.size[0]}x{self.size[1]}.png").write_bytes(png)
        return png

    def run(self, scenario):
        """Plays the scenario, then checks that nothing went to another origin: the exit status."""
        started = time.monotonic()
        step(f"{scenario.__name__} in {self.engine}")
        try:
            scenario(self)
            if not self.site.stopped:
                self.no_foreign_requests()
        except Failure as failure:
            self.tell_failure(failure)
            return 1
        except Unsupported as reason:
            print(f"SKIP: {scenario.__name__} in {self.engine}: {reason}", flush=True)
            return SKIPPED
        step(f"{scenario.__name__} passed in {time.monotonic() - started:.0f} s")
        return 0

    def tell_failure(self, failure):
        print(f"FAIL: {failure}", file=sys.stderr)
        try:
            self.shot("failure")
        except Exception as error:  # the browser itself may be what failed
            print(f"no screenshot of the failure: {error}", file=sys.stderr)
            return
        print(f"page at the failure: {self.out}/{self.shot_name('failure')}-{self.size[0]}x{self.size[1]}.png",
              file=sys.stderr)

    # --- The host's files.

    def new_build(self, number):
        """What a new build changes: the program, its style sheet, and so the worker's version."""
        with open(self.site_dir / "brozets.js", "a") as script:
            script.write(f"\nwindow.brozetsBuild = {number};\n")
        with open(self.site_dir / "brozets.css", "a") as style:
            style.write(f"\nbody {{ background-color: rgb({number}, 2, 3); }}\n")
        subprocess.run([sys.executable, str(SERVICE_WORKER), str(SOURCE_DIR / "tools" / "web" / "sw.js"),
                        str(self.site_dir), program_version()], check=True)

    def edit_page(self, title):
        """A teacher's own change to index.html alone."""
        page = self.site_dir / "index.html"
        text = page.read_text(encoding="utf-8")
        text = re.sub(r"<title>[^<]*</title>", f"<title>{title}</title>", text)
        page.write_text(text, encoding="utf-8")

    # --- The page as it runs.

    def build(self):
        return self.browser.js("return window.brozetsBuild || 1")

    def background(self):
        return self.browser.js("return getComputedStyle(document.body).backgroundColor")

    def wait_controlled(self):
        check(poll(30, lambda: self.browser.js("return !!navigator.serviceWorker.controller")),
              "no service worker controls the page")

    def mark(self):
        """Marks the page in its window: gone once it has been loaded again."""
        self.browser.js("window.brozetsLoadedBefore = true")

    def reloaded(self):
        # Between two pages the document may have no body yet.
        return self.browser.js("return !window.brozetsLoadedBefore && !!document.body"
                               " && document.body.dataset.ready === '1'")

    def caches(self):
        return self.browser.js("return caches.keys()")

    def look_again(self):
        """What the page does when it is looked at again, after days in a tab out of sight."""
        self.browser.js("document.dispatchEvent(new Event('visibilitychange'))")


def loads_until(play, done, seconds=60):
    """Opens the page again, as a pupil starts the game: a driver's own reload may be one that
    bypasses the worker. Then the pages loaded in the window, each told by its own time origin,
    read as often as the page answers, until done(build, title) and a second more; [] when done
    never came."""
    b = play.browser
    b.open(play.url)
    loaded = []

    def look():
        try:
            seen = b.js("return [performance.timeOrigin, window.brozetsBuild || 1, document.title,"
                        " document.body.dataset.ready === '1']")
        except Exception:  # between two pages
            return None
        if seen and seen[0] not in loaded:
            loaded.append(seen[0])
        return seen and seen[3] and done(seen[1], seen[2])

    if not poll(seconds, look):
        return []
    poll(1, lambda: look() and False)
    return loaded


def build_arrives(play, number):
    """The host has a new build: at the next start the pupil gets it, with one reload at most."""
    b = play.browser
    play.new_build(number)
    loaded = loads_until(play, lambda build, title: build == number)
    check(loaded, f"build {number} is not there after a reload: the page runs build {play.build()}")
    check(play.background() == f"rgb({number}, 2, 3)", f"the new build's style sheet is not used: {play.background()}")
    b.wait_form("Form2")
    check(play.build() == number and len(loaded) <= 2,
          f"the page was loaded {len(loaded)} times for the new build (the start, then one reload at most)")
    step(f"build {number}: there after the start and {len(loaded) - 1} reload of its own")


def update(play):
    """A host whose files keep an old date and let the browser keep them for a year: a new build,
    then index.html alone edited, reach the page at its next start; offline, it still plays."""
    b = play.browser
    play.open()
    play.wait_controlled()
    # The version it runs, the desktop's, in a corner off the start panel.
    version = b.js("""const v = document.querySelector('.version'); if (!v) return null;
        const r = v.getBoundingClientRect(); return {text: v.innerText, x: r.left, y: r.top, w: r.width,
        h: r.height, shown: getComputedStyle(v).visibility !== 'hidden' && r.width > 0};""")
    wanted = f"Brozets {program_version()}"
    check(version and version["text"] == wanted and version["shown"],
          f"the page does not show its version {wanted!r}: {version}")
    panel = b.shown("Form2")["outer"]
    page = b.state()["page"]
    check(version["x"] >= panel["x"] + panel["w"] or version["y"] >= panel["y"] + panel["h"],
          f"the version {version} is on the start panel {panel}")
    check(version["x"] + version["w"] <= page["w"] and version["y"] + version["h"] <= page["h"],
          f"the version {version} is off the page {page}")
    play.shot("update-start")
    # A pupil's second day: the page from the worker.
    b.open(play.url)
    b.wait_ready()
    check(play.build() == 1, "the first build is not the one running")
    build_arrives(play, 2)
    # A teacher edits the page alone: the next start shows it, with no reload of its own.
    play.edit_page("Brozets - CM2")
    loaded = loads_until(play, lambda build, title: title == "Brozets - CM2", 30)
    check(loaded, f"the edited page is not shown: its title is {b.js('return document.title')!r}")
    b.wait_ready()
    check(len(loaded) == 1, f"the edited page was loaded {len(loaded)} times, not once")
    build_arrives(play, 3)
    check(b.js("return document.title") == "Brozets - CM2", "the teacher's page was lost with the new build")
    names = play.caches()
    check(len(names) == 1, f"the old builds' caches are kept: {names}")
    play.no_foreign_requests()
    # With no network: the last build, whole, and a game.
    play.site.stop()
    b.open(play.url)
    b.wait_ready()
    check(play.build() == 3 and b.js("return document.title") == "Brozets - CM2",
          f"offline, the page runs build {play.build()}, titled {b.js('return document.title')!r}")
    play.start_game(0)
    for outcome in ("right", "wrong", "missed"):
        play.play_question(0, outcome)
        play.dismiss("Enter")
    step("offline after the updates: build 3 and the edited page, three questions played")


def update_open_tab(play):
    """A tab left open: a new build arrives while a game is under way, and the page waits for the
    game's end to reload; an edited page, looked at again, is reloaded at once."""
    b = play.browser
    play.open()
    play.wait_controlled()
    first = play.caches()
    play.start_game(0)
    # The new build installs while the first answer's box is up: the game is under way, and its
    # word does not fall meanwhile. A word left falling through the installation, which takes
    # seconds on a loaded machine, would come down before the arrows that steer it.
    play.play_question(0, "right")
    play.new_build(2)
    play.mark()
    play.look_again()
    check(poll(60, lambda: play.caches() not in ([], first) and len(play.caches()) == 1),
          f"the new build is not installed: caches {play.caches()}")
    time.sleep(1)
    check(b.js("return !!window.brozetsLoadedBefore") and b.shown("Form1") and b.message(),
          "the page reloaded in the middle of a game")
    play.dismiss("Enter")
    try:
        play.question()
    finally:
        check(b.js("return !!window.brozetsLoadedBefore"), "the page reloaded in the middle of a game, as a box closed")
    play.play_question(0, "wrong")
    play.dismiss("click")
    check(b.js("return !!window.brozetsLoadedBefore"), "the page reloaded in the middle of a game")
    play.question()
    b.click(*b.element_centre('.form[data-name="Form1"] .title button.close[aria-label="Fermer"]'))
    check(poll(60, lambda: play.reloaded() and play.build() == 2),
          f"back on the start panel, the page did not reload for build 2: it runs {play.build()}")
    step("a new build arrived mid-game; the page reloaded for it once the game was closed")
    play.edit_page("Brozets - CE2")
    play.mark()
    play.look_again()
    check(poll(60, lambda: play.reloaded() and b.js("return document.title") == "Brozets - CE2"),
          f"the edited page is not shown once looked at again: {b.js('return document.title')!r}")
    step("the edited page reloaded once looked at again, on the start panel")


def every_path(play):
    """A host that answers every missing file with its index.html: no list there is a list; a
    page served as text is no list either; the box of a list with many problems tells what to do
    in a browser."""
    b = play.browser
    b.open(play.url)
    box = poll(30, b.message)
    check(box, "no box at start about the teacher's list with problems")
    text = box["text"]
    play.shot("every-path")
    check("QUAL.txt" in text and "ligne 1" in text, f"the box does not tell the bad list: {text!r}")
    for wrong in ("NOMS", "FEMININ", "GROUP1", "VERBES", "DOCTYPE", "html"):
        check(wrong not in text, f"the box reports {wrong!r}, which is no list or a good one: {text!r}")
    check("--check-words" not in text and "rechargez la page" in text,
          f"the box does not tell what to do in a browser: {text!r}")
    play.dismiss("Enter")
    b.wait_ready()
    play.start_game(0)
    # The teacher's verbs; every other list the game's own: a word of neither fails the question.
    LISTS[0] = {word: slots for word, slots in LISTS[0].items() if slots != {2}}
    LISTS[0].update({word: {2} for word in EVERY_PATH_WORDS["VERBES"]})
    seen = []
    for number in range(10):
        _, word = play.question()
        seen.append(word)
        play.play_question(0, "right")
        play.dismiss("Enter")
    step(f"a host answering every path: only the bad list told, ten words played: {seen}")


def narrow(play):
    """Five baskets on a tablet's screen, upright or sideways: each within the page, none over
    another, and a word dropped into one as the pupil sees it judged by that one."""
    b = play.browser
    play.open()
    play.start_game(0)
    form, _ = play.question()
    scale = b.js("return document.querySelector('.screen').getBoundingClientRect().width"
                 " / document.querySelector('.screen').offsetWidth")
    if play.size[0] >= 1024:
        check(abs(scale - 1) < 1e-6, f"a page {play.size[0]} wide is drawn scaled by {scale}")
        play.check_layout(0)
    seen = b.js("""return [1, 2, 3, 4, 5].map((i) => {
        const e = document.querySelector('.form[data-name="Form1"] .client [data-name="Image' + i + '"]');
        const r = e.getBoundingClientRect(); return {x: r.left, r: r.right, y: r.top, b: r.bottom};
    })""")
    page = b.state()["page"]
    step(f"page {page['w']}x{page['h']}, drawn at {scale:.4f}: baskets {[(round(s['x']), round(s['r'])) for s in seen]}")
    for i, basket in enumerate(seen, 1):
        check(basket["x"] >= -0.5 and basket["r"] <= page["w"] + 0.5 and basket["b"] <= page["h"] + 0.5,
              f"basket {i} at {basket} is cut by the page's edges ({page['w']}x{page['h']})")
        check(abs(basket["b"] - page["h"]) <= 1.5, f"basket {i} ends at {basket['b']}, not at the page's bottom")
    for i, (left, right) in enumerate(zip(seen, seen[1:]), 1):
        check(left["r"] <= right["x"] + 0.5, f"baskets {i} and {i + 1} overlap: {left} and {right}")
    # Into the basket seen: its own, the last, the first, the fourth. Steered at once, as the word
    # falls meanwhile (the screenshots wait for the end).
    categories = DRILLS[0][1]
    for number, chosen in enumerate((None, 5, 1, 4)):
        _, word = play.question()
        answer = next(iter(LISTS[0][word]))
        slot = chosen or answer
        target = (seen[slot - 1]["x"] + seen[slot - 1]["r"]) / 2
        centre = b.js("const r = document.querySelector('.form[data-name=\"Form1\"] .client [data-name=\"Label6\"]')"
                      ".getBoundingClientRect(); return (r.left + r.right) / 2")
        presses = round((target - centre) / (10 * scale))
        b.key("Right" if presses > 0 else "Left", abs(presses))
        check(poll(5, lambda: abs(b.js("const r = document.querySelector('.form[data-name=\"Form1\"] .client "
                                      "[data-name=\"Label6\"]').getBoundingClientRect(); return (r.left + r.right) / 2")
                                - target) <= 10 * scale),
              f"the word is not over basket {slot} as seen")
        if number == 1:
            play.keep_for_docs("web-portrait" if play.size[0] < play.size[1] else "web-landscape",
                               play.shot("narrow-over-basket"))
        box = play.push_down_until_message()
        label, _, article = categories[answer - 1]
        expected = "Juste !" if slot == answer else f"Faux !\n\n \" {word} \" est {article} {label.lower()} !"
        check(box["text"] == expected,
              f"{word!r} dropped into basket {slot} ({categories[slot - 1][0]}) as seen: the box reads "
              f"{box['text']!r}, not {expected!r}")
        play.dismiss("Enter")
        step(f"{word!r} dropped into basket {slot}, {categories[slot - 1][0]}, as seen: {expected!r}")
    play.question()
    # As it falls, the word shown where the program has it, at the page's scale.
    b.watch_word()
    time.sleep(1.5)
    shown_with_the_program(b, f"drawn at {scale:.4f}")
    play.shot("narrow")


def first_visit(play):
    """A first visit downloads each of the site's files once: the page's own requests and the
    service worker's installation share them."""
    play.open()
    play.wait_controlled()
    play.start_game(0)
    play.play_question(0, "right")
    play.dismiss("Enter")
    downloads = {}
    page = play.site.origin + "/"
    for request in play.site.taken():
        if request.own and request.status == 200:
            url = request.url.split("?")[0]
            downloads.setdefault(page + "index.html" if url == page else url, []).append(request)
    # WebKit's service worker, in the private session its driver opens, shares no HTTP cache with
    # the page: whatever it fetches is downloaded again.
    twice = {url: len(answers) for url, answers in downloads.items() if len(answers) > 1}
    step(f"{sum(len(a) for a in downloads.values())} downloads of {len(downloads)} files")
    check(not twice, f"files downloaded more than once on a first visit: {twice}")
    check(play.site.origin + "/index.html" in downloads, f"the page was not downloaded: {sorted(downloads)}")
    # The page the worker keeps for offline play is the one the host gave.
    kept = play.browser.js("return caches.keys().then((names) => caches.open(names[0]))"
                           ".then((cache) => cache.match('index.html')).then((r) => r && r.text())")
    host = (play.site_dir / "index.html").read_text(encoding="utf-8")
    check(kept == host, f"the page kept for offline play is not the host's: {kept and kept[:200]!r}")
    check(play.site.origin + "/brozets.wasm" in downloads, f"the program was not downloaded: {sorted(downloads)}")


SCENARIOS = {f.__name__: f for f in (update, update_open_tab, every_path, narrow, first_visit)}

# The teacher's lists of the host that answers every path: a good one, a page saved under a
# list's name, and one with more problems than a box tells.
EVERY_PATH_WORDS = {
    "VERBES": ["marcher", "sauter"],
    "QUAL": [f"mot{n}" for n in range(20)],
}
SAVED_PAGE = "\ufeff\r\n  <html><head><title>Erreur</title></head><body>Introuvable</body></html>\r\n"


def main(arguments):
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--docs")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("site")
    parser.add_argument("out")
    options = parser.parse_args(arguments)
    size = tuple(int(n) for n in options.size.split("x"))
    settings = {}
    if options.scenario == "every_path":
        settings = {"every_path": True, "lists": EVERY_PATH_WORDS, "pages": {"NOMS": SAVED_PAGE}}
    elif options.scenario.startswith("update"):
        settings = {"long_lived": True}
    play = SitePlay(options.site, options.out, size, docs=options.docs, engine=options.engine, **settings)
    try:
        return play.run(SCENARIOS[options.scenario])
    finally:
        play.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
