#!/usr/bin/env python3
"""End-to-end cases that read the game's windows as a screen reader reads
them, through the accessibility bus (AT-SPI) of a D-Bus session bus of their
own: the real program's texts, with no hook in the program.

    frndal_a11y.py CASE PROGRAM_DIR

CASE is one of
    english   under LANG=en_US.UTF-8 every window, menu and message the
              player meets (the start-up message, the table, the help, the
              about window, the settings dialog, the card viewer, the
              statistics and their question, the winner's message) shows no
              Czech text; the windows are opened by their English letters
    minimise  a window manager (openbox) of its own: the help taking the
              focus leaves the game running; the running window minimised
              pauses it: restored, no stock card came meanwhile, the button
              reads "Po&kračovat" and the countdown stands until space

Exit status: 0 passed, 1 failed, 77 skipped (no X server can be started).
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frndal_e2e as e2e  # noqa: E402
from frndal_e2e import Fail, check, step, wait_for  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.normpath(os.path.join(HERE, "..", ".."))
READER = os.path.join(HERE, "atspi_tree.py")

# English whatever the machine's locale: nothing set before LANG.
ENGLISH = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": "", "LANG": "en_US.UTF-8"}


def python_with_atspi():
    """An interpreter that has GObject's AT-SPI bindings: Debian's own has
    them from python3-gi and gir1.2-atspi-2.0; the one running us may not."""
    probe = "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"
    for exe in dict.fromkeys((sys.executable, "/usr/bin/python3")):
        if exe and os.path.exists(exe) and subprocess.run([exe, "-c", probe], capture_output=True,
                                                          timeout=60).returncode == 0:
            return exe
    raise Fail("no Python with the AT-SPI bindings (packages python3-gi, gir1.2-atspi-2.0; "
               "./run.sh test installs them)")


class A11yBus:
    """A session bus of the test's own with the accessibility bus on it."""

    def __init__(self, x):
        self.x = x
        self.process = None
        self.address = None
        self.python = None

    def start(self):
        lacking = [t for t in ("dbus-daemon", "dbus-send") if not shutil.which(t)]
        check(not lacking, f"tools missing: {', '.join(lacking)} (package dbus; ./run.sh test installs it)")
        self.python = python_with_atspi()
        # A process group of its own: the accessibility bus it starts ends with it.
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=self.x.env(), start_new_session=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 20)
        check(ready, "the session bus gave no address within 20 s")
        self.address = self.process.stdout.readline().strip().decode()
        check(self.address, "the session bus gave no address")
        # Started before the game, which joins it only when it is there.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"], env=self.env(), capture_output=True, timeout=30, check=True)

    def env(self):
        env = self.x.env()
        env.update({"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        return env

    def windows(self, pid):
        """The program's windows as the accessibility bus has them: title and accessibles."""
        r = subprocess.run([self.python, READER, str(pid)], env=self.env(), capture_output=True, timeout=60)
        check(r.returncode == 0, f"the accessibility tree could not be read: {r.stderr.decode(errors='replace')}")
        return json.loads(r.stdout)

    def window(self, pid, title):
        """The accessibles of every window titled `title` (the table and its
        message boxes are all "Frndal"); None when there is none."""
        found = [n for w in self.windows(pid) if w["title"] == title for n in w["nodes"]]
        return found or None

    def stop(self):
        if self.process and self.process.poll() is None:
            for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(self.process.pid, sig)
                    self.process.wait(wait)
                    break
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    continue


# --- Czech texts -------------------------------------------------------------

LETTERS = set("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ")


def words(text):
    return re.findall(r"[^\W\d_]+", text.replace("&", "").lower())


class Czech:
    """What gives a text away as Czech: a letter of Czech's own, a word the
    game's Czech texts use and their English never does, or the whole of a
    text as written where its English differs (AT-SPI names drop the "&")."""

    def __init__(self):
        czech, english, self.sources = set(), set(), set()
        tree = ET.parse(os.path.join(SOURCES, "translations", "frndal_en.ts"))
        for m in tree.getroot().iter("message"):
            source = m.findtext("source")
            forms = [f.text or "" for f in m.iter("numerusform")] or [m.findtext("translation") or ""]
            czech.update(words(source))
            for f in forms:
                english.update(words(f))
            if source not in forms:
                self.sources.update({source, source.replace("&", "")})
        for path in ("resources/napoveda.txt", "resources/oprogramu.txt.in"):
            with open(os.path.join(SOURCES, path), encoding="utf-8") as f:
                czech.update(words(f.read()))
        for path in ("translations/en/napoveda.txt", "translations/en/oprogramu.txt.in"):
            with open(os.path.join(SOURCES, path), encoding="utf-8") as f:
                english.update(words(f.read()))
        self.words = czech - english

    def find(self, text, names):
        """What in `text` is Czech, or None; the names of card folders, the
        player's data, are left out."""
        if text in self.sources:
            return text
        for n in names:
            text = text.replace(n, "")
        for c in text:
            if c in LETTERS:
                return c
        for w in words(text):
            if w in self.words:
                return w
        return None


def texts(nodes):
    """Every text of a window's accessibles, one line of a text box at a time."""
    for n in nodes:
        for field in ("name", "description"):
            if n[field]:
                yield n["role"], n[field]
        for line in n["text"].split("\n"):
            if line:
                yield n["role"], line


def card_folder_names(program):
    names = set(os.listdir(os.path.join(program, "Averzy")))
    names.update(os.path.splitext(f)[0] for f in os.listdir(os.path.join(program, "Reverzy")))
    return sorted(names, key=len, reverse=True)


# --- the cases -----------------------------------------------------------------

def case_english(s, bus):
    missing = "Nothing"
    folder = s.program_copy(averz=missing, hodit=0, dat=1)
    g = s.game(folder, env={**bus.env(), **ENGLISH})
    czech = Czech()
    names = [missing] + card_folder_names(folder)
    seen = {}

    def read(title, what):
        nodes = wait_for(f"the window \"{title}\" on the accessibility bus",
                         lambda: bus.window(g.process.pid, title), 20)
        found = 0
        for role, text in texts(nodes):
            seen.setdefault(text, f"{what}, {role}")
            found += 1
        check(found, f"{what} shows no text")
        step(f"read {what}: {found} texts")
        return nodes

    step("LANG=en_US.UTF-8: the start-up message about the missing face set")
    g.launch()
    box = wait_for("the start-up message", lambda: g.window("Frndal"), 30)
    read("Frndal", "the start-up message")
    g.key("Return", window=box)
    g.find_main()

    read("Frndal", "the table")
    step("F1: the help")
    g.key("F1")
    w = wait_for("the help window", lambda: g.window("Frndal Help"), 10)
    read("Frndal Help", "the help")
    g.key("alt+c", window=w)
    wait_for("the help to close", lambda: g.window("Frndal Help") is None, 10)

    for menu, letter, title, close in (("h", "a", "About Frndal", "alt+o"),
                                       ("f", "e", "Frndal Settings", "alt+c"),
                                       ("f", "v", "Card Viewer", "alt+c")):
        step(f"Alt+{menu.upper()}, {letter.upper()}: {title}")
        g.alt_menu(menu, letter)
        w = wait_for(f"the window \"{title}\"", lambda: g.window(title), 10)
        read(title, title)
        g.key(close, window=w)
        wait_for(f"\"{title}\" to close", lambda: g.window(title) is None, 10)

    step("F3: the statistics; Reset asks its question, No keeps them")
    g.key("F3")
    w = wait_for("the statistics window", lambda: g.window("Frndal Statistics"), 10)
    read("Frndal Statistics", "the statistics")
    g.click(8 + 37, 322 + 12, window=w)   # Reset
    box = wait_for("the question", lambda: (g.message_boxes() or [None])[0], 10)
    read("Frndal", "the question")
    g.key("alt+n", window=box)
    wait_for("the question to close", lambda: not g.message_boxes(), 10)
    g.click(278 + 37, 322 + 12, window=w)   # Close
    wait_for("the statistics to close", lambda: g.window("Frndal Statistics") is None, 10)

    step("space starts; the computer, with no delay, wins")
    g.key("space")
    box = wait_for("the winner's message", lambda: (g.message_boxes() or [None])[0], 60)
    nodes = read("Frndal", "the winner's message")
    check(any(n["name"] == "I won" for n in nodes), "the winner's message does not read \"I won\"")
    g.key("Return", window=box)
    wait_for("the message to close", lambda: not g.message_boxes(), 10)

    step("Alt+F, X ends the game")
    g.alt_menu("f", "x")
    check(g.wait_exit() == 0, f"Exit ended the game with status {g.process.returncode}")

    faults = [f"{where}: {text!r} ({czech.find(text, names)!r})"
              for text, where in seen.items() if czech.find(text, names)]
    check(not faults, "Czech in the English game:\n  " + "\n  ".join(faults))
    step(f"{len(seen)} different texts, none of them Czech")


class WindowManager:
    """openbox on the test's X server: under a bare X server nothing can
    minimise a window."""

    def __init__(self, x):
        self.x = x
        self.process = None

    def start(self):
        check(shutil.which("openbox"), "openbox is not installed (./run.sh test installs it)")
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=self.x.env(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("openbox to manage the screen",
                 lambda: "window id" in self.x.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", ok=False), 20)

    def stop(self):
        e2e.end_process(self.process)


def controls(bus, g):
    """(the start button's caption, the countdown) as the table shows them."""
    nodes = bus.window(g.process.pid, "Frndal") or []
    buttons = [n["name"] for n in nodes if n["role"] == "push button"]
    numbers = [n["name"] for n in nodes if n["role"] == "label" and n["name"].isdigit()]
    caption = next((b for b in buttons if b in ("Start", "Stop", "Pokračovat")), None)
    return caption, (numbers[0] if numbers else None)


def wm_state(x, w):
    out = x.run("xprop", "-id", w, "WM_STATE", ok=False)
    m = re.search(r"window state:\s*(\w+)", out)
    return m.group(1) if m else None


def case_minimise(s, bus):
    wm = WindowManager(s.x)
    wm.start()
    try:
        folder = s.program_copy(hodit=600000, dat=2)   # the computer never throws here
        g = s.game(folder, env=bus.env()).start()
        e2e.press_start(g)

        def countdown_moves(before):
            return wait_for("the countdown to move on", lambda: controls(bus, g)[1] not in (None, before), 6)

        caption, count = controls(bus, g)
        check(caption == "Stop", f"the running game's button reads {caption!r}")
        step("F1: the help takes the focus; the game runs on")
        g.key("F1")
        help_w = wait_for("the help window", lambda: g.window("Nápověda hry Frndal"), 10)
        wait_for("the help to have the focus",
                 lambda: s.x.run("xdotool", "getwindowfocus", ok=False).strip() == help_w, 10)
        countdown_moves(count)
        g.key("alt+z", window=help_w)   # it covers the table
        wait_for("the help to close", lambda: g.window("Nápověda hry Frndal") is None, 10)

        # Right after a stock card, so that the next one is two seconds off:
        # one turned while minimised would show on the heap.
        step("the running window minimised right after a stock card, for longer than two stock cards take")
        before = g.steady_table()
        t = g.wait_table("the next stock card", lambda u: u.heap != before.heap, 10)
        s.x.run("xdotool", "windowminimize", "--sync", g.main)
        wait_for("the window iconic", lambda: wm_state(s.x, g.main) == "Iconic", 10)
        # A minimised window is hidden, and so off the accessibility bus too.
        time.sleep(5)

        step("restored: paused since it was minimised, and it stays paused")
        s.x.run("xdotool", "windowactivate", "--sync", g.main)
        wait_for("the window shown again", lambda: wm_state(s.x, g.main) == "Normal", 10)
        paused = wait_for("the table on the accessibility bus again", lambda: controls(bus, g)[1] and controls(bus, g),
                          10)
        check(paused[0] == "Pokračovat", f"the button reads {paused[0]!r}, not \"Po&kračovat\"")
        after = g.steady_table()
        check(after.heap == t.heap, f"a stock card came while minimised: {t.heap} -> {after.heap}")
        time.sleep(2.5)   # longer than a countdown step
        check(controls(bus, g) == paused, f"the restored game went on by itself: {paused} -> {controls(bus, g)}")
        check(g.steady_table() == after, "the restored table changed while paused")

        step("space continues")
        g.key("space")
        wait_for("\"S&top\" on the button", lambda: controls(bus, g)[0] == "Stop", 10)
        countdown_moves(paused[1])
    finally:
        wm.stop()


CASES = {"english": case_english, "minimise": case_minimise}


def main(argv):
    if len(argv) != 3 or argv[1] not in CASES:
        print(__doc__, file=sys.stderr)
        return 2
    case, program = argv[1], argv[2]

    def play():
        with e2e.Session(program) as s:
            bus = A11yBus(s.x)
            try:
                bus.start()
                CASES[case](s, bus)
            finally:
                bus.stop()
    return e2e.run_case(case, play)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
