#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The backends' contract on the browser backend: opens the contract's page (made by the web
build) in headless Chromium, does what its cases ask of the player with the browser's own input
events (keys, clicks on the box's button and on a window's close box), and reports each case.

    contract_page.py [--ratio N] PAGE_DIR

--ratio gives the page a screen of that device pixel ratio (1 by default).
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "web"))
import webpage  # noqa: E402
from webpage import Browser, Failure, check, poll  # noqa: E402

# The centre of a panel's close box, the panel found by its title.
CLOSE_BOX = r"""
for (const panel of document.querySelectorAll('.form')) {
    const caption = panel.querySelector('.title .caption');
    if (!caption || caption.textContent !== arguments[0] || panel.hidden) continue;
    const box = panel.querySelector('.title button.close');
    if (!box) return null;
    const b = box.getBoundingClientRect();
    return [b.left + b.width / 2, b.top + b.height / 2];
}
return null;
"""

TAKE_ACTIONS = "const a = window.contractActions || []; window.contractActions = []; return a;"


def act(browser, action):
    kind, what = action["kind"], action["what"]
    if kind == "key":
        browser.key(what)
    elif kind == "click":
        browser.click(*browser.element_centre(what))
    elif kind == "close":
        centre = browser.js(CLOSE_BOX, what)
        check(centre, f"no close box on the window {what!r}")
        browser.click(*centre)
    else:
        raise Failure(f"the page asked for {kind!r}, which is no action of the player's")


def main(arguments):
    ratio = 1
    if len(arguments) == 3 and arguments[0] == "--ratio":
        ratio = int(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    page = Path(arguments[0])
    check((page / "index.html").is_file(), f"no contract page in {page}: `make web` builds it")
    site = webpage.serve.Site(page).start()
    browser = Browser(site, ratio=ratio)
    try:
        browser.open(f"{site.origin}/index.html")
        # Every case ends by itself or by its watchdog (15 s): the whole page in far less than this.
        limit = time.monotonic() + 240
        while True:
            for action in browser.js(TAKE_ACTIONS):
                act(browser, action)
            if browser.js("return document.body && document.body.dataset.contract || null") == "done":
                break
            check(time.monotonic() < limit, "the contract's page never finished its cases")
            time.sleep(0.005)
        results = browser.js("return window.contractResults || []")
        check(results, "the contract's page reported no case")
        failed = 0
        for result in results:
            if result["skipped"]:
                print(f"[ SKIPPED ] web.{result['name']}: {result['skipped']}")
            elif result["failures"]:
                failed += 1
                print(f"[  FAILED ] web.{result['name']}")
                for failure in result["failures"]:
                    print(f"    web: {failure}")
            else:
                print(f"[       OK ] web.{result['name']}")
        return 1 if failed else 0
    finally:
        browser.close()
        site.stop()


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
