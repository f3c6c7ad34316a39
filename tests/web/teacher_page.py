#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's page, enseignant.html, as a teacher uses it, in a browser of each engine (through
play_page.py's Play and its command line): reached from the game's page; a week's set-up typed
into it; the link it writes read back by the game's own reader; its QR code decoded by a real
decoder (zbarimg, on a screenshot); its .zip of the desktops' files opened with Python's zipfile;
those files dropped on a fresh page to edit them again; nothing asked of another origin.

    teacher_page.py [--desktop BROZETS] [--engine chromium|firefox|webkit] [--docs DIR] SCENARIO SITE_DIR OUTDIR

With --desktop, the desktop program given reads the .zip's files too (`brozets --check-words`).
"""

import base64
import io
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import play_page  # noqa: E402
from webpage import DRILLS, check, poll, step  # noqa: E402

# A week's set-up as a teacher types it: two lists the game takes, one with a word it refuses
# (at its third line), and every setting.
TYPED = {
    "NOMS": "chat\nchien\nété\n",
    "ADVERBES": "# la leçon du 4 mai\nlentement\nrapidement\n",
    "VERBES": "manger\nchanter\nch@nter\n",
}
SETTINGS = {"exercice": "1", "questions": "10", "vitesse": "32"}
CATEGORIES = ["NOMS", "ADVERBES"]
BAD_LIST, BAD_LINE = "VERBES", 3
# What the game's writer makes of it: the refused list left out, the others in the drills' order.
FRAGMENT = ("brozets-reglages=1&exercice=1&categories=NOMS,ADVERBES&questions=10&vitesse=32&revue=oui"
            "&NOMS=chat,chien,%E9t%E9&ADVERBES=lentement,rapidement")
FILES = {
    "REGLAGES.txt": "brozets-reglages 1\r\nexercice = Types de mots\r\ncategories = NOMS, ADVERBES\r\n"
                    "questions = 10\r\nvitesse = 32\r\nrevue = oui\r\n".encode("cp1252"),
    "NOMS.txt": "chat\r\nchien\r\nété\r\n".encode("cp1252"),
    "ADVERBES.txt": b"lentement\r\nrapidement\r\n",
}

# A week of 60 words and every setting: its link stays well under 1,000 characters, and its QR code
# still reads from a screenshot.
WEEK = {
    "NOMS": "éléphant château forêt cœur hôpital écureuil fenêtre cahier crayon règle trousse "
            "tableau récréation maîtresse élève",
    "VERBES": "manger courir écrire lire chanter finir prendre venir partir dormir sauter "
              "grandir réfléchir bâtir apprendre",
    "QUAL": "grand petit joli rapide lent heureux sérieux gentil méchant léger lourd doux "
            "fragile étroit épais",
    "ADVERBES": "lentement rapidement doucement souvent toujours jamais hier demain bientôt "
                "tard tôt ici ensemble vraiment gentiment",
}
WEEK_SETTINGS = {"exercice": "1", "questions": "15", "vitesse": "16"}
WEEK_CATEGORIES = ["NOMS", "VERBES", "QUAL", "ADVERBES"]
MAX_LINK = 1000

# Questions of the link's game played through: the words of both its lists among them.
QUESTIONS_PLAYED = 6
TEACHER_FILES = ["enseignant.html", "enseignant.css", "enseignant.js", "enseignant-module.js",
                 "enseignant-module.wasm"]

READY = "return document.body && document.body.dataset.ready === '1'"

# The form as the page holds it, read back.
FORM = """
const value = (name) => document.querySelector(`select[name=${name}]`).value;
const lists = {};
document.querySelectorAll('.list textarea').forEach((area) => { if (area.value) lists[area.name] = area.value; });
return {
    exercice: value('exercice'), questions: value('questions'), vitesse: value('vitesse'),
    revue: document.querySelector('input[name=revue]').checked,
    categories: [...document.querySelectorAll('.categories input')].filter((b) => b.checked).map((b) => b.value),
    lists: lists,
};
"""

TYPE = """
const [settings, categories, lists] = arguments;
const changed = (el) => { el.dispatchEvent(new Event('input', {bubbles: true}));
                          el.dispatchEvent(new Event('change', {bubbles: true})); };
for (const [name, value] of Object.entries(settings)) {
    const select = document.querySelector(`select[name=${name}]`);
    select.value = value;
    changed(select);
}
for (const box of document.querySelectorAll('.categories input')) {
    box.checked = categories.includes(box.value);
    changed(box);
}
const review = document.querySelector('input[name=revue]');
review.checked = true;
changed(review);
for (const [name, text] of Object.entries(lists)) {
    const area = document.getElementById('liste-' + name);
    area.focus();
    area.value = text;
    changed(area);
}
"""

# The .zip the download button makes, caught as the page hands it to the browser.
CATCH_DOWNLOAD = """
window.brozetsDownloads = [];
const made = URL.createObjectURL;
URL.createObjectURL = function (blob) {
    const reader = new FileReader();
    reader.onload = () => window.brozetsDownloads.push(reader.result);
    reader.readAsDataURL(blob);
    return made.call(URL, blob);
};
HTMLAnchorElement.prototype.click = function () { window.brozetsDownloadName = this.download; };
"""

# Files dropped on the page, as a teacher drags them from a folder.
DROP = """
const transfer = new DataTransfer();
for (const [name, data] of Object.entries(arguments[0]))
    transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name, {type: 'text/plain'}));
document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
"""


def open_teacher_page(play, address=None):
    b = play.browser
    b.open(address or play.url + "enseignant.html")
    check(poll(30, lambda: b.js(READY)), "the teacher's page never became ready (its module did not start)")


def link_of(play):
    return play.browser.js("return document.getElementById('lien').value")


def problems(play, where):
    return play.browser.js(
        "return [...document.querySelectorAll(`.problems[data-for='${arguments[0]}'] li`)]"
        ".map((li) => ({line: Number(li.dataset.line), text: li.textContent, kind: li.className}))", where)


def decoded_qr(play, name):
    """The QR code on the screen, decoded by zbarimg from a screenshot of the page."""
    b = play.browser
    b.js("document.getElementById('qr').scrollIntoView({block: 'center'})")
    png = play.shot(name)
    found = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", "-"],
                           input=png, capture_output=True)
    check(found.returncode == 0, f"zbarimg finds no QR code on the page ({found.stderr.decode().strip()})")
    return found.stdout.decode("utf-8").rstrip("\n")


def played_from_link(play, link):
    """The page's link opened in the game: its drill chosen, a basket for each of its categories,
    its words falling."""
    b = play.browser
    b.open(link)
    b.wait_ready()
    b.wait_form("Form2")
    check(not b.message(), f"a box at start with the page's link: {b.message() and b.message()['text']!r}")
    check(play.chosen_drill() == 0, f"the start panel opens on drill {play.chosen_drill()}, not the link's")
    play.start_game(0)
    play.check_layout(0, [category for category in DRILLS[0][1] if category[1] in CATEGORIES])
    words = {word for name in CATEGORIES for word in TYPED[name].split("\n") if word and word[0] != "#"}
    asked = []
    # Each word pushed down to the baskets, its box closed: a few questions, from both lists.
    for _ in range(QUESTIONS_PLAYED):
        _, word = play.question()
        check(word in words, f"the game asks {word!r}, not one of the link's words {sorted(words)}")
        asked.append(word)
        play.push_down_until_message()
        play.dismiss("Enter")
    step(f"the game opens on the link: Types de mots, baskets {', '.join(CATEGORIES)}, asking {asked}")


def read_by_desktop(data):
    """The .zip unpacked into a teacher's folder of lists, as the desktop program reads it."""
    if not DESKTOP:
        print("SKIP: the files read by the desktop program: no --desktop given", flush=True)
        return
    with tempfile.TemporaryDirectory(prefix="brozets-teacher-") as home:
        words = Path(home) / "brozets" / "words"
        words.mkdir(parents=True)
        with zipfile.ZipFile(io.BytesIO(data)) as archive:
            archive.extractall(words)
        environment = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_DATA_HOME": home,
                       "XDG_DATA_DIRS": str(Path(home) / "none"), "QT_QPA_PLATFORM": "offscreen"}
        run = subprocess.run([DESKTOP, "--check-words"], env=environment, capture_output=True, timeout=60)
        report = run.stdout.decode("utf-8", "replace")
        check(run.returncode == 0, f"brozets --check-words refuses the page's files:\n{report}")
        for line in (f"NOMS         3 mots  {words}/NOMS.txt", f"ADVERBES     2 mots  {words}/ADVERBES.txt",
                     f"Réglages : {words}/REGLAGES.txt", "exercice au départ : Types de mots",
                     "catégories : NOMS, ADVERBES", "questions : 10", "vitesse : 32 pixels par seconde",
                     "revue des erreurs : oui"):
            check(line in report, f"brozets --check-words does not say {line!r}:\n{report}")
    step("the desktop program (brozets --check-words) reads the .zip's files, every setting and list")


def printed(play, link):
    """On paper, the QR code and the link alone (Chromium's print media, on the screen)."""
    b = play.browser
    if play.engine != "chromium":
        print(f"SKIP: the printed page in {play.engine}: the print style sheet is shown on the screen "
              "through Chromium's DevTools alone (their print media emulation)", flush=True)
        return
    b.cdp("Emulation.setEmulatedMedia", media="print")
    try:
        b.js("window.scrollTo(0, 0)")
        shown = b.js("return [...document.body.children].filter((e) => e.tagName !== 'SCRIPT'"
                     " && getComputedStyle(e).display !== 'none').map((e) => e.id || e.tagName)")
        check(shown == ["impression"], f"on paper the page shows {shown}, not the QR code and link alone")
        text = b.js("return document.querySelector('#impression p').textContent")
        check(text == link, f"the printed link is {text!r}")
        png = play.shot("teacher-page-printed")
        found = subprocess.run(["zbarimg", "--quiet", "--raw", "-"], input=png, capture_output=True)
        check(found.stdout.decode().rstrip("\n") == link, "the printed QR code does not read back to the link")
    finally:
        b.cdp("Emulation.setEmulatedMedia", media="")
    step("printed: the QR code and the link alone, the QR code read back")


def teacher_page(play):
    """A week's set-up typed, its three outputs checked, and read back in by a fresh page."""
    b = play.browser
    play.open()
    link = b.js("const a = document.querySelector('.teacher-page');"
                "if (!a || a.hidden) return null; const r = a.getBoundingClientRect();"
                "const panel = document.querySelector('.form[data-name=Form2]').getBoundingClientRect();"
                "return {href: a.href, inside: r.left < panel.right && r.right > panel.left"
                " && r.top < panel.bottom && r.bottom > panel.top, x: r.left + r.width / 2, y: r.top + r.height / 2};")
    check(link, "the game's page shows no link to the teacher's page beside the start panel")
    check(link["href"] == play.url + "enseignant.html", f"the teacher's page is linked as {link['href']}")
    check(not link["inside"], "the link to the teacher's page lies over the start panel")
    play.keep_for_docs("teacher-page-link", play.shot("teacher-page-link"))
    # Kept by the game's service worker with the site's other files, for a classroom without network.
    kept = poll(30, lambda: b.js("""return (async () => {
        for (const name of arguments[0])
            if (!self.caches || !(await caches.match(name)))
                return false;
        return true;
    })()""", TEACHER_FILES))
    check(kept, f"the service worker keeps not all of {TEACHER_FILES}")
    b.click(link["x"], link["y"])
    check(poll(30, lambda: b.js(READY + " && location.pathname.endsWith('/enseignant.html')")),
          "the link beside the start panel does not open the teacher's page")
    step("the game's page links to the teacher's page, outside the start panel; its service worker keeps it")

    b.js(CATCH_DOWNLOAD)
    b.js(TYPE, SETTINGS, CATEGORIES, TYPED)
    bad = problems(play, BAD_LIST)
    check([p["line"] for p in bad if p["kind"] == "error" and p["line"]] == [BAD_LINE],
          f"the refused word of {BAD_LIST} is not told at its line {BAD_LINE}: {bad}")
    marked = b.js("return [...document.querySelectorAll(`.list[data-list=${arguments[0]}] .gutter .error`)]"
                  ".map((d) => Number(d.textContent))", BAD_LIST)
    check(marked == [BAD_LINE], f"the gutter of {BAD_LIST} marks lines {marked}, not {BAD_LINE}")
    for name in CATEGORIES:
        check(not problems(play, name), f"{name} has problems: {problems(play, name)}")
    step(f"{BAD_LIST}: {bad[-1]['text']!r}, line {BAD_LINE} marked; NOMS and ADVERBES clean")
    if play.docs:
        b.js("document.getElementById('liste-VERBES').scrollIntoView({block: 'center'})")
        play.keep_for_docs("teacher-page-lists", play.shot("teacher-page-lists-docs"))

    # The link: the game's own page beside this one, the set-up after its '#'.
    link = link_of(play)
    check(link == play.url + "index.html#" + FRAGMENT, f"the page's link is {link!r},\nnot {play.url}index.html#{FRAGMENT}")
    b.js("window.brozetsCopied = null;"
         "if (navigator.clipboard) navigator.clipboard.writeText = (text) => { window.brozetsCopied = text; return Promise.resolve(); };"
         "else document.execCommand = (command) => { window.brozetsCopied = getSelection().toString() || document.activeElement.value; return command === 'copy'; };"
         "document.getElementById('copier').click();")
    copied = poll(5, lambda: b.js("return window.brozetsCopied"))
    check(copied == link, f"\"Copier le lien\" copies {copied!r}")
    check(b.js("return document.getElementById('copie').textContent") == "Lien copié.", "the copy is not told")
    tried = b.js("return document.getElementById('essayer').href")
    check(tried == link, f"\"Essayer le jeu avec ces réglages\" opens {tried!r}")
    shown = b.js("return document.getElementById('longueur').textContent")
    check(shown == f"{len(link)} caractères", f"the link's length is shown as {shown!r}, not {len(link)}")
    step(f"the link, {len(link)} characters: {link}")

    qr = decoded_qr(play, "teacher-page-qr")
    check(qr == link, f"the QR code reads {qr!r},\nnot the link {link!r}")
    modules = b.js("return Number(document.getElementById('qr').dataset.size)")
    step(f"zbarimg reads the QR code ({modules} x {modules} modules) back to the link")
    printed(play, link)

    b.js("document.getElementById('telecharger').click()")
    check(poll(10, lambda: b.js("return window.brozetsDownloads.length")), "the download button makes no file")
    name = b.js("return window.brozetsDownloadName")
    check(name == "brozets-reglages.zip", f"the download is named {name!r}")
    data = base64.b64decode(b.js("return window.brozetsDownloads[0]").split(",", 1)[1])
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        check(archive.testzip() is None, "a file of the .zip fails its CRC")
        held = {entry: archive.read(entry) for entry in archive.namelist()}
    check(held == FILES, f"the .zip holds {held},\nnot {FILES}")
    step(f"the .zip ({len(data)} bytes) holds {', '.join(held)}, in Windows-1252, CR LF")
    read_by_desktop(data)

    # Read back by the game's reader of links, on a fresh page.
    open_teacher_page(play)
    b.js("document.getElementById('lien-ouvert').value = arguments[0];"
         "document.getElementById('ouvrir').click();", link)
    form = b.js(FORM)
    want = {**SETTINGS, "revue": True, "categories": CATEGORIES,
            "lists": {"NOMS": "chat\nchien\nété\n", "ADVERBES": "lentement\nrapidement\n"}}
    check(form == want, f"the link is read back as {form},\nnot {want}")
    check(link_of(play) == link, f"the link read back writes {link_of(play)!r}")
    step("the game's reader reads the link back to the same set-up")

    # A link with a list the game refuses: its words come back as written, to be mended, its
    # fault told at its line; the page's own link still leaves it out.
    open_teacher_page(play)
    b.js("document.getElementById('lien-ouvert').value = arguments[0];"
         "document.getElementById('ouvrir').click();", link + "&VERBES=manger,chanter,ch%40nter")
    shown = b.js(FORM)["lists"].get(BAD_LIST)
    check(shown == TYPED[BAD_LIST], f"the refused {BAD_LIST} of a link is shown as {shown!r}, not {TYPED[BAD_LIST]!r}")
    bad = problems(play, BAD_LIST)
    check([p["line"] for p in bad if p["kind"] == "error" and p["line"]] == [BAD_LINE],
          f"the refused word of the link's {BAD_LIST} is not told at its line {BAD_LINE}: {bad}")
    check(link_of(play) == link, f"a link with a refused list writes {link_of(play)!r}")
    step(f"a link's refused {BAD_LIST} comes back as written, line {BAD_LINE} told; the link leaves it out")

    # The desktops' files dropped on a fresh page.
    open_teacher_page(play)
    try:
        b.js(DROP, {n: base64.b64encode(v).decode() for n, v in FILES.items()})
    except Exception as error:  # noqa: BLE001 - the engine's own refusal, told
        print(f"SKIP: dropping files: this engine makes no DataTransfer of files ({error})", flush=True)
    else:
        check(poll(10, lambda: link_of(play) == link),
              f"the dropped files give the link {link_of(play)!r}, not the one they were made from")
        step("REGLAGES.txt, NOMS.txt and ADVERBES.txt dropped on a fresh page give the same link")
    week(play)
    played_from_link(play, link)


def week(play):
    """Sixty words and every setting, as a teacher prepares a week: a link well under 1,000
    characters, every word in it, its QR code read back."""
    b = play.browser
    open_teacher_page(play)
    lists = {name: "\n".join(words.split()) + "\n" for name, words in WEEK.items()}
    check(sum(len(words.split()) for words in WEEK.values()) == 60, "the week is not of 60 words")
    b.js(TYPE, WEEK_SETTINGS, WEEK_CATEGORIES, lists)
    used = b.js("return [...document.querySelectorAll('.list .count')].map((c) => c.textContent)"
                ".filter((text) => text.includes('utilisé'))")
    check(used == ["15 mots utilisés"] * 4, f"the week's lists are counted as {used}")
    link = link_of(play)
    fragment = link.split("#", 1)[1]
    check(len(fragment) < MAX_LINK and len(link) < MAX_LINK,
          f"a week's link is {len(link)} characters, its set-up {len(fragment)}")
    qr = decoded_qr(play, "teacher-page-week-qr")
    check(qr == link, f"the week's QR code reads {qr!r}")
    modules = b.js("return Number(document.getElementById('qr').dataset.size)")
    step(f"a week of 60 words: a link of {len(link)} characters (its set-up {len(fragment)}), "
         f"a QR code of {modules} x {modules} modules read back: {link}")
    if play.docs:
        for size, name in (((1280, 900), "desktop"), ((820, 1180), "tablet")):
            b.driver.set_window_size(*size)
            if name == "desktop":
                b.js("window.scrollTo(0, 0)")
                play.keep_for_docs(f"teacher-page-{name}", play.shot(f"teacher-page-{name}-docs"))
            b.js("document.getElementById('partager').scrollIntoView()")
            play.keep_for_docs(f"teacher-page-{name}-share", play.shot(f"teacher-page-{name}-share-docs"))


SCENARIOS = {f.__name__: f for f in (teacher_page,)}
# The desktop program that reads the .zip's files (--desktop PATH), when the build has one.
DESKTOP = None

if __name__ == "__main__":
    arguments = sys.argv[1:]
    if "--desktop" in arguments:
        at = arguments.index("--desktop")
        DESKTOP = arguments[at + 1]
        del arguments[at:at + 2]
    sys.exit(play_page.main(arguments, SCENARIOS))
