#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher's set-up reaching the page in its link, after the '#' (docs/reglages.md), played as
play_page.py plays, in headless Chromium unless told: a whole game of the link's drill, categories,
number of questions and pace, with its words over those of the host's words/ folder list by list,
then the review of the mistakes and its replay; the same link on the single file opened from
file://; a bad link told in the box at start, and a new link pasted into the open tab starting the
game over with it. Every scenario ends by checking that nothing of the set-up left the browser and
that no request went to another origin.

    setup_page.py [--engine chromium|firefox|webkit] SCENARIO SITE_DIR OUTDIR

The host of setup_link serves a words/ folder (HOST_LISTS).
"""

import shutil
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from play_page import LISTS, analyse_fall, main  # noqa: E402
from webpage import DRILLS, WATCH_WORD, check, poll, step  # noqa: E402

VERB_GROUPS = 2
# "Groupe des verbes", asking the first and third groups only.
CATEGORIES = [DRILLS[VERB_GROUPS][1][0], DRILLS[VERB_GROUPS][1][2]]

# The link of a week's verbs, in the documented form as the game writes it (its letters beyond
# ASCII in Windows-1252): ten questions at half the game's pace, the review on, the first group's
# list in the link.
LINK = ("brozets-reglages=1&exercice=3&categories=GROUP1,GROUP3&questions=10&vitesse=32&revue=oui"
        "&GROUP1=chanter,r%EAver,%E9couter,danser")
LINK_VERBS = ["chanter", "rêver", "écouter", "danser"]
# On the host: a first group the link's stands for, and a third group it leaves in place.
HOST_LISTS = {"GROUP1": ["parler", "marcher"], "GROUP3": ["prendre", "voir", "faire", "dire"]}

# Too many questions, a pace the game has not, a list with a word the game cannot show (the list
# is left out; "rêver" as a browser writes it, in UTF-8): each told in the box. The drill and the
# categories are good, and used.
BAD_LINK = ("brozets-reglages=1&exercice=3&categories=GROUP1,GROUP3&questions=50&vitesse=50"
            "&GROUP1=chanter,r%C3%AAver2")
# What a teacher pastes into the open tab afterwards.
NEW_LINK = "brozets-reglages=1&exercice=2&questions=5"

# How many of the page's timeouts (the game's timer's ticks, each armed for at most a step of
# 1/64 s: the page's only timeouts that short) have fired: counted from where it is installed,
# which may be at any time, as the page looks up setTimeout at each call. Followed by the script
# that starts watching the falling word.
COUNT_TICKS = r"""
if (!window.brozetsTicks) {
    window.brozetsTicks = {fired: 0};
    const original = window.setTimeout;
    window.setTimeout = function (handler, delay, ...rest) {
        if (typeof handler === 'function' && delay < 20)
            return original.call(window, function () { window.brozetsTicks.fired++; return handler.apply(this, arguments); }, delay, ...rest);
        return original.call(window, handler, delay, ...rest);
    };
}
window.brozetsTicks.fired = 0;
"""


def check_nothing_sent(play, fragments):
    """No request the server saw (the browser's proxy: every request), nor any address the page
    fetched short of its fragment (which no request carries: the page's timeline names the page
    with it), carries a piece of the set-up: in its address, its query, or who asked (Referer,
    Origin)."""
    carried = []
    for request in play.site.taken():
        for text in (request.url, request.referrer or ""):
            carried += [("server", text, piece) for piece in fragments if piece in text]
    for url in play.browser.requests():
        sent = url.split("#")[0]
        carried += [("page", sent, piece) for piece in fragments if piece in sent]
    check(not carried, f"requests carried the set-up: {carried}")


def check_pace(play, ticks_per_pixel):
    """The falling word lowered by a pixel every so many of the game's ticks: counted, not timed.
    The rate is only told, as the fall's own test tells it."""
    b = play.browser
    play.question()
    # Both from the same moment: a loaded machine may take a while between two scripts.
    check(b.js(COUNT_TICKS + WATCH_WORD), "no falling word (Label6) in the game window")
    time.sleep(2)
    moves, ticks = b.js("return [window.brozetsWatch.moves, window.brozetsTicks.fired]")
    down, others = analyse_fall(moves)
    pixels = len(down)
    check(not others, f"the word moved other than a pixel down at a time while it fell: {others[:5]}")
    check(pixels >= 8, f"the word fell {pixels} px only while it was watched")
    elapsed = (moves[-1]["t"] - moves[0]["t"]) / 1000
    step(f"the word fell {pixels} px in {elapsed:.2f} s ({pixels / elapsed:.1f} px/s) over {ticks} ticks")
    # One tick may fall between the count's start and the watch's, and one after the last pixel.
    check(abs(ticks - ticks_per_pixel * pixels) <= ticks_per_pixel + 2,
          f"{ticks} ticks for {pixels} pixels: not a pixel every {ticks_per_pixel} ticks")


def start_from_link(play, url):
    """The page opened on its link in a fresh profile: the link's drill chosen, no box."""
    b = play.browser
    b.open(url)
    b.wait_ready()
    b.wait_form("Form2")
    time.sleep(0.5)
    check(not b.message(), f"a box at start with a good link: {b.message() and b.message()['text']!r}")
    check(play.chosen_drill() == VERB_GROUPS,
          f"the start panel opens on drill {play.chosen_drill()}, not the link's \"Groupe des verbes\"")
    play.start_game(VERB_GROUPS)
    play.check_layout(VERB_GROUPS, CATEGORIES)


def review_lines(play):
    form = play.browser.wait_form("Form4")
    check(form["title"] == "Brozets - Tes erreurs", f"the review is titled {form['title']!r}")
    controls = form["controls"]
    check(controls["Button1"]["text"].strip() == "Rejouer ces mots" and controls["Button1"]["shown"],
          f"no \"Rejouer ces mots\": {controls['Button1']}")
    check(controls["Button2"]["text"].strip() == "Fermer", f"no \"Fermer\": {controls['Button2']}")
    return [line for line in controls["Label2"]["text"].split("\n") if line]


def mistake_line(word, given, answer):
    """What the review says of a word: the basket given (None: let fall) and the right one."""
    said = "tu l'as laissé tomber" if given is None else f"tu as répondu {CATEGORIES[given - 1][0]}"
    label, _, article = CATEGORIES[answer - 1]
    return f"« {word} » : {said} ; c'est {article} {label.lower()}."


def setup_link(play):
    """The whole game a link sets up, on a host whose words/ folder the link overrides list by
    list, then the review and its replay."""
    b = play.browser
    words = {word: {1} for word in LINK_VERBS}
    words.update({word: {2} for word in HOST_LISTS["GROUP3"]})
    LISTS[VERB_GROUPS] = words
    start_from_link(play, play.url + "#" + LINK)
    play.shot("setup-link-game")
    check_pace(play, 2)
    outcomes = ["right", "wrong", "right", "missed", "right", "right", "wrong", "right", "right", "right"]
    score, mistakes, asked = 0, [], []
    for number, outcome in enumerate(outcomes, 1):
        form, word = play.question()
        check(form["controls"]["Label7"]["text"] == f"Question n°{number}",
              f"the counter reads {form['controls']['Label7']['text']!r} at question {number}")
        check(form["controls"]["Label8"]["text"] == f"Score : {score} /10",
              f"the score reads {form['controls']['Label8']['text']!r}, not {score} /10")
        check(word in words, f"the word {word!r} is of neither the link's first group nor the host's third")
        asked.append(word)
        answer = next(iter(words[word]))
        play.play_question(VERB_GROUPS, outcome, categories=CATEGORIES)
        if outcome == "wrong":
            mistakes.append(mistake_line(word, answer % 2 + 1, answer))
        elif outcome == "missed":
            mistakes.append(mistake_line(word, None, answer))
        score += outcome == "right"
        play.dismiss("Enter")
    final = poll(10, b.message)
    check(final and final["text"] == f"Fini !\nScore final : {score}/10",
          f"the final box reads {final and final['text']!r}, not \"Score final : {score}/10\"")
    step(f"ten questions at pace 32, score {score}/10, words {asked}")
    check(any(words[w] == {1} for w in asked) and any(words[w] == {2} for w in asked),
          f"the game asked only one of the link's list and the host's: {asked}")
    play.dismiss("Enter")

    lines = review_lines(play)
    check(lines == mistakes, f"the review reads {lines}, not {mistakes}")
    play.shot("review")
    check(poll(5, lambda: b.state()["focus"] == "Button1"), f"\"Rejouer ces mots\" has not the keyboard: {b.state()['focus']}")
    b.key("Tab")
    check(poll(5, lambda: b.state()["focus"] == "Button2"), "Tab does not go to \"Fermer\"")
    b.key("Tab")
    check(poll(5, lambda: b.state()["focus"] == "Button1"), "Tab does not go back to \"Rejouer ces mots\"")
    b.key("Space")
    b.wait_gone("Form4")

    # The replay: the missed words only, once each, then its own review, closed by Escape.
    missed = sorted(line.split(" » ")[0][2:] for line in mistakes)
    replayed, again = [], []
    for number, outcome in enumerate(["right", "missed", "right"], 1):
        form, word = play.question()
        check(form["controls"]["Label7"]["text"] == f"Question n°{number}",
              f"the replay's counter reads {form['controls']['Label7']['text']!r}")
        check(form["controls"]["Label8"]["text"] == f"Score : {number - 1 - len(again)} /{len(missed)}",
              f"the replay's score reads {form['controls']['Label8']['text']!r}")
        replayed.append(word)
        play.play_question(VERB_GROUPS, outcome, categories=CATEGORIES)
        if outcome == "missed":
            again.append(mistake_line(word, None, next(iter(words[word]))))
        play.dismiss("Enter")
    check(sorted(replayed) == missed, f"the replay asked {sorted(replayed)}, not the missed words {missed}")
    final = poll(10, b.message)
    check(final and final["text"] == f"Fini !\nScore final : 2/{len(missed)}",
          f"the replay's final box reads {final and final['text']!r}")
    play.dismiss("Enter")
    lines = review_lines(play)
    check(lines == again, f"the replay's review reads {lines}, not {again}")
    b.key("Escape")
    b.wait_gone("Form4")
    b.wait_form("Form2")
    check(poll(5, lambda: b.state()["focus"] == "Button1"), "\"Commencer\" has not the keyboard after the review")
    step(f"the review listed {len(mistakes)} mistakes; the replay asked just {replayed}, its review one")
    requested = sorted(r.url.rsplit("/", 1)[1] for r in play.site.taken() if "/words/" in r.url)
    check("GROUP1.txt" in requested and "GROUP3.txt" in requested, f"the page asked for the lists {requested}")
    check_nothing_sent(play, ["reglages", "chanter", "vitesse"])


def setup_single_file(play):
    """The same link on the single file, alone in a folder and opened from file://: its drill,
    categories, list, number of questions and pace, the game's own third group beside its list."""
    page = play.site_dir / "brozets.html"
    check(page.is_file(), f"no {page}")
    words = {word: {1} for word in LINK_VERBS}
    words.update({word: {2} for word, slots in LISTS[VERB_GROUPS].items() if slots == {3}})
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "brozets.html"
        shutil.copy(page, copy)
        LISTS[VERB_GROUPS] = words
        start_from_link(play, copy.as_uri() + "#" + LINK)
        play.shot("setup-single-file")
        check_pace(play, 2)
        for number, outcome in enumerate(["right", "wrong", "missed"], 1):
            form, word = play.question()
            check(form["controls"]["Label8"]["text"] == f"Score : {int(number > 1)} /10",
                  f"the score reads {form['controls']['Label8']['text']!r}")
            check(word in words, f"the word {word!r} is of neither the link's first group nor the game's third")
            play.play_question(VERB_GROUPS, outcome, categories=CATEGORIES)
            play.dismiss("Enter")
        own = [r for r in play.site.taken() if r.own or r.referrer]
        check(not own, f"the single file made requests: {own}")
    step("the link's set-up plays on the single file from file://, with no request at all")


def bad_setup_link(play):
    """A link with faults: told in the box at start, in the page's terms; the good parts used. A
    new link pasted into the open tab starts the game over with it."""
    b = play.browser
    b.open(play.url + "#" + BAD_LINK)
    box = poll(30, b.message)
    check(box, "no box at start about the bad link")
    text = box["text"]
    play.shot("bad-setup-link")
    for told in ("Réglages de l'enseignant", "Le lien", "« questions = 50 »", "« vitesse = 50 »", "liste GROUP1, mot 2 « rêver2 »"):
        check(told in text, f"the box does not tell {told!r}: {text!r}")
    check("--check-words" not in text, f"the box sends a browser's user to a command line: {text!r}")
    play.dismiss("Enter")
    b.wait_ready()
    b.wait_form("Form2")
    check(play.chosen_drill() == VERB_GROUPS, f"the link's good drill is not used: {play.chosen_drill()}")
    # Its first group's list is left out: the game's own, at the game's own pace, 20 questions.
    LISTS[VERB_GROUPS] = {word: {1 if slots == {1} else 2} for word, slots in LISTS[VERB_GROUPS].items()
                          if slots in ({1}, {3})}
    play.start_game(VERB_GROUPS)
    play.check_layout(VERB_GROUPS, CATEGORIES)
    form, word = play.question()
    check(word not in ("chanter", "rêver2"), f"the word {word!r} is of the link's bad list")
    check(form["controls"]["Label8"]["text"] == "Score : 0 /20", f"the score reads {form['controls']['Label8']['text']!r}")
    check_pace(play, 1)
    play.play_question(VERB_GROUPS, "right", categories=CATEGORIES)

    # Pasted over it, mid-game: the page starts over with the new link.
    b.js("window.brozetsBefore = true; location.hash = arguments[0];", NEW_LINK)
    check(poll(30, lambda: b.js("return !window.brozetsBefore && document.body && document.body.dataset.ready") == "1"),
          "the page did not start over with the new link")
    b.wait_form("Form2")
    check(not b.message() and not b.shown("Form1"), "a box or the game is shown after the new link")
    check(play.chosen_drill() == 1, f"the new link's drill is not chosen: {play.chosen_drill()}")
    play.start_game(1)
    form, _ = play.question()
    check(form["controls"]["Label8"]["text"] == "Score : 0 /5", f"the new link's game reads {form['controls']['Label8']['text']!r}")
    play.check_layout(1)
    step(f"the bad link was told: {text!r}; a new link started the game over with it")
    check_nothing_sent(play, ["reglages", "chanter", "vitesse"])


SCENARIOS = {f.__name__: f for f in (setup_link, setup_single_file, bad_setup_link)}


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:], SCENARIOS, {"setup_link": (HOST_LISTS, "utf-8")}))
