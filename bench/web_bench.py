#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser build costs, in headless Chromium on a fresh profile, the site served from
127.0.0.1 (compressed as a static host does) through tools/web/serve.py, which counts the bytes:
- the bytes a first game transfers at device pixel ratios 1 and 2, the service worker's copy for
  offline play included (goal: under 1 MB at ratio 1);
- the time from navigation to the start panel, on a fresh profile and then reloaded;
- the ticks a second of the falling word, each one seen as the word's place changes;
- the processor used by all of the browser's processes while a word falls, against the same page
  with the word paused by the rules, and beside the desktop build's share in the same run
  (fall_cpu_bench on an X server of its own), as a ratio;
- and against a yardstick, the browser with a bare page that moves a word-sized element one pixel
  down at each 1/64 s: rounds of the two side by side, each in a browser of its own that has run
  as long as the other's, with the pixels each moved meanwhile; the game's share over the bare
  page's, the least, the median and the most of the rounds (goal: at most 1.15x). A third page in
  each round, a still copy of the game's page as it stands while a word falls (no program, its
  word moved as the bare page's is), tells the browser's drawing of the game's page from the
  program's own work.
Prints one line.

    web_bench.py SITE_DIR ON_XVFB FALL_CPU_BENCH
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))
import webpage  # noqa: E402
from play_page import Play  # noqa: E402
from webpage import ENGINES, Unsupported, open_browser, poll, start_site  # noqa: E402

FALL_SECONDS = 6
RELOADS = 5
FLOOR_ROUNDS = 3
FLOOR_GOAL = 1.15
# A browser's first seconds are its own (its built-in pages load): both sides are measured only
# once their browser has run this long, and as long as each other.
SETTLED = 6
CLOCK = os.sysconf("SC_CLK_TCK")

# Kept by the page from its first script on: when the start panel became ready.
READY_CLOCK = r"""
new MutationObserver((changes, observer) => {
    if (document.body && document.body.dataset.ready === '1' && !window.brozetsReadyAt) {
        window.brozetsReadyAt = performance.now();
        observer.disconnect();
    }
}).observe(document, {attributes: true, subtree: true, childList: true});
"""


def processes_under(root):
    children = {}
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
            except OSError:
                continue
            children.setdefault(int(fields[1]), []).append(int(entry.name))
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += int(fields[11]) + int(fields[12])
    return total / CLOCK


def browser_share(play, seconds):
    pids = processes_under(play.browser.root_pid)
    before, start = cpu_seconds(pids), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pids) - before) / (time.monotonic() - start)


def first_game(site, ratio, out):
    """A whole game pushed straight down, on a fresh profile; returns bytes, start time, figures."""
    play = Play(site, out, ratio)
    try:
        b = play.browser
        b.cdp("Page.addScriptToEvaluateOnNewDocument", source=READY_CLOCK)
        play.open()
        cold = b.js("return window.brozetsReadyAt")
        play.start_game(0)
        figures = {}
        if ratio == 1:
            play.question()
            b.watch_word()
            falling = browser_share(play, FALL_SECONDS)
            moves = b.moves()
            figures["ticks"] = (len(moves) - 1) / ((moves[-1]["t"] - moves[0]["t"]) / 1000)
            b.key("F1")
            b.wait_form("Form3")
            paused = browser_share(play, FALL_SECONDS)
            b.key("Tab")
            b.key("Space")
            b.wait_gone("Form3")
            figures["cpu"] = (falling, paused)
        for number in range(20):
            play.question()
            play.push_down_until_message()
            play.dismiss("Enter")
        check_final = poll(10, b.message)
        if not check_final or not check_final["text"].startswith("Fini !"):
            raise RuntimeError(f"no final score: {check_final}")
        play.dismiss("Enter")
        # The worker's copy for offline play is part of what a first visit costs.
        wait_quiet(play.site)
        sent = sum(r.sent for r in play.site.taken() if r.own)
        wasm = sum(r.sent for r in play.site.taken() if r.own and r.url.endswith(".wasm"))
        figures["wasm"] = wasm
        warm = []
        for _ in range(RELOADS if ratio == 1 else 0):
            b.driver.refresh()
            b.wait_ready()
            warm.append(b.js("return window.brozetsReadyAt"))
        play.no_foreign_requests()
        return sent, cold, warm, figures
    finally:
        play.close()


def wait_quiet(site, quiet=2, limit=30):
    """Until the server has seen no new request for quiet seconds."""
    count, since, end = -1, time.monotonic(), time.monotonic() + limit
    while time.monotonic() < end:
        if len(site.taken()) != count:
            count, since = len(site.taken()), time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.1)


# The yardstick: the least a page can do to move a word down a pixel at each tick of the grid.
FLOOR_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"></head>
<body style="margin:0;background:#efd157"><div id="w" style="position:absolute;left:512px;top:0;
width:12px;height:120px;font:bold 13px sans-serif;white-space:pre">m\no\nt</div><script>
const w = document.getElementById('w'); const start = performance.now(); let y = 0;
function tick() { y = (y + 1) % 500; w.style.top = y + "px";
  const next = start + Math.ceil((performance.now() - start + 1) / 15.625) * 15.625;
  setTimeout(tick, next - performance.now()); }
tick(); document.body.dataset.ready = '1';</script></body></html>"""


def share_and_rate(browser, where, born, settled):
    """The browser's share of a core over FALL_SECONDS, begun once it has run settled seconds
    since born, and the pixels a second where() moved meanwhile."""
    time.sleep(max(1, settled - (time.monotonic() - born)))
    pids = processes_under(browser.root_pid)
    y, before, start = where(), cpu_seconds(pids), time.monotonic()
    time.sleep(FALL_SECONDS)
    share = 100 * (cpu_seconds(pids) - before) / (time.monotonic() - start)
    return share, (where() - y) / (time.monotonic() - start), start - born


# The page as it stands while the word falls, its pictures drawn into it as they are shown and its
# scripts left out: the game window with no program behind it.
STILL_COPY = r"""
for (const image of document.querySelectorAll('img')) {
    if (!image.complete || !image.naturalWidth) continue;
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    canvas.getContext('2d').drawImage(image, 0, 0);
    image.src = canvas.toDataURL('image/png');
}
return '<!DOCTYPE html>' + document.documentElement.outerHTML.replace(/<script\b[\s\S]*?<\/script>/g, '');
"""

# Its word moved as the bare page moves its own, from where it stood or higher up: the whole of its
# 500 pixels within the window, since a word moving outside it is clipped and costs the browser
# next to nothing to draw.
STILL_SCRIPT = """<script>
const w = document.querySelector('[data-name="Label6"]');
const top0 = Math.max(0, Math.min(w.offsetTop, w.parentElement.clientHeight - w.offsetHeight - 500));
const start = performance.now(); let y = 0;
function tick() { y = (y + 1) % 500; w.style.top = (top0 + y) + "px";
  const next = start + Math.ceil((performance.now() - start + 1) / 15.625) * 15.625;
  setTimeout(tick, next - performance.now()); }
tick(); document.body.dataset.ready = '1';</script>"""


def game_fall(site, out, settled, engine, copy=None):
    """The game's word falling; with copy, a list, the page as it stands is put in it too."""
    born = time.monotonic()
    play = Play(site, out, 1, engine=engine)
    try:
        play.open()
        play.start_game(0)
        play.question()
        word = play.browser.control_selector("Form1", "Label6")
        figures = share_and_rate(play.browser,
                                 lambda: play.browser.js("return Number(document.querySelector(arguments[0]).dataset.top)", word),
                                 born, settled)
        if copy is not None:
            copy.append(play.browser.js(STILL_COPY))
        return figures
    finally:
        play.close()


def page_fall(folder, settled, engine, word):
    """A page of folder moving the element word selects, as the bare page does."""
    born = time.monotonic()
    site = start_site(folder)
    try:
        browser = open_browser(site, engine)
    except BaseException:
        site.stop()
        raise
    try:
        browser.open(site.origin + "/")
        browser.wait_ready()
        # The page's place wraps at 500 pixels, more than a measure moves it.
        place = f"return document.querySelector({word!r}).offsetTop"
        moved = [0, browser.js(place)]

        def where():
            y = browser.js(place)
            moved[0] += (y - moved[1]) % 500
            moved[1] = y
            return moved[0]
        return share_and_rate(browser, where, born, settled)
    finally:
        browser.close()
        site.stop()


def floor_fall(out, settled, engine):
    folder = Path(out) / "floor"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "index.html").write_text(FLOOR_PAGE)
    return page_fall(folder, settled, engine, "#w")


def still_fall(site, out, copy, settled, engine):
    """The still copy of the game's page, served beside the site's style sheet and fonts."""
    folder = Path(out) / f"still-{engine}"
    if not folder.is_dir():
        shutil.copytree(site, folder)
        (folder / "sw.js").unlink(missing_ok=True)
        (folder / "index.html").write_text(copy.replace("</body>", STILL_SCRIPT + "</body>"))
    return page_fall(folder, settled, engine, '[data-name="Label6"]')


def against_floor(site, out, engine):
    """Rounds of the game's word, the bare page's and the still copy's, in turn, each measured
    once its browser has run as long as the first of its round."""
    copy = []
    rounds = []
    sides = ("game", "floor", "still")
    for number in range(FLOOR_ROUNDS):
        order = sides[number % 3:] + sides[:number % 3]
        figures, settled = {}, SETTLED
        for side in order:
            if side == "game":
                # The first round's game, measured first, leaves the copy for the rest.
                figures[side] = game_fall(site, out, settled, engine, None if copy else copy)
            elif side == "floor":
                figures[side] = floor_fall(out, settled, engine)
            else:
                figures[side] = still_fall(site, out, copy[0], settled, engine)
            settled = max(settled, figures[side][2])
        rounds.append((figures["game"], figures["floor"], figures["still"]))
    return rounds


def desktop_share(on_xvfb, fall_cpu_bench):
    line = subprocess.run(["bash", on_xvfb, fall_cpu_bench], capture_output=True, text=True,
                          check=True).stdout
    game = float(re.search(r"word falling ([0-9.]+)% of a core", line).group(1))
    server = re.search(r"X server ([0-9.]+)% while falling", line)
    return game, float(server.group(1)) if server else 0.0


def spread(ratios):
    ratios = sorted(ratios)
    return f"{ratios[0]:.2f}x, {statistics.median(ratios):.2f}x, {ratios[-1]:.2f}x"


def floor_figures(rounds):
    ratios = [game[0] / floor[0] for game, floor, _ in rounds]
    median = statistics.median(ratios)
    each = ", ".join(f"{game[0]:.1f}/{floor[0]:.1f}/{still[0]:.1f}" for game, floor, still in rounds)

    def side(name, index):
        shares = [r[index][0] for r in rounds]
        rates = [r[index][1] for r in rounds]
        return f"{name} {statistics.median(shares):.2f}% at {min(rates):.1f}-{max(rates):.1f} px/s"
    return (f"{len(rounds)} rounds side by side (game/bare page/still copy, % of a core: {each}): "
            f"{side('game', 0)}, {side('bare page', 1)}, {side('still copy of the game page', 2)} "
            f"(medians of the shares); game/floor {spread(ratios)} "
            f"(least, median, most; goal at most {FLOOR_GOAL}x: {'met' if median <= FLOOR_GOAL else 'missed'}); "
            f"still copy/floor {spread([still[0] / floor[0] for _, floor, still in rounds])} (the page's drawing), "
            f"game/still copy {spread([game[0] / still[0] for game, _, still in rounds])} (the program's share)")


def main(arguments):
    if len(arguments) != 3:
        print("usage: web_bench.py SITE_DIR ON_XVFB FALL_CPU_BENCH", file=sys.stderr)
        return 2
    site, on_xvfb, fall_cpu_bench = arguments
    webpage.quiet = True
    out = Path(tempfile.mkdtemp(prefix="brozets-web-bench-"))
    sent1, cold, warm, figures = first_game(site, 1, out)
    sent2, _, _, figures2 = first_game(site, 2, out)
    against = {}
    for engine in ENGINES:
        try:
            against[engine] = floor_figures(against_floor(site, out, engine))
        except Unsupported as reason:
            against[engine] = f"not measured: {reason}"
    shutil.rmtree(out, ignore_errors=True)
    game, server = desktop_share(on_xvfb, fall_cpu_bench)
    falling, paused = figures["cpu"]
    desktop = game + server
    print(f"web_bench: first game {sent1 / 1000:.0f} kB at ratio 1 (goal under 1000 kB: "
          f"{'met' if sent1 < 1e6 else 'missed'}; the module {figures['wasm'] / 1000:.0f} kB of it), "
          f"{sent2 / 1000:.0f} kB at ratio 2, compressed, offline copy included; start panel {cold:.0f} ms after navigation on a fresh profile, "
          f"{statistics.median(warm):.0f} ms reloaded (median of {len(warm)}); "
          f"{figures['ticks']:.2f} ticks/s; browser {falling:.2f}% of a core while a word falls, "
          f"{paused:.2f}% paused; desktop build {game:.2f}% + X server {server:.2f}% = "
          f"{desktop:.2f}%: the browser uses {falling / desktop if desktop else 0:.1f}x the desktop's; against a bare page moving a word at each tick, "
          + "; ".join(f"{engine}: {line}" for engine, line in against.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
