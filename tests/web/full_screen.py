#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in the browser's full screen, which "Commencer" asks for, played as play_page.py plays
the page (same arguments, same engines):

    full_screen.py [--engine chromium|firefox|webkit] [--ratio N] SCENARIO SITE_DIR OUTDIR
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import play_page  # noqa: E402
from play_page import FULL_SCREEN  # noqa: E402
from webpage import check, poll, step  # noqa: E402


def escape_full_screen(play):
    """Escape closes a box over the game in full screen, once: Firefox and WebKit keep the key for
    leaving the full screen; Chromium gives it to the page, which keeps the full screen."""
    b = play.browser
    play.open()
    play.start_game(0)
    check(poll(10, lambda: b.js(FULL_SCREEN)), "\"Commencer\" did not give the game the whole screen")
    play.play_question(0, "right")
    check(b.js(FULL_SCREEN), "the full screen was left before the box was closed")
    play.shot("full-screen-message")
    play.dismiss("Escape")
    form, _ = play.question()
    # One box closed, not two: the next question is the second, its word falling.
    time.sleep(1)
    form, _ = play.question()
    check(form["controls"]["Label7"]["text"] == "Question n°2" and form["controls"]["Label8"]["text"] == "Score : 1 /20",
          f"after one Escape the game reads {form['controls']['Label7']['text']!r}, "
          f"{form['controls']['Label8']['text']!r}, not question 2 with a score of 1")
    kept = b.js(FULL_SCREEN)
    if b.js("return !!(navigator.keyboard && navigator.keyboard.lock)"):
        check(kept, "the page holds Escape (keyboard lock), yet the full screen was left")
    step(f"Escape closed the box in full screen; the full screen {'stays' if kept else 'was left, as this browser does'}")
    # Out of full screen, or still in it, the next box closes with Escape too.
    play.play_question(0, "wrong")
    play.dismiss("Escape")
    form, _ = play.question()
    check(form["controls"]["Label7"]["text"] == "Question n°3", f"the game reads {form['controls']['Label7']['text']!r}")


if __name__ == "__main__":
    play_page.SCENARIOS.update({f.__name__: f for f in (escape_full_screen,)})
    sys.exit(play_page.main(sys.argv[1:]))
