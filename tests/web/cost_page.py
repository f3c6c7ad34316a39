#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page leaves the browser to do while a word falls, played as play_page.py plays it:
the sound at rest between beeps, each beep still heard to its end; the falling word drawn on a
layer of its own, and nothing else of the game window.

    cost_page.py [--engine chromium|firefox|webkit] [--ratio N] SCENARIO SITE_DIR OUTDIR
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import play_page  # noqa: E402
from webpage import Unsupported, check, poll, step  # noqa: E402

# Kept by the page from its first script on: the sound's context, each change of its state and
# each sound started, with the context's own clock, which runs only while the sound does.
SOUND_LOG = r"""
const Base = window.AudioContext || window.webkitAudioContext;
window.brozetsAudio = {context: null, log: [], Base};
if (Base) {
    const Logged = class extends Base {
        constructor(...rest) {
            super(...rest);
            window.brozetsAudio.context = this;
            this.addEventListener('statechange', () => window.brozetsAudio.log.push(
                {what: this.state, time: this.currentTime}));
        }
    };
    window.AudioContext = Logged;
    if (window.webkitAudioContext) window.webkitAudioContext = Logged;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...rest) {
        window.brozetsAudio.log.push({what: 'start', time: this.context.currentTime,
                                      length: this.buffer ? this.buffer.duration : 0});
        return start.apply(this, rest);
    };
}
"""


def audio(b):
    return b.js("const a = window.brozetsAudio;"
                "return {state: a.context ? a.context.state : null, log: a.log};")


# Whether the browser plays sound here at all: a context of its own, started in the player's
# next key press as the page's is, either runs within a few seconds or never does (a browser with
# no sound device).
SOUND_PROBE = r"""
document.addEventListener('keydown', () => {
    const context = new window.brozetsAudio.Base();
    Promise.race([context.resume().then(() => context.state),
                  new Promise((done) => setTimeout(() => done('never'), 3000))])
        .then((state) => { window.brozetsAudio.probe = state; context.close().catch(() => {}); });
}, {capture: true, once: true});
"""


def sound_rests(play):
    b = play.browser
    b.before_scripts(SOUND_LOG)
    play.open()
    b.js(SOUND_PROBE)
    play.start_game(0)
    runs = poll(10, lambda: b.js("return window.brozetsAudio.probe"))
    if runs != "running":
        # With no sound to play, the page lets its context go rather than have the browser try
        # to start it all the game.
        play.question()
        check(poll(10, lambda: audio(b)["state"] == "closed"),
              f"no sound here, yet the page's context is {audio(b)['state']} while the word falls")
        play.play_question(0, "right")
        step("no sound here: the page's context let go while the word falls, the answer judged")
        raise Unsupported(f"{play.engine} plays no sound here (a context of its own, started in the "
                          f"player's key press: {runs}): a beep cannot be heard to its end")
    for outcome in ("wrong", "right"):
        play.question()
        # The keys that started the game unlocked the sound; while the word falls it rests.
        resting = poll(5, lambda: audio(b)["state"] == "suspended")
        check(resting, f"the sound is {audio(b)['state']} while the word falls, no beep playing")
        before = len(audio(b)["log"])
        play.play_question(0, outcome)
        # The beep is heard: the sound runs again, and rests only once the beep is over.
        check(poll(5, lambda: [e["what"] for e in audio(b)["log"][before:]][-1:] == ["suspended"]),
              f"{outcome}: the sound did not rest again after the beep: {audio(b)['log'][before:]}")
        log = audio(b)["log"][before:]
        starts = [e for e in log if e["what"] == "start"]
        check(len(starts) == 1, f"{outcome}: {len(starts)} beeps started: {log}")
        beep = starts[0]
        after = log[log.index(beep) + 1:]
        rest = next(e for e in after if e["what"] == "suspended")
        # The context's clock moves only while it runs. WebKit may dispatch the change to running
        # after the context is suspended again, so that event can read "suspended" twice.
        check(any(e["what"] == "running" for e in after) or rest["time"] > beep["time"],
              f"{outcome}: the sound never ran for the beep: {log}")
        heard = rest["time"] - beep["time"]
        check(heard >= beep["length"] - 0.01,
              f"{outcome}: the sound rested {heard:.3f} s into a beep of {beep['length']:.3f} s: {log}")
        step(f"{outcome}: a beep of {beep['length']:.3f} s, the sound at rest {heard:.3f} s after "
             "it started, and while the word falls")
        play.dismiss("Enter")


WORD_LAYERS = r"""
const client = document.querySelector('.form[data-name="Form1"] .client');
return [...client.querySelectorAll('[data-name]')]
    .filter((el) => getComputedStyle(el).willChange.includes('transform'))
    .map((el) => el.dataset.name);
"""


def word_layer(play):
    b = play.browser
    play.open()
    play.start_game(0)
    for number in (1, 2):
        _, word = play.question()
        layers = poll(5, lambda: b.js(WORD_LAYERS))
        check(layers == ["Label6"], f"question {number}: drawn on layers of their own: {layers}, "
              "not the falling word (Label6) alone")
        step(f"question {number}: {word!r} falls on a layer of its own, nothing else does")
        play.play_question(0, "right")
        play.dismiss("Enter")


SCENARIOS = {f.__name__: f for f in (sound_rests, word_layer)}


if __name__ == "__main__":
    sys.exit(play_page.main(sys.argv[1:], SCENARIOS))
