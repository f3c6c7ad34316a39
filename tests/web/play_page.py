#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real page in a browser (headless Chromium unless told), from the site's own server
on 127.0.0.1, as a pupil would and as tests/xvfb/play_game.sh plays the desktop: keys, clicks and
touches given as the browser's input events, and what the page then shows read from it and from
its screenshots. Every scenario ends by checking that no request went to another origin.

    play_page.py [--engine chromium|firefox|webkit] [--ratio N] [--docs DIR] SCENARIO SITE_DIR OUTDIR

SCENARIO is one of the functions named below in SCENARIOS. The screenshots go to OUTDIR (named
after the engine, but for Chromium's); with --docs, those the README shows are also written
there, made small. What the engine's driver cannot do is said as "SKIP" with its reason: the
whole scenario (exit status 77, which CTest counts as skipped) or the one step.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from webpage import (DRILLS, ENGINES, GOLD, Failure, Unsupported, check, open_browser, poll,  # noqa: E402
                     start_site, step, word_lists)

# The exit status of a scenario the engine cannot play at all (CTest's SKIP_RETURN_CODE).
SKIPPED = 77
FULL_SCREEN = "return !!document.fullscreenElement"

RULES_TEXT = "\n".join([
    "But du jeu :", "-" * 18, "", "Le but du jeu est de faire tomber le mot dans le brozet ",
    "correspondant à son type.", "", "Déplacement du mot :", "-" * 35, "",
    "Pour déplacer le mot à gauche ou à droite utilise respectivement les ",
    "touches \"gauche\" et \"droite\".",
    "Pour accélérer sa descente quand tu es sûr de ta réponse, utilise la ",
    "touche \"bas\"."])

LISTS = word_lists()


class Play:
    """One scenario's page, server and screenshots."""

    def __init__(self, site_dir, out, ratio=1, words=None, docs=None, engine="chromium"):
        self.site_dir = Path(site_dir)
        self.out = Path(out)
        self.out.mkdir(parents=True, exist_ok=True)
        self.docs = Path(docs) if docs else None
        self.ratio = ratio
        self.engine = engine
        self.site = start_site(site_dir, words)
        try:
            self.browser = open_browser(self.site, engine, ratio=ratio)
        except BaseException:
            self.site.stop()
            raise

    def close(self):
        self.browser.close()
        self.site.stop()

    @property
    def url(self):
        return self.site.origin + "/"

    def shot(self, name):
        png = self.browser.screenshot_png()
        (self.out / f"{self.shot_name(name)}-x{self.ratio}.png").write_bytes(png)
        return png

    def shot_name(self, name):
        return name if self.engine == "chromium" else f"{self.engine}-{name}"

    def keep_for_docs(self, name, png):
        if self.docs:
            self.docs.mkdir(parents=True, exist_ok=True)
            raw = self.out / f"{name}-docs.png"
            raw.write_bytes(png)
            subprocess.run(["convert", str(raw), "-strip", "-colors", "255", "-define",
                            "png:compression-level=9", str(self.docs / f"{name}.png")], check=True)

    def no_foreign_requests(self):
        """Of all the page asked for (DevTools) and all its worker fetched (the server, as the
        browser's proxy), nothing from another origin. The browser's own housekeeping, which
        no page asks for, goes through the proxy too: it is told apart as naming no page."""
        asked = [url for url in self.browser.requests()
                 if not url.startswith((self.site.origin + "/", "data:", "blob:", "file:"))]
        check(not asked, f"the page asked another origin for: {asked}")
        foreign = self.site.foreign_from_site()
        check(not foreign, f"requests to another origin from the site: {foreign}")
        own = [r for r in self.site.taken() if r.own]
        browser = sorted({r.url.split("?")[0] for r in self.site.foreign()})
        step(f"the page asked for {len(self.browser.page_requests)} addresses, the server saw "
             f"{len(own)} requests of the site, none elsewhere; refused the browser's own: {browser}")

    # --- The start panel and a game.

    def open(self, url=None):
        self.browser.open(url or self.url)
        self.browser.wait_ready()
        return self.browser.wait_form("Form2")

    def start_game(self, drill):
        """From the start panel, with the keyboard: the drills, then Tab to "Commencer", Space."""
        b = self.browser
        form = b.wait_form("Form2")
        chosen = [name for name, c in form["controls"].items() if name == "RadioGroup1"]
        check(chosen, "no drills (RadioGroup1) on the start panel")
        b.js("const c = document.querySelector(arguments[0] + ' input:checked')"
             "|| document.querySelector(arguments[0] + ' input'); c.focus();",
             b.control_selector("Form2", "RadioGroup1"))
        current = self.chosen_drill()
        while current != drill:
            b.key("Down" if current < drill else "Up")
            check(poll(5, lambda: self.chosen_drill() != current), "the arrow keys do not change the drill")
            current = self.chosen_drill()
        b.key("Tab")
        check(poll(5, lambda: b.state()["focus"] == "Button1"), "Tab does not go from the drills to \"Commencer\"")
        b.key("Space")
        game = b.wait_form("Form1")
        poll(10, lambda: b.shown("Form1")["controls"].get("Label6", {}).get("shown"))
        return b.shown("Form1")

    def chosen_drill(self):
        return self.browser.js(
            "const items = [...document.querySelectorAll(arguments[0] + ' input[type=radio]')];"
            "return items.findIndex((i) => i.checked);",
            self.browser.control_selector("Form2", "RadioGroup1"))

    def game(self):
        form = self.browser.shown("Form1")
        check(form, "the game window is not shown")
        return form

    def check_layout(self, drill, categories=None):
        """Captions 50 pixels above the client area's bottom, baskets standing on it, evenly spread:
        one for each of the drill's categories, or of those given (a teacher's few)."""
        categories = categories or DRILLS[drill][1]
        form = self.game()
        client = form["client"]
        h, w = round(client["h"]), round(client["w"])
        count = len(categories)
        controls = form["controls"]
        total = 0
        for slot in range(1, 6):
            image, label = controls[f"Image{slot}"], controls[f"Label{slot}"]
            if slot > count:
                check(not image["shown"] and not label["shown"], f"basket {slot} shown in a game of {count}")
                continue
            check(image["shown"] and label["shown"], f"basket or caption {slot} not shown")
            check(image["y"] + image["h"] == h,
                  f"basket {slot} ends at y {image['y'] + image['h']}, not on the bottom edge {h}")
            check(label["y"] == h - 50, f"caption {slot} at y {label['y']}, not {h - 50}")
            check(label["text"] == categories[slot - 1][0],
                  f"caption {slot} reads {label['text']!r}")
            total += image["w"]
        gap = int((w - total) / (count + 1))
        x = 0
        for slot in range(1, count + 1):
            x += gap
            check(controls[f"Image{slot}"]["x"] == x, f"basket {slot} at x {controls[f'Image{slot}']['x']}, not {x}")
            x += controls[f"Image{slot}"]["w"]
        return form

    def question(self):
        """Waits for a word falling with no box open; returns (form, word)."""
        b = self.browser
        form = poll(15, lambda: not b.message() and b.shown("Form1")
                    and b.shown("Form1")["controls"]["Label6"]["shown"] and b.shown("Form1"))
        check(form, "no falling word")
        return form, form["controls"]["Label9"]["text"]

    def steer_to(self, centre_wanted):
        """Left or right arrows until the word's centre is within 5 pixels of centre_wanted."""
        b = self.browser
        word = self.game()["controls"]["Label6"]
        centre = word["x"] + word["w"] // 2
        presses = round((centre_wanted - centre) / 10)
        b.key("Right" if presses > 0 else "Left", abs(presses))
        wanted = word["x"] + 10 * presses
        # Each press is one key event: a loaded machine may take a while to deliver thirty.
        if not poll(15, lambda: self.game()["controls"]["Label6"]["x"] == wanted):
            # Arrows pressed once the word is down go to its box, which takes none.
            box = b.message()
            raise Failure(f"{abs(presses)} arrows: the word is at x {self.game()['controls']['Label6']['x']}, "
                          f"not {wanted}" + (f"; it came down before they were all taken: {box['text']!r}"
                                             if box else ""))

    def centre_judged_by(self, form, count, slot):
        """The nearest centre, ten pixels at a time, that the game judges in basket slot (None:
        in no basket): the lowest-numbered basket holding the centre decides where they
        overlap."""
        word = form["controls"]["Label6"]
        centre = word["x"] + word["w"] // 2
        baskets = [form["controls"][f"Image{i}"] for i in range(1, count + 1)]

        def judged(x):
            return next((i for i, b in enumerate(baskets, 1) if b["x"] < x < b["x"] + b["w"]), None)

        for k in sorted(range(-150, 151), key=abs):
            if judged(centre + 10 * k) == slot:
                return centre + 10 * k
        raise Failure(f"no place where the word would be judged in basket {slot}: {baskets}")

    def push_down_until_message(self):
        b = self.browser
        for _ in range(200):
            if b.message():
                return b.message()
            b.key("Down", 3)
        box = poll(5, b.message)
        check(box, "no message box after 600 presses of the down arrow")
        return box

    def dismiss(self, how):
        """Closes the box; another may open at once in its place (the final score)."""
        b = self.browser
        before = b.message()
        check(before, f"no message box to close with {how}")
        full = b.js(FULL_SCREEN)
        if how == "click":
            b.click(*b.element_centre(b.message_ok()))
        elif how == "touch":
            b.touch(*b.element_centre(b.message_ok()))
        else:
            b.key(how)
        # Read once a time: the box may close between two reads.
        check(poll(10, lambda: (lambda box: not box or box["text"] != before["text"])(b.message())),
              f"the message box stays open after {how}")
        if b.js(FULL_SCREEN) != full:
            self.settle()

    def settle(self):
        """Waits for the page and the game to hold their size for a second: a browser that leaves
        its full screen on Escape (Firefox, WebKit) gives the page its new size a little later."""
        sizes = []

        def still():
            sizes.append(self.browser.js(
                "const g = document.querySelector('.form[data-name=\"Form1\"] .client');"
                "const r = g ? g.getBoundingClientRect() : {};"
                "const w = g && g.querySelector('[data-name=\"Label6\"]');"
                "return [innerWidth, innerHeight, !!document.fullscreenElement, r.left, r.width, r.height,"
                "        w ? w.offsetLeft : null]"))
            return len(sizes) > 6 and all(size == sizes[-1] for size in sizes[-7:])

        poll(10, still, 0.25)

    def play_question(self, drill, outcome, dismiss="Enter", categories=None):
        """Steers the word to its own basket, another one, or out of the window; checks the box.
        The baskets are the drill's categories, or those given."""
        form, word = self.question()
        slots = LISTS[drill].get(word)
        check(slots, f"the word {word!r} is in no list of the drill")
        check(len(slots) == 1, f"the word {word!r} is in two lists of the drill")
        answer = next(iter(slots))
        categories = categories or DRILLS[drill][1]
        column = form["controls"]["Label6"]["text"]
        check(column.split("\n")[:len(word)] == list(word), f"the falling column reads {column!r} for {word!r}")
        slot = {"right": answer, "wrong": answer % len(categories) + 1, "missed": None}[outcome]
        self.steer_to(self.centre_judged_by(form, len(categories), slot))
        box = self.push_down_until_message()
        label, _, article = categories[answer - 1]
        expected = {"right": "Juste !", "missed": "Raté !",
                    "wrong": f"Faux !\n\n \" {word} \" est {article} {label.lower()} !"}[outcome]
        check(box["text"] == expected, f"{outcome}: the box reads {box['text']!r}, not {expected!r}")
        check(box["title"] == "Brozets", f"the message box is titled {box['title']!r}")
        return box

    def whole_game(self, drill, docs=False):
        b = self.browser
        self.start_game(drill)
        self.check_layout(drill)
        outcomes = ["right", "wrong", "missed"]
        dismissals = ["Enter", "Escape", "click"]
        score = 0
        for number in range(1, 21):
            form, _ = self.question()
            check(form["controls"]["Label7"]["text"] == f"Question n°{number}",
                  f"the counter reads {form['controls']['Label7']['text']!r} at question {number}")
            check(form["controls"]["Label8"]["text"] == f"Score : {score} /20",
                  f"the score reads {form['controls']['Label8']['text']!r}, not {score}")
            outcome = outcomes[(number - 1) % 3]
            if docs and number == 1:
                self.keep_for_docs("web-question", self.shot("question"))
            box = self.play_question(drill, outcome)
            if docs and number == 2:
                self.keep_for_docs("web-message", self.shot("message"))
            score += outcome == "right"
            self.dismiss(dismissals[(number - 1) % 3])
            if number == 20:
                break
        final = poll(10, b.message)
        check(final, "no final score after the 20th question")
        expected = f"Fini !\nScore final : {score}/20"
        check(final["text"] == expected, f"the final box reads {final['text']!r}, not {expected!r}")
        self.dismiss("Enter")
        b.wait_gone("Form1")
        b.wait_form("Form2")
        check(self.chosen_drill() == drill, "the drill chosen is not kept after the game")
        check(poll(5, lambda: b.state()["focus"] == "Button1"), "\"Commencer\" does not have the keyboard after a game")
        step(f"drill {drill}: 20 questions, score {score}/20")


def start_panel(play):
    b = play.browser
    play.open()
    form = b.wait_form("Form2")
    check(form["title"] == "-- Brozets --", f"the start panel is titled {form['title']!r}")
    client = form["client"]
    check((round(client["w"]), round(client["h"])) == (688, 446), f"the start panel is {client['w']}x{client['h']}")
    page = b.state()["page"]
    outer = form["outer"]
    check(abs(outer["x"] * 2 + outer["w"] - page["w"]) <= 1 and abs(outer["y"] * 2 + outer["h"] - page["h"]) <= 1,
          f"the start panel at {outer} is not centred in the page {page}")
    check(form["background"] == "rgb(239, 209, 87)", f"the start panel's colour is {form['background']}")
    png = play.shot("start")
    play.keep_for_docs("web-start", png)
    colour = b.pixel(png, client["x"] + 20, client["y"] + 420)
    check(colour == GOLD, f"the start panel is drawn {colour} at 20,420, not {GOLD}")
    items = b.js("return [...document.querySelectorAll(arguments[0] + ' label')].map((l) => l.textContent)",
                 b.control_selector("Form2", "RadioGroup1"))
    check([item for item in items if item.strip()] == [name for name, _ in DRILLS] or
          [i.strip() for i in items if i.strip()] == [name.strip() for name, _ in DRILLS],
          f"the drills read {items}")
    check("Genre des noms " in items, f"\"Genre des noms \" lost its trailing space: {items}")
    check(play.chosen_drill() == 0, f"the drill chosen at start is {play.chosen_drill()}, not \"Types de mots\"")
    check(form["controls"]["Button1"]["text"].strip() == "Commencer", "no \"Commencer\"")
    check(b.state()["focus"] == "RadioGroup1", f"the drills do not have the keyboard at start: {b.state()['focus']}")
    # Not the default button: Enter in the drills starts nothing.
    b.key("Enter")
    time.sleep(0.5)
    check(not b.shown("Form1"), "Enter in the drills started a game: \"Commencer\" acts as the default button")
    b.key("Tab")
    check(poll(5, lambda: b.state()["focus"] == "Button1"), "Tab does not give \"Commencer\" the keyboard")
    b.key("Enter")
    b.wait_form("Form1")
    step("start panel: title, 688x446, centred, gold, three drills; Enter starts only from \"Commencer\"")


def game_word_types(play, docs=None):
    play.open()
    play.whole_game(0, docs=bool(play.docs))


def game_noun_gender(play):
    play.open()
    play.whole_game(1)


def game_verb_groups(play):
    play.open()
    play.whole_game(2)


def analyse_fall(moves):
    """The falling word's places, one by one: each tick lowers it a pixel, each key moves it ten."""
    ticks = [(b["t"] - a["t"]) for a, b in zip(moves, moves[1:])
             if b["y"] - a["y"] == 1 and b["x"] == a["x"]]
    others = [(b["x"] - a["x"], b["y"] - a["y"]) for a, b in zip(moves, moves[1:])
              if not (b["y"] - a["y"] == 1 and b["x"] == a["x"])]
    return ticks, others


# The grid's step, and how long a page may be held up before the game drops the steps it missed
# rather than make them up (TimerSchedule's CatchUpLimit).
STEP_MS = 1000 / 64
CATCH_UP_LIMIT_MS = 16 * STEP_MS


def behind_the_clock(moves, window_ms=1000):
    """How many steps of the 1/64 s grid the word's fall lost against the page's own clock between
    its first second and its last, and the time left out: the gaps between two moves long enough
    for the game to have dropped the steps missed (a page held up by a starved machine), which no
    pace of the game's own could make up. A page held up for a moment is behind until its ticks
    have made up the steps; each second is read where it was least behind, caught up."""
    fallen = expected = left_out = 0
    lags = []
    for a, b in zip(moves[1:], moves[2:]):
        gap = b["t"] - a["t"]
        if gap >= CATCH_UP_LIMIT_MS:
            left_out += gap
        else:
            expected += gap / STEP_MS
            fallen += b["y"] - a["y"]
        lags.append((b["t"], expected - fallen))
    if not lags:
        return 0, left_out / 1000
    first = min(lag for t, lag in lags if t - moves[1]["t"] <= window_ms)
    last = min(lag for t, lag in lags if lags[-1][0] - t <= window_ms)
    return last - first, left_out / 1000


def follows_the_clock(moves, where):
    """The word fell one pixel a step of the page's clock: whatever ticks came late were made up
    by the next ones, a step or two of lateness at either end of the measure allowed."""
    ticks, others = analyse_fall(moves)
    check(not others, f"{where}: the word moved other than a pixel down at a time while it fell: {others[:5]}")
    elapsed = (moves[-1]["t"] - moves[1]["t"]) / 1000 if len(moves) > 1 else 0
    check(elapsed > 2.5, f"{where}: the word fell for {elapsed:.2f} s only")
    behind, left_out = behind_the_clock(moves)
    late = sorted(ticks)[len(ticks) * 9 // 10] if ticks else 0
    step(f"{where}: the word fell {len(moves) - 2} px in {elapsed:.2f} s, {(len(moves) - 2) / elapsed:.2f} px/s; "
         f"{behind:+.1f} steps lost against the page's clock from its first second to its last, {left_out:.2f} s of the "
         f"page held up left out; nine ticks in ten came within {late:.1f} ms of the one before")
    check(left_out < elapsed / 2, f"{where}: the page was held up for {left_out:.2f} s of {elapsed:.2f}")
    check(abs(behind) <= 2.5, f"{where}: the word lost {behind:+.1f} steps of 1/64 s against the page's clock "
                              f"from its first second to its last: ticks that came late were not made up")


# How far the falling word may be shown below or above the program's place at a frame: between two
# of its ticks it is drawn on the way to the next pixel, and a tick that comes late may leave it
# up to two steps ahead.
SHOWN_FALLING = 3


def shown_with_the_program(b, where):
    """At every frame drawn since watch_word(), the word shown within SHOWN_FALLING pixels of the
    program's place, down or up, and never beside it."""
    _, frames = b.word_shown()
    check(frames, f"{where}: no frame drawn while the word was watched")
    dx = max((f["dx"] for f in frames), key=abs)
    dy = max((f["dy"] for f in frames), key=abs)
    check(abs(dx) < 0.5 and abs(dy) <= SHOWN_FALLING,
          f"{where}: the word was shown {dx:+.2f}, {dy:+.2f} px from where the program has it")
    step(f"{where}: shown within {abs(dy):.2f} px of the program's place at each of {len(frames)} frames")


def shown_at_once(b, where, since):
    """From a move other than the fall's step on, made at the page's time since: the word shown
    exactly where the program has it at the next frames, not carried on by the fall before it."""
    _, frames = b.word_shown()
    after = [f for f in frames if f["t"] > since][:4]
    check(len(after) == 4, f"{where}: {len(after)} frames drawn after the move")
    off = [(round(f["dx"], 2), round(f["dy"], 2)) for f in after]
    check(all(abs(dx) < 0.5 and abs(dy) < 0.5 for dx, dy in off),
          f"{where}: the word shown off the program's place at the frames after the move: {off}")


def shown_where_stopped(b, where):
    """Stopped, the word shown exactly where the program left it, and carried on no further."""
    for _ in range(2):
        time.sleep(0.3)
        (dx, dy), _ = b.word_shown()
        check(abs(dx) < 0.5 and abs(dy) < 0.5,
              f"{where}: the word is shown {dx:+.2f}, {dy:+.2f} px from where the program stopped it")


def fall(play):
    """The word falls a pixel a tick, at the pace of the 1/64 s grid by the page's own clock, in
    the full screen that "Commencer" asks for and in the window once it is left; each arrow moves
    it by ten."""
    b = play.browser
    play.open()
    play.start_game(0)
    play.question()
    full = b.js(FULL_SCREEN)
    b.watch_word()
    time.sleep(3.5)
    follows_the_clock(b.moves(), "in full screen" if full else "in the window")
    shown_with_the_program(b, "in full screen" if full else "in the window")
    # Each arrow moves it by ten at once.
    for key, move in (("Left", (-10, 0)), ("Left", (-10, 0)), ("Right", (10, 0)), ("Down", (0, 10))):
        b.watch_word()
        b.key(key)
        check(poll(5, lambda: analyse_fall(b.moves())[1]), f"{key} does not move the word")
        _, others = analyse_fall(b.moves())
        check(others == [move], f"{key} moved the word by {others}, not {move}")
        time.sleep(0.2)
        moves = b.moves()
        since = next(n["t"] for m, n in zip(moves, moves[1:]) if (n["x"] - m["x"], n["y"] - m["y"]) == move)
        shown_at_once(b, key, since)
        shown_with_the_program(b, f"after {key}")
    # Any other key, nothing.
    b.watch_word()
    b.key("Up")
    b.key("Space")
    time.sleep(0.3)
    check(not analyse_fall(b.moves())[1], f"Up and Space moved the word: {analyse_fall(b.moves())[1]}")
    step("steered by -10, +10 and pushed down by 10; other keys do nothing")
    # Left to come down by itself, then shown where the program stopped it, the box open.
    b.watch_word()
    check(poll(30, b.message), "no box once the word came down to the baskets by itself")
    shown_with_the_program(b, "down to the baskets")
    shown_where_stopped(b, "at the baskets")
    if full:
        # Out of the full screen (WebKit then draws the page far less often), the next word too.
        b.js("return document.exitFullscreen()")
        check(poll(5, lambda: not b.js(FULL_SCREEN)), "the page did not leave the full screen")
        play.settle()
        play.push_down_until_message()
        play.dismiss("Enter")
        play.question()
        b.watch_word()
        time.sleep(3.5)
        follows_the_clock(b.moves(), "in the window")
        shown_with_the_program(b, "in the window")


def rules(play):
    b = play.browser
    play.open()
    play.start_game(0)
    play.question()
    places = []
    text = RULES_TEXT
    for opening in range(2):
        b.watch_word()
        # Opened once the word has fallen for a while at its steady pace, as it mostly is.
        check(poll(10, lambda: len(b.moves()) > 40), "the word does not fall before the rules are opened")
        if opening == 0:
            b.click_control("Form1", "Label10")
        else:
            b.key("F1")
        form = b.wait_form("Form3")
        check(form["title"] == "Brozets - Aide", f"the rules are titled {form['title']!r}")
        client = form["client"]
        check((round(client["w"]), round(client["h"])) == (589, 374), f"the rules are {client['w']}x{client['h']}")
        memo = form["controls"]["Memo1"]
        # What the player typed there last time stays.
        check(memo["value"] == text, f"the rules read {memo['value']!r}, not {text!r}")
        check(poll(5, lambda: b.state()["focus"] == "Memo1"), f"the rules' text has not the keyboard: {b.state()['focus']}")
        check(not b.message(), "a message box is open with the rules")
        png = play.shot("rules")
        # Its text box fills it in the windows' gold, below the text.
        colour = b.pixel(png, client["x"] + 300, client["y"] + 360)
        check(colour == GOLD, f"the rules' text box is drawn {colour} at 300,360, not {GOLD}")
        paused = b.moves()[-1]
        time.sleep(0.6)
        check(b.moves()[-1] == paused, f"the word moved while the rules were open: {paused} then {b.moves()[-1]}")
        shown_where_stopped(b, "under the rules")
        # Enter in the text starts a new line and leaves the rules open.
        b.key("Enter")
        time.sleep(0.3)
        check(b.shown("Form3"), "Enter closed the rules: their text did not have the keyboard")
        typed = b.shown("Form3")["controls"]["Memo1"]["value"]
        check(typed.count("\n") == text.count("\n") + 1, f"Enter in the rules' text gave {typed!r}")
        text = typed
        places.append(b.shown("Form3")["outer"])
        if opening == 0:
            # Dragged by its title, the panel keeps its new place for the next opening.
            title = b.element_centre('.form[data-name="Form3"] .title')
            b.drag([(title[0] - 6 * step_x, title[1] + 4 * step_x) for step_x in range(0, 11)])
            moved = b.shown("Form3")["outer"]
            check((round(moved["x"] - places[0]["x"]), round(moved["y"] - places[0]["y"])) == (-60, 40),
                  f"dragged by its title by -60,40 the panel moved from {places[0]} to {moved}")
            places[0] = moved
        b.key("Tab")
        check(poll(5, lambda: b.state()["focus"] == "Button1"), "Tab does not go from the text to \"OK\"")
        b.key("Space")
        b.wait_gone("Form3")
        check(poll(5, lambda: len(b.moves()) > 1 and b.moves()[-1]["y"] > paused["y"]),
              "the word does not fall again after the rules")
        resumed = b.moves()[b.moves().index(paused) + 1]
        check(resumed["y"] == paused["y"] + 1 and resumed["x"] == paused["x"],
              f"after the rules the word went from {paused} to {resumed}, not a pixel lower")
        step(f"rules opening {opening + 1}: the word paused at {paused['x']},{paused['y']} and resumed there")
    check(round(places[1]["x"]) == round(places[0]["x"]) and round(places[1]["y"]) == round(places[0]["y"]),
          f"the rules opened again at {places[1]}, not where they were left, {places[0]}")


def close_mid_game(play):
    b = play.browser
    play.open()
    play.start_game(1)
    play.play_question(1, "right")
    play.dismiss("Enter")
    play.question()
    b.click(*b.element_centre('.form[data-name="Form1"] .title button.close[aria-label="Fermer"]'))
    b.wait_gone("Form1")
    time.sleep(0.5)
    check(not b.message(), "a message box opened when the game window closed")
    b.wait_form("Form2")
    check(play.chosen_drill() == 1, "the drill chosen changed when the game closed")
    # A fresh game, from question 1 with a score of 0, in another drill.
    b.key("Tab")
    play.start_game(2)
    form, _ = play.question()
    check(form["controls"]["Label7"]["text"] == "Question n°1", f"the new game starts at {form['controls']['Label7']['text']!r}")
    check(form["controls"]["Label8"]["text"] == "Score : 0 /20", f"the new game starts with {form['controls']['Label8']['text']!r}")
    play.check_layout(2)
    step("closed mid-game: back on the start panel with no box; the next game starts afresh")


TEACHER_WORDS = {"NOMS": ["# Les noms de la semaine", "éléphant", "cœur", "Château", "arc-en-ciel"],
                 "VERBES": ["manger", "finir"], "QUAL": ["joli"], "ADVERBES": ["vite"],
                 "CONJ": ["mais"]}


def write_lists(folder, lists, encoding="utf-8"):
    folder.mkdir(parents=True, exist_ok=True)
    for name, lines in lists.items():
        (folder / f"{name}.txt").write_bytes(("\r\n".join(lines) + "\r\n").encode(encoding))


def teacher_lists(play):
    """All five lists of "Types de mots" of the teacher's: every word comes from them."""
    b = play.browser
    play.open()
    time.sleep(0.5)
    check(not b.message(), f"a box at start with good lists: {b.message() and b.message()['text']!r}")
    play.start_game(0)
    play.check_layout(0)
    own = {"éléphant": 1, "cœur": 1, "château": 1, "arc-en-ciel": 1, "manger": 2, "finir": 2,
           "joli": 3, "vite": 4, "mais": 5}
    LISTS[0] = {word: {slot} for word, slot in own.items()}
    seen = set()
    for number in range(6):
        _, word = play.question()
        check(word in own, f"the word {word!r} is not of the teacher's lists")
        seen.add(word)
        play.play_question(0, "right" if number % 2 == 0 else "wrong")
        play.dismiss("Enter")
    step(f"six questions from the teacher's lists: {sorted(seen)}")
    requested = sorted(r.url.rsplit("/", 1)[1] for r in play.site.taken() if "/words/" in r.url)
    check("NOMS.txt" in requested and "GROUP1.txt" in requested, f"the page asked for the lists {requested}")


# Nouns with the letters of French words beyond the game's own, capitals among them, in "Genre des
# noms": every word that falls has one.
LETTER_WORDS = {"MASCULIN": ["cœur", "Bœuf", "Noël", "canoë", "capharnaüm", "cæcum"],
                "FEMININ": ["sœur", "Œuvre", "manœuvre"]}


def teacher_letters(play):
    """The words of a teacher's lists written with œ, ë, ü, æ fall as written: the column, the word
    across and the box that names the word."""
    b = play.browser
    play.open()
    time.sleep(0.5)
    check(not b.message(), f"a box at start with good lists: {b.message() and b.message()['text']!r}")
    play.start_game(1)
    play.check_layout(1)
    own = {word.lower(): slot for slot, name in enumerate(("MASCULIN", "FEMININ"), 1)
           for word in LETTER_WORDS[name]}
    LISTS[1] = {word: {slot} for word, slot in own.items()}
    seen = set()
    for number in range(6):
        form, word = play.question()
        check(word in own, f"the word {word!r} is not of the teacher's lists")
        if "œ" in word and "ligature" not in seen:
            seen.add("ligature")
            play.shot("letters-falling")
        box = play.play_question(1, "wrong" if number % 2 == 0 else "right")
        if number % 2 == 0 and "letters-box" not in seen:
            seen.add("letters-box")
            play.shot("letters-box")
        seen.add(word)
        play.dismiss("Enter")
    step(f"six questions from the teacher's lists: {sorted(seen)}")


def bad_teacher_list(play):
    """A list with a word the game cannot show is not used, and the box at start says why."""
    b = play.browser
    play.browser.open(play.url)
    box = poll(30, b.message)
    check(box, "no box at start about the teacher's bad list")
    text = box["text"]
    check("VERBES.txt" in text and "ligne 2" in text and "chat3" in text,
          f"the box does not tell the file, line and word: {text!r}")
    play.shot("bad-list")
    play.dismiss("Enter")
    b.wait_ready()
    play.start_game(0)
    # Its list is the game's own: the verbs asked are the game's.
    for number in range(8):
        _, word = play.question()
        check(word != "chat3" and word != "courir", f"the word {word!r} came from the rejected list")
        play.play_question(0, "right")
        play.dismiss("Enter")
    step(f"the bad list was reported: {text!r}")


def single_file(play):
    """brozets.html from file://, with no server: the proxy would see any request."""
    page = play.site_dir / "brozets.html"
    check(page.is_file(), f"no {page}")
    with tempfile.TemporaryDirectory() as folder:
        # Alone in a folder, as on a USB key.
        copy = Path(folder) / "brozets.html"
        shutil.copy(page, copy)
        b = play.browser
        b.open(copy.as_uri())
        b.wait_ready()
        b.wait_form("Form2")
        play.shot("single-file")
        faces = b.js("return [...document.fonts].map((f) => [f.family.replace(/\"/g, ''), f.weight, f.status])")
        check(len(faces) >= 4 and all(status == "loaded" for _, _, status in faces),
              f"the fonts are not all loaded from the single file: {faces}")
        play.start_game(0)
        play.check_layout(0)
        images = b.js("return [...document.querySelectorAll('.form[data-name=\"Form1\"] img')]"
                      ".filter((i) => i.getBoundingClientRect().width > 0).map((i) => i.complete && i.naturalWidth)")
        check(images and all(images), f"a basket picture is not drawn from the single file: {images}")
        for outcome in ("right", "wrong", "missed"):
            play.play_question(0, outcome)
            play.dismiss("Enter")
        own = [r for r in play.site.taken() if r.own or r.referrer]
        check(not own, f"the single file made requests: {own}")
    step("the single file plays from file:// with no request at all")


def offline(play):
    """Once opened, a reload with the server gone plays from the service worker's cache."""
    b = play.browser
    play.open()
    check(b.js("return 'serviceWorker' in navigator"), "no service workers in this browser")
    check(poll(30, lambda: b.js("return !!navigator.serviceWorker.controller")),
          "no service worker controls the page")
    play.start_game(0)
    play.play_question(0, "right")
    play.dismiss("Enter")
    # The worker has every file a game needs, the pictures of this screen's rendering included.
    wanted = b.js("""return (async () => {
        const names = await caches.keys();
        const kept = [];
        for (const name of names) for (const r of await (await caches.open(name)).keys()) kept.push(r.url);
        return [names, kept];
    })()""")
    step(f"caches {wanted[0]}: {len(wanted[1])} files")
    check(len(wanted[0]) == 1 and wanted[0][0].startswith("brozets-"), f"caches: {wanted[0]}")
    play.no_foreign_requests()
    play.site.stop()
    b.reload()
    b.wait_ready()
    check(b.js("return !!navigator.serviceWorker.controller"), "the reloaded page has no service worker")
    from_worker = b.js("return performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
                       ".filter((e) => !/^(data|blob):|[/]words[/]/.test(e.name)).map((e) => [e.name, e.workerStart > 0])")
    # Only Chromium's timeline tells the worker's files (workerStart): Firefox's and WebKit's give 0,
    # from the worker or not.
    if play.engine == "chromium":
        check(from_worker and all(served for _, served in from_worker),
              f"files of the reloaded page not from the worker: {[n for n, s in from_worker if not s]}")
    else:
        print(f"SKIP: in {play.engine}, the timeline does not tell which of the page's files came from the "
              f"worker: not checked one by one; the page loaded with the server gone", flush=True)
    play.start_game(2)
    for outcome in ("right", "wrong", "missed"):
        play.play_question(2, outcome)
        play.dismiss("Enter")
    step(f"reloaded with the server gone: {len(from_worker)} files from the worker, three questions played")
    # The server is gone, so none of its counts can grow; its log is still read by the caller.


def touch(play):
    """An emulated touch screen: no keyboard, the on-screen arrows, boxes closed by a tap."""
    b = play.browser
    b.touch_screen()
    play.open()
    shown_buttons = lambda: b.js("return [...document.querySelectorAll('.touch button[data-key]')]"
                                 ".filter((e) => e.getBoundingClientRect().width > 0).map((e) => e.dataset.key)")
    check(not shown_buttons(), f"on-screen arrows shown before the page was touched: {shown_buttons()}")
    # "Genre des noms", then "Commencer", by taps.
    items = b.js("return [...document.querySelectorAll(arguments[0] + ' input[type=radio]')].map((i) => {"
                 "const r = i.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })",
                 b.control_selector("Form2", "RadioGroup1"))
    b.touch(*items[1])
    check(poll(5, lambda: play.chosen_drill() == 1), "a tap on \"Genre des noms\" does not choose it")
    b.touch(*b.element_centre(b.control_selector("Form2", "Button1")))
    b.wait_form("Form1")
    form, word = play.question()
    check(poll(5, lambda: sorted(shown_buttons()) == ["down", "left", "right"]),
          f"the on-screen arrows are {shown_buttons()}, not left, down and right")
    play.shot("touch")
    for key, move in (("left", (-10, 0)), ("right", (10, 0)), ("right", (10, 0)), ("down", (0, 10))):
        b.watch_word()
        b.touch(*b.element_centre(f'.touch button[data-key="{key}"]'))
        check(poll(5, lambda: analyse_fall(b.moves())[1]), f"a tap on {key} does not move the word")
        check(analyse_fall(b.moves())[1] == [move], f"a tap on {key} moved the word by {analyse_fall(b.moves())[1]}")
    # Taps on the arrow down until a box opens, closed by a tap on "OK".
    for _ in range(150):
        if b.message():
            break
        b.touch(*b.element_centre('.touch button[data-key="down"]'))
    check(poll(5, b.message), "no box after tapping the arrow down")
    play.dismiss("touch")
    play.question()
    step("touch: arrows shown once touched, each tap steers by 10, a tap on OK closes the box")


def ratio_two(play):
    """At two device pixels to the pixel: the same layout, the pictures drawn from @2x renderings."""
    b = play.browser
    play.open()
    play.shot("start")
    play.start_game(0)
    play.check_layout(0)
    check(b.js("return devicePixelRatio") == 2, "the page is not at a device pixel ratio of 2")
    # The pictures at twice the size come in after the game window shows (WebKit draws it first).
    poll(10, lambda: b.js("return [...document.querySelectorAll('.form[data-name=\"Form1\"] .client img')]"
                          ".every((i) => i.getBoundingClientRect().width === 0 || i.complete)"))
    sizes = b.js("return [...document.querySelectorAll('.form[data-name=\"Form1\"] .client img')]"
                 ".filter((i) => i.getBoundingClientRect().width > 0)"
                 ".map((i) => [i.naturalWidth, Math.round(i.getBoundingClientRect().width), i.currentSrc])")
    check(sizes and all(n == 2 * w for n, w, _ in sizes), f"basket pictures not at twice their size: {sizes}")
    play.shot("question")
    # The first word fell all through the checks above (WebKit, drawing four times the pixels,
    # takes long over them): the next one is steered from the top.
    play.push_down_until_message()
    play.dismiss("Enter")
    # As it falls, shown where the program has it, and drawn sharp on its way; then pushed down,
    # so that the next one too is steered from the top, with the whole fall to take its keys in.
    play.question()
    b.watch_word()
    time.sleep(1.5)
    shown_with_the_program(b, "at ratio 2")
    play.shot("falling")
    play.push_down_until_message()
    play.dismiss("Enter")
    play.play_question(0, "right")
    play.shot("message")
    play.dismiss("Enter")
    step(f"ratio 2: {len(sizes)} baskets drawn from their @2x renderings")


def privacy(play):
    """A game's first questions: nothing kept about the player, no cookie, no storage."""
    b = play.browser
    play.open()
    play.start_game(0)
    for outcome in ("right", "wrong"):
        play.play_question(0, outcome)
        play.dismiss("Enter")
    kept = b.js("""return (async () => ({
        cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
        databases: indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [],
        caches: await caches.keys(),
    }))()""")
    cookies = b.cookies()
    check(kept["cookie"] == "" and not cookies, f"cookies: {kept['cookie']!r} {cookies}")
    check(kept["local"] == 0 and kept["session"] == 0, f"web storage used: {kept}")
    check(not kept["databases"], f"IndexedDB databases: {kept['databases']}")
    check(all(name.startswith("brozets-") for name in kept["caches"]), f"caches: {kept['caches']}")
    step(f"no cookie, no web storage, no database; caches {kept['caches']}")


# Kept by the page from its first script on: the length of each sound it starts.
SOUNDS_PLAYED = r"""
window.brozetsSounds = [];
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function (...rest) {
    window.brozetsSounds.push(this.buffer ? Math.round(this.buffer.duration * 1000) : null);
    return start.apply(this, rest);
};
"""


def sounds(play):
    """The two theme sounds decode in the browser at their own lengths, and each outcome starts
    its own: the asterisk's for a right answer, the hand's otherwise."""
    b = play.browser
    b.before_scripts(SOUNDS_PLAYED)
    play.open()
    lengths = b.js("""return (async () => {
        const context = new OfflineAudioContext(2, 44100, 44100);
        const out = {};
        for (const name of ['dialog-information', 'dialog-error']) {
            const bytes = await (await fetch('sounds/' + name + '.mp3')).arrayBuffer();
            out[name] = Math.round((await context.decodeAudioData(bytes)).duration * 1000);
        }
        return out;
    })()""")
    # The theme's own: 60 ms and 499 ms of Ogg Vorbis.
    check(abs(lengths["dialog-information"] - 60) <= 30 and abs(lengths["dialog-error"] - 499) <= 30,
          f"the sounds decode to {lengths} ms, not about 60 and 499")
    play.start_game(0)
    for outcome, sound in (("right", "dialog-information"), ("wrong", "dialog-error"),
                           ("missed", "dialog-error")):
        before = len(b.js("return window.brozetsSounds"))
        play.play_question(0, outcome)
        played = b.js("return window.brozetsSounds")[before:]
        check(played == [lengths[sound]], f"{outcome}: the sounds started were {played} ms long, "
              f"not one of {lengths[sound]} ms ({sound})")
        play.dismiss("Enter")
    step(f"sounds of {lengths} ms, each outcome starting its own")


SCENARIOS = {f.__name__: f for f in (sounds, start_panel, game_word_types, game_noun_gender, game_verb_groups,
                                     fall, rules, close_mid_game, teacher_lists, teacher_letters,
                                     bad_teacher_list,
                                     single_file, offline, touch, ratio_two, privacy)}


# The teacher's lists a scenario's host serves in its words/ folder, and their encoding.
HOST_WORDS = {"teacher_lists": (TEACHER_WORDS, "utf-8"), "teacher_letters": (LETTER_WORDS, "utf-8"),
              "bad_teacher_list": ({"VERBES": ["courir", "chat3", "partir"]}, "cp1252")}


def main(arguments, scenarios=None, host_words=None):
    """Plays one of scenarios (by default, those above) as the command line asks, each on a host
    with the words/ folder of host_words (by default, HOST_WORDS) when it has one there."""
    scenarios = scenarios or SCENARIOS
    host_words = HOST_WORDS if host_words is None else host_words
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--ratio", type=int, default=1)
    parser.add_argument("--docs")
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("site")
    parser.add_argument("out")
    options = parser.parse_args(arguments)
    words = None
    work = Path(tempfile.mkdtemp(prefix="brozets-words-"))
    if options.scenario in host_words:
        words = work
        write_lists(words, *host_words[options.scenario])
    started = time.monotonic()
    play = None
    try:
        play = Play(options.site, options.out, options.ratio, words, options.docs, options.engine)
        step(f"{options.scenario} in {options.engine}")
        scenarios[options.scenario](play)
        play.no_foreign_requests()
    except Unsupported as reason:
        print(f"SKIP: {options.scenario} in {options.engine}: {reason}", flush=True)
        return SKIPPED
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        if play:
            try:
                play.shot("failure")
                print(f"page at the failure: {options.out}/{play.shot_name('failure')}-x{options.ratio}.png",
                      file=sys.stderr)
            except Exception:
                pass
        return 1
    finally:
        if play:
            play.close()
        shutil.rmtree(work, ignore_errors=True)
    step(f"{options.scenario} passed in {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
