#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The falling word's ticks a second in each engine, in the full screen that "Commencer" asks for
and then in the window, once Escape over a box has left the full screen (Firefox, WebKit; in
Chromium, whose page keeps Escape, the page leaves it itself), each tick seen as the word's place
changes, against the 64 of the 1/64 s grid. Prints one line.

    web_full_screen_bench.py SITE_DIR [ENGINE...]
"""

import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
import webpage  # noqa: E402
from play_page import Play  # noqa: E402
from play_page import FULL_SCREEN  # noqa: E402
from webpage import ENGINES, check, poll  # noqa: E402

FALL_SECONDS = 5


def ticks(play):
    """Ticks a second of the word now falling, for FALL_SECONDS, from its first move on."""
    b = play.browser
    play.question()
    b.watch_word()
    time.sleep(FALL_SECONDS)
    moves = b.moves()
    steps = [(a, m) for a, m in zip(moves, moves[1:]) if m["y"] - a["y"] == 1 and m["x"] == a["x"]]
    check(len(steps) > 10, f"the word hardly fell: {moves[:3]}")
    return (len(moves) - 1) / ((moves[-1]["t"] - moves[0]["t"]) / 1000)


def engine_figures(site, engine, out):
    play = Play(site, out, engine=engine)
    try:
        b = play.browser
        play.open()
        play.start_game(0)
        check(poll(10, lambda: b.js(FULL_SCREEN)), f"{engine}: no full screen after \"Commencer\"")
        full = ticks(play)
        play.push_down_until_message()
        b.key("Escape")
        if not poll(5, lambda: not b.js(FULL_SCREEN)):
            b.js("return document.exitFullscreen()")
        play.settle()
        check(not b.js(FULL_SCREEN), f"{engine}: still in full screen")
        return full, ticks(play)
    finally:
        play.close()


def main(arguments):
    if not arguments or any(engine not in ENGINES for engine in arguments[1:]):
        print(f"usage: web_full_screen_bench.py SITE_DIR [{'|'.join(ENGINES)}...]", file=sys.stderr)
        return 2
    site, engines = arguments[0], arguments[1:] or list(ENGINES)
    webpage.quiet = True
    parts = []
    with tempfile.TemporaryDirectory(prefix="brozets-full-screen-bench-") as out:
        for engine in engines:
            full, window = engine_figures(site, engine, out)
            parts.append(f"{engine} {full:.2f} in full screen, {window:.2f} in the window")
    print(f"web_full_screen_bench: ticks/s of the falling word (grid: 64): {'; '.join(parts)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
