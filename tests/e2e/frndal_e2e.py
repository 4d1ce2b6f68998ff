#!/usr/bin/env python3
"""End-to-end tests of Frndal, played as a player plays it.

Each case starts its own X server (Xvfb) with the Czech keyboard layout, runs a
copy of the built program folder in it, plays through real X input (xdotool)
and reads the table back from screenshots: the heap and the piles are compared
pixel for pixel with the card pictures of the program folder, which the game
draws unscaled.

    frndal_e2e.py CASE PROGRAM_DIR [BUILD_DIR] [--out DIR]

CASE is one of
    controls       space, the pile keys H J K L and "ů" (by its character and
                   by its key), ";" and ":" of the Czech layout throwing
                   nothing, a click on each pile, pause and continue, F2,
                   the menu by the mouse
    windows        F1 and the help, the about window, the settings dialog
                   moved, changed with numbers beyond the limits, confirmed,
                   reopened where it was left (and cancelled), the card viewer's
                   arrows, "Rozdat" and "Konec" by their Alt letters
    player_wins    a whole game won by throws chosen from the screen
    computer_wins  a whole game left alone until the computer wins
    statistics     the player's record: a computer's win stored under
                   [statistika] and shown by F3, then a game won by keys and
                   clicks showing the player's reaction times
    layout         the Russian layout: the keys in the places of H, J, K, L
                   and right of L throw from the five piles
    session        SIGTERM and SIGHUP to a game under way: stored as
                   unfinished, the usual status; a killed write's temporary
                   file gone at the next start
    two_copies     two copies of the game on one settings file, side by side:
                   each finishes games, one clears the record while the other
                   has a game under way; every game counted, the clear kept
    install        `cmake --install BUILD_DIR` into an empty prefix, the desktop
                   entry validated, the installed game started by name and
                   played, and started again with a settings file it cannot write
    installed      the same prefix made read-only: settings and the player's own
                   face set and back in the XDG folders of a scratch home
    scale          the table at the fractional scales 1.5 and 1.25 and at 3:
                   each card pixel an equal square block of 2 x 2, 1 x 1, 3 x 3
    scale_laptop   a scale of 1.5 or 2 on a 1366 x 768 screen: the table at 1,
                   the whole window on the screen
    package        the Debian package made by CPack from BUILD_DIR, checked
                   without installing it: its fields and file list, lintian,
                   the desktop entry and the metainfo; then unpacked into a
                   scratch root and started from there with HOME in a scratch
                   folder, played a few moves, its settings found in HOME
    screenshots    not a test: writes the README's pictures into --out DIR

Exit status: 0 passed, 1 failed, 77 skipped (no X server can be started here).
A failing case keeps its temporary folder (the screen at the failure, the
game's output) and names it. FRNDAL_E2E_TRACE=1 also prints every wait's length.
Only the standard library is used; pictures go through ImageMagick's PPM output.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77

# The table's components, in client coordinates of the main window.
PILE_X = (8, 88, 168, 248, 328)      # Image7 .. Image11 and Image6 .. Image2, left to right
PLAYER_Y = 272
COMPUTER_Y = 8
HEAP = (168, 146)                    # Image12
STOCK = (8, 128)                     # Image14: the back at its top left
BUTTON1 = (328 + 37, 218 + 12)       # "Start" / "Stop" / "Pokračovat"
CARD_W, CARD_H = 71, 96
GREEN = (0, 128, 0)

PILE_KEYS = ("h", "j", "k", "l", "uring")
# The key right of L by its physical place (keycode 47, <AC10>), whatever it types.
U_KEYCODE = "47"

# The game's language for every case but the English one: LANGUAGE comes
# before LC_ALL, LC_MESSAGES and LANG.
LANGUAGE = "cs"

FACES = "Standardní"
BIG_FACES = "Velké"


class Fail(Exception):
    pass


class Skip(Exception):
    pass


STARTED = time.monotonic()


def step(text):
    """Progress in the test's output, with the seconds since the start."""
    print(f"[{time.monotonic() - STARTED:6.1f}] {text}", flush=True)


def check(condition, message):
    if not condition:
        raise Fail(message)


def wait_for(what, probe, timeout, interval=0.05):
    """Polls `probe` until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            if os.environ.get("FRNDAL_E2E_TRACE"):
                step(f"{what}: {timeout - (deadline - time.monotonic()):.2f} s")
            return value
        if time.monotonic() >= deadline:
            raise Fail(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def rank(code):
    r = code[0]
    if "2" <= r <= "9":
        return ord(r) - ord("0")
    return {"0": 10, "J": 11, "Q": 12, "K": 13, "A": 14}.get(r, 255)


def fits(card, heap):
    """The move rule: one rank up or down, whatever the suit, the ace between king and two."""
    if not card or not heap:
        return False
    c, h = rank(card), rank(heap)
    if h == 255:
        return False
    return c in (h + 1, h - 1) or (h == 2 and c == 14) or (h == 14 and c == 2)


# --- pictures ---------------------------------------------------------------

PPM_FIELD = re.compile(rb"\s*(#[^\n]*\n\s*)*(\d+)")


class Picture:
    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(data):
        # P6, then width, height and maximum value, each after white space.
        fields, pos = [], 2
        while len(fields) < 3:
            m = PPM_FIELD.match(data, pos)
            if not m:
                raise Fail("unreadable PPM header")
            fields.append(int(m.group(2)))
            pos = m.end()
        width, height, maximum = fields
        if data[:2] != b"P6" or maximum != 255:
            raise Fail(f"unexpected PPM format {data[:2]!r} max {maximum}")
        pos += 1
        return Picture(width, height, data[pos:pos + width * height * 3])

    def block(self, x, y, w, h):
        if x < 0 or y < 0 or x + w > self.width or y + h > self.height:
            return b""
        row = self.width * 3
        return b"".join(self.data[(y + j) * row + x * 3:(y + j) * row + (x + w) * 3] for j in range(h))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def card_key(picture, x, y):
    """A card picture's rows 3 .. 92: its corners belong to the table, and a
    pile draws the edge of the cards beneath over the bottom rows."""
    return picture.block(x, y + 3, CARD_W, CARD_H - 6)


class PictureSet:
    """The 71 x 96 bitmaps of one folder, known by their pixels."""

    def __init__(self, folder):
        names = sorted(f for f in os.listdir(folder) if f.lower().endswith(".bmp"))
        check(names, f"no pictures in {folder}")
        out = subprocess.run(["convert", *[os.path.join(folder, f) for f in names], "+append",
                              "-depth", "8", "ppm:-"], capture_output=True, timeout=60)
        check(out.returncode == 0, f"convert failed on {folder}: {out.stderr.decode(errors='replace')}")
        strip = Picture.from_ppm(out.stdout)
        self.by_key = {}
        self.key_of = {}
        for i, f in enumerate(names):
            name = f[:-4]
            key = card_key(strip, i * CARD_W, 0)
            self.by_key[key] = name
            self.key_of[name] = key

    def identify(self, picture, x, y):
        return self.by_key.get(card_key(picture, x, y))


# --- the X server -----------------------------------------------------------

def end_process(process):
    """Asks a process to end, and kills it when it has not within 5 s."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XServer:
    def __init__(self, workdir, screen="1024x768x24"):
        self.workdir = workdir
        self.screen = screen
        self.process = None
        self.display = None

    def start(self):
        missing = [t for t in ("Xvfb", "xdotool") if not shutil.which(t)]
        if missing:
            raise Skip(f"{' and '.join(missing)} not installed, so no X server can be started "
                       "(./run.sh test installs them)")
        needed = ("setxkbmap", "xkbcomp", "xwininfo", "xprop", "import", "convert")
        lacking = [t for t in needed if not shutil.which(t)]
        check(not lacking, f"tools missing: {', '.join(lacking)} (packages x11-xkb-utils, x11-utils, "
                           "imagemagick; ./run.sh test installs them)")
        log_path = os.path.join(self.workdir, "xvfb.log")
        for n in range(90, 190):
            if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            log = open(log_path, "wb")
            # -noreset: the keyboard layout set below must outlive every client.
            p = subprocess.Popen(["Xvfb", f":{n}", "-nolisten", "tcp", "-noreset",
                                  "-screen", "0", self.screen],
                                 stdout=log, stderr=subprocess.STDOUT)
            log.close()
            deadline = time.monotonic() + 20
            while p.poll() is None and time.monotonic() < deadline:
                # Two tests may pick the same number at once: the display
                # is ours only when the server's lock file names our server.
                if self._lock_owner(n) not in (None, p.pid):
                    break
                r = subprocess.run(["xdotool", "getdisplaygeometry"], env={**os.environ, "DISPLAY": f":{n}"},
                                   capture_output=True, timeout=10)
                if r.returncode == 0 and self._lock_owner(n) == p.pid:
                    self.process, self.display = p, f":{n}"
                    self._layout()
                    return
                time.sleep(0.05)
            if p.poll() is None:
                p.kill()
                p.wait()
            # Another server took the number in the meantime: try the next one.
        with open(log_path, errors="replace") as f:
            tail = f.read()[-800:]
        raise Skip(f"no X server could be started on displays :90 .. :189; Xvfb said:\n{tail}")

    @staticmethod
    def _lock_owner(n):
        try:
            with open(f"/tmp/.X{n}-lock") as f:
                return int(f.read().strip() or 0)
        except (OSError, ValueError):
            return None

    def _layout(self):
        self.run("setxkbmap", "cz")
        keymap = self.run("xkbcomp", "-xkb", self.display, "-")
        check(re.search(r"key <AC10>\s*\{[^}]*uring", keymap),
              "setxkbmap cz did not put \"ů\" on the key right of L")

    def env(self):
        env = dict(os.environ)
        for k in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                  "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_IM_MODULE", "XMODIFIERS", "WAYLAND_DISPLAY"):
            env.pop(k, None)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        env.setdefault("LANG", "C.UTF-8")
        # The cases read the designed Czech captions, whatever this machine's
        # locale (a C or English one would be played in English).
        env["LANGUAGE"] = LANGUAGE
        return env

    def run(self, *args, timeout=20, ok=True):
        try:
            r = subprocess.run(list(args), env=self.env(), capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Fail(f"{' '.join(args)} did not finish within {timeout} s")
        if ok and r.returncode != 0:
            raise Fail(f"{' '.join(args)} failed: {r.stderr.decode(errors='replace').strip()}")
        return r.stdout.decode(errors="replace")

    def shot(self, window="root"):
        r = subprocess.run(["import", "-silent", "-display", self.display, "-window", str(window),
                            "-depth", "8", "ppm:-"], env=self.env(), capture_output=True, timeout=20)
        if r.returncode != 0:
            return None
        return Picture.from_ppm(r.stdout)

    def save(self, window, path):
        self.run("import", "-silent", "-display", self.display, "-window", str(window), path)

    def stop(self):
        end_process(self.process)


# --- the game ---------------------------------------------------------------

def write_settings(folder, **values):
    lines = ["[nastaveni]"] + [f"{k}={v}" for k, v in values.items()]
    with open(os.path.join(folder, "Frndal.dat"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1250"))


def read_settings(folder):
    with open(os.path.join(folder, "Frndal.dat"), "rb") as f:
        raw = f.read()
    check(b"\r\n" in raw and b"\n" not in raw.replace(b"\r\n", b""),
          f"Frndal.dat lines do not all end in CR LF: {raw!r}")
    values, section = {}, None
    for line in raw.decode("cp1250").split("\r\n"):
        if line.startswith("["):
            section = line.strip("[]").lower()
        elif "=" in line and section == "nastaveni":
            k, v = line.split("=", 1)
            values[k.lower()] = v
    return values


class Table:
    """What the main window shows: the heap and the top card and size of each pile."""

    def __init__(self, heap, player, computer, back):
        self.heap, self.player, self.computer, self.back = heap, player, computer, back

    def player_cards(self):
        return sum(n for _, n in self.player)

    def computer_cards(self):
        return sum(n for _, n in self.computer)

    def readable(self):
        return self.heap is not None and all(n >= 0 for _, n in self.player + self.computer)

    def __eq__(self, other):
        return isinstance(other, Table) and vars(self) == vars(other)

    def __repr__(self):
        return f"heap {self.heap} player {self.player} computer {self.computer} back {self.back}"


def is_main_title(name):
    """The main window's title: "Frndal", or who races whom over the network."""
    return name == "Frndal" or name.startswith("Frndal – ")


class Game:
    def __init__(self, x, folder, faces, backs, exe=None, log_name="game.log", path=None, env=None, args=()):
        self.x, self.folder, self.faces, self.backs = x, folder, faces, backs
        self.exe = exe or os.path.join(folder, "frndal")
        self.args = list(args)   # the game's command line
        self.path = path   # a folder put in front of PATH
        self.extra_env = env or {}
        self.log_path = os.path.join(x.workdir, log_name)
        self.process = None
        self.main = None
        self.top = 0   # height of the menu bar: the client area starts below it

    def launch(self):
        log = open(self.log_path, "wb")
        env = self.x.env()
        if self.path:
            env["PATH"] = self.path + os.pathsep + env.get("PATH", "")
        env.update(self.extra_env)
        self.process = subprocess.Popen([self.exe, *self.args], cwd=self.x.workdir, env=env,
                                        stdout=log, stderr=subprocess.STDOUT)
        log.close()

    def start(self):
        self.launch()
        self.find_main()
        return self

    def find_main(self, timeout=30):
        def probe():
            self.alive()
            for w in self.visible():
                if is_main_title(self.name(w)) and "_NET_WM_WINDOW_TYPE_NORMAL" in self.x.run(
                        "xprop", "-id", w, "_NET_WM_WINDOW_TYPE", ok=False):
                    return w
            return None
        self.main = wait_for("the \"Frndal\" window", probe, timeout)
        self.top = wait_for("the table below the menu bar", self._measure_menu, 10)
        return self.main

    def _measure_menu(self):
        pic = self.shot()
        if not pic:
            return None
        for y in range(5, 60):
            if all(pic.pixel(3, y + j) == GREEN for j in range(3)):
                return y
        return None

    def alive(self):
        if self.process.poll() is not None:
            raise Fail(f"the game ended with status {self.process.returncode}:\n{self.log()}")

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()[-3000:]

    def visible(self):
        # By the process alone: with a name as well, xdotool takes a window
        # that meets either, which gives another copy's windows in the same X
        # server, and with --all it leaves out the menus, which have no name.
        out = self.x.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), ok=False)
        return [w for w in out.split() if w]

    def name(self, w):
        return self.x.run("xdotool", "getwindowname", w, ok=False).strip()

    def window(self, name):
        for w in self.visible():
            if self.name(w) == name:
                return w
        return None

    def message_boxes(self):
        return [w for w in self.visible()
                if w != self.main and self.name(w) == "Frndal" and not self.override_redirect(w)]

    def geometry(self, w):
        info = self.x.run("xwininfo", "-id", w)
        get = lambda label: int(re.search(label + r":\s*(-?\d+)", info).group(1))
        return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")

    def focus(self, w):
        self.x.run("xdotool", "windowfocus", "--sync", w, timeout=10)

    def key(self, *keys, window=None, focus=True):
        """Real key presses; the window gets the X input focus first."""
        if focus:
            self.focus(window or self.main)
        self.x.run("xdotool", "key", "--delay", "40", *keys)

    def click(self, cx, cy, window=None):
        """A real click at client coordinates of `window` (the table by default)."""
        w = window or self.main
        x, y, _, _ = self.geometry(w)
        if w == self.main:
            y += self.top
        self.point(x + cx, y + cy)
        self.x.run("xdotool", "click", "1")

    def point(self, x, y):
        # mousemove --sync waits for motion, and there is none when the
        # pointer is already there.
        at = dict(line.split("=", 1) for line in self.x.run("xdotool", "getmouselocation", "--shell").split())
        if at.get("X") == str(x) and at.get("Y") == str(y):
            return
        self.x.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def shot(self, window=None):
        pic = self.x.shot(window or self.main)
        if pic and (window is None or window == self.main):
            pic = Picture(pic.width, pic.height - self.top, pic.data[self.top * pic.width * 3:])
        return pic

    def pile(self, pic, x, y):
        """(top card, number of cards) of the pile drawn at x, y; the top
        card's face is lifted three rows for every card beneath it."""
        for n in range(5, 0, -1):
            name = self.faces.identify(pic, x, y + 15 - 3 * n)
            if name == "F":
                return (None, 0)
            if name:
                return (name, n)
        return ("?", -1)

    def table(self, pic=None):
        pic = pic or self.shot()
        if not pic:
            return None
        heap = self.faces.identify(pic, *HEAP)
        heap = "" if heap == "F" else heap
        player = [self.pile(pic, x, PLAYER_Y) for x in PILE_X]
        computer = [self.pile(pic, x, COMPUTER_Y) for x in PILE_X]
        back = self.backs.identify(pic, *STOCK)
        return Table(heap, player, computer, back)

    def steady_table(self):
        """A table read twice alike, so that no half-painted frame is taken."""
        last = None
        for _ in range(40):
            t = self.table()
            if t and t.readable() and t == last:
                return t
            last = t
            time.sleep(0.03)
        raise Fail(f"the table cannot be read steadily; last read: {last}")

    def wait_table(self, what, condition, timeout):
        def probe():
            t = self.table()
            return t if t and t.readable() and condition(t) else None
        return wait_for(what, probe, timeout)

    def menu(self, title_x, letter):
        """Opens a menu by clicking its title on the menu bar, then picks the item by its letter."""
        x, y, _, _ = self.geometry(self.main)
        self.point(x + title_x, y + self.top // 2)
        self.x.run("xdotool", "click", "1")
        wait_for("the menu to open", self.popups, 10)
        self.key(letter, focus=False)

    def alt_menu(self, menu_letter, letter):
        """Opens a menu by its Alt mnemonic, then picks the item by its letter.
        Under Xvfb without a window manager, Qt's menu bar opens nothing for
        every other Alt chord, the first one included, so the chord is pressed
        again when no menu came."""
        for _ in range(4):
            self.key(f"alt+{menu_letter}")
            try:
                wait_for("the menu to open", self.popups, 1.5)
                break
            except Fail:
                continue
        else:
            raise Fail(f"Alt+{menu_letter.upper()} opened no menu")
        self.key(letter, focus=False)

    def popups(self):
        """Open menus and drop-down lists: shown windows the window manager would not frame."""
        return [w for w in self.visible() if w != self.main and self.override_redirect(w)]

    def override_redirect(self, w):
        return "Override Redirect State: yes" in self.x.run("xwininfo", "-id", w, ok=False)

    def close_message(self, timeout=10):
        box = wait_for("a message box", lambda: (self.message_boxes() or [None])[0], timeout)
        self.key("Return", window=box)
        wait_for("the message box to close", lambda: box not in self.visible(), 10)
        return box

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Fail(f"the game did not end within {timeout} s")

    def stop(self):
        end_process(self.process)


class Session:
    """A temporary folder, an X server and the games started in it."""

    def __init__(self, program, screen="1024x768x24"):
        self.program = os.path.abspath(program)
        check(os.path.isfile(os.path.join(self.program, "frndal")), f"no program in {self.program}")
        self.workdir = tempfile.mkdtemp(prefix="frndal-e2e-")
        self.x = XServer(self.workdir, screen)
        self.games = []
        self.faces = None

    def __enter__(self):
        try:
            self.x.start()
            averzy = os.path.join(self.program, "Averzy")
            self.faces = PictureSet(os.path.join(averzy, FACES))
            self.big_faces = PictureSet(os.path.join(averzy, BIG_FACES))
            self.backs = PictureSet(os.path.join(self.program, "Reverzy"))
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, error, tb):
        failed = kind is not None and not issubclass(kind, Skip)
        if failed and self.x.display:
            path = os.path.join(self.workdir, "failure.png")
            try:
                self.x.save("root", path)
                print(f"screen at the failure: {path}")
            except Exception:
                pass
            for g in self.games:
                if g.process:
                    print(f"--- {os.path.basename(g.log_path)} ---\n{g.log()}")
        for g in self.games:
            g.stop()
        self.x.stop()
        if not failed:
            shutil.rmtree(self.workdir, ignore_errors=True)
        else:
            print(f"kept for a look: {self.workdir}")
        return False

    def program_copy(self, name="frndal", **settings):
        """A fresh copy of the program folder, so that each game starts with its own Frndal.dat."""
        folder = os.path.join(self.workdir, name)
        shutil.copytree(self.program, folder)
        dat = os.path.join(folder, "Frndal.dat")
        if os.path.exists(dat):
            os.remove(dat)
        if settings:
            write_settings(folder, **settings)
        return folder

    def game(self, folder, exe=None, faces=None, log_name=None, path=None, env=None, args=()):
        g = Game(self.x, folder, faces or self.faces, self.backs, exe,
                 log_name or f"game{len(self.games) + 1}.log", path, env, args)
        self.games.append(g)
        return g


# --- playing ----------------------------------------------------------------

def fresh_deal(t):
    return (t.heap == "" and [n for _, n in t.player] == [5, 4, 3, 2, 1]
            and [n for _, n in t.computer] == [5, 4, 3, 2, 1])


def press_start(game, via_click=False):
    if via_click:
        game.click(*BUTTON1)
    else:
        game.key("space")
    return game.wait_table("a stock card on the heap", lambda t: t.heap, 10)


def deal_anew(game, pause):
    """Space pauses (when `pause`), then F2 deals anew. F2 does nothing until
    the pause has taken hold, so it is pressed again within the wait rather
    than after a fixed sleep that a busy machine may outlast."""
    if pause:
        game.key("space")
    deadline = time.monotonic() + 10
    while True:
        game.key("F2")
        try:
            return game.wait_table("a fresh deal after F2", fresh_deal, 1)
        except Fail:
            if time.monotonic() >= deadline:
                raise Fail("F2 dealt no fresh table within 10 s" + (" of the pause" if pause else ""))


WON = "won"


def throw(game, before, column, method):
    """Throws the top card of the player's pile `column` (0 .. 4) by a key or a click.
    Gives the table after the throw; WON when a message box came up (it hides
    the heap: the caller reads the table once it is closed); or None when the
    heap changed under us first (a stock card, a computer throw), so that the
    card no longer fitted."""
    card = before.player[column][0]
    if method == "click":
        game.click(PILE_X[column] + 35, PLAYER_Y + 60)
    else:
        game.key(method)
    start = time.monotonic()
    last = None
    while time.monotonic() - start < 2.0:
        if game.message_boxes():
            return WON
        t = game.table()
        if t and t.readable():
            if t.heap == card and t.player_cards() == before.player_cards() - 1:
                return t
            if t.heap != before.heap:
                return None
            last = t
        time.sleep(0.03)
    raise Fail(f"{method} did not throw {card} from pile {column + 1} onto {before.heap}; "
               f"before: {before}; after: {last}")


def check_restacked(t):
    """An emptied pile is refilled at once from beneath another pile's top card."""
    sizes = [n for _, n in t.player]
    check(not (0 in sizes and max(sizes) >= 2), f"an empty pile was left while another held two cards: {t}")


def play_rounds(g, finished, act, seconds, unfinished):
    """Reads the table round by round until finished(): closes the message of
    a win, deals anew when out of cards or stuck for 25 s, and otherwise hands
    the table and the columns whose card fits to act, which tells whether it
    moved the game on. Fails with unfinished() after `seconds`. Gives the
    number of deals."""
    deadline = time.monotonic() + seconds
    deals = 1
    last_progress = time.monotonic()
    while not finished():
        check(time.monotonic() < deadline, unfinished())
        if g.message_boxes():
            g.close_message()   # the player won: a deal anew follows
        t = g.table()
        if not t or not t.readable():
            time.sleep(0.03)
            continue
        if time.monotonic() - last_progress > 25 or t.player_cards() == 0:
            # Out of cards, or stuck with piles that seldom fit: pause, deal anew by F2 and start.
            deal_anew(g, pause=t.player_cards() > 0)
            press_start(g)
            deals += 1
            last_progress = time.monotonic()
            continue
        fitting = [c for c in range(5) if fits(t.player[c][0], t.heap)]
        if not fitting:
            time.sleep(0.03)
        elif act(t, fitting):
            last_progress = time.monotonic()
    return deals


def key_for(column, alternate=False):
    if column == 4 and alternate:
        return U_KEYCODE
    return PILE_KEYS[column]


# --- the cases --------------------------------------------------------------

def case_controls(s):
    """Space, the five pile keys (ů by its keysym and by its key), ";" and ":"
    that throw nothing, clicks on all five piles, pause and continue, F2, and
    the menu opened by the mouse."""
    folder = s.program_copy(hodit=600000, dat=1)   # the computer never throws here
    g = s.game(folder).start()

    t = g.steady_table()
    check(fresh_deal(t), f"the table after start-up is no fresh deal: {t}")
    check(t.back == "Standardní", f"the stock shows the back {t.back}")
    check(all(c for c, _ in t.player + t.computer), f"unknown cards on the table: {t}")

    step("space starts; the countdown turns the next stock card")
    t = press_start(g)
    first = t.heap
    # Two stock cards in a row may be the same code: a few seconds cover three turns.
    g.wait_table("the next stock card", lambda u: u.heap != first, 10)

    step("F2 does nothing while the game runs")
    g.key("F2")
    time.sleep(0.3)
    check(not fresh_deal(g.steady_table()), "F2 dealt anew while the game ran")

    step("every pile key and a click on every pile, each onto a card it fits")
    pending = {("h", 0), ("j", 1), ("k", 2), ("l", 3), ("uring", 4), (U_KEYCODE, 4)}
    pending |= {("click", c) for c in range(5)}
    checked = {"pause": False, "stray": False}

    def act(t, fitting):
        if not checked["pause"]:
            checked["pause"] = check_pause(g)
            return False
        if not checked["stray"] and 4 in fitting:
            checked["stray"] = check_stray_keys(g, t)
            return False
        # Throw anyway when nothing new fits here, so that the piles move on.
        ways = [w for w in pending if w[1] in fitting] or [(key_for(fitting[0]), fitting[0])]
        method, column = sorted(ways)[0]
        u = throw(g, t, column, method)
        if u is None:
            return False
        step(f"{method} threw {t.player[column][0]} from pile {column + 1} onto {t.heap}")
        pending.discard((method, column))
        if u is not WON:
            check_restacked(u)
        return True
    deals = play_rounds(g, lambda: not pending and checked["stray"], act, 240,
                        lambda: f"not every pile key and click could be tried: {sorted(pending)}")

    step("a pause, F2 deals anew, and the menu's Start (by the mouse) starts the game")
    won = bool(g.message_boxes())
    if won:
        g.close_message()
    deal_anew(g, pause=not won)
    g.menu(27, "s")   # Soubor / Start
    g.wait_table("a stock card after Soubor / Start", lambda u: u.heap, 10)
    step("Soubor / Konec by the mouse ends the program")
    g.menu(27, "k")
    check(g.wait_exit() == 0, f"Konec ended the game with status {g.process.returncode}")
    step(f"every pile key and click threw, in {deals} deal(s)")


def check_pause(g):
    """Pauses while a card fits: its key and a click on its pile do nothing, and
    no stock card comes, until space continues the game. False when the heap
    moved on before the pause took hold, so that nothing fitted any more."""
    g.key("space")
    time.sleep(0.3)
    p = g.steady_table()
    column = next((c for c in range(5) if fits(p.player[c][0], p.heap)), None)
    if column is None:
        g.key("space")
        return False
    step(f"paused with {p.player[column][0]} fitting {p.heap}")
    g.key(key_for(column))
    g.click(PILE_X[column] + 35, PLAYER_Y + 60)
    time.sleep(1.6)   # longer than the countdown's second
    check(g.steady_table() == p, "the paused table changed (a throw or a stock card)")
    g.key("space")
    step("continued")
    return True


def check_stray_keys(g, t):
    """On the Czech layout ";" (left of 1) and ":" (Shift+period) throw nothing,
    though the fifth pile's card fits. False when a stock card came meanwhile,
    so that nothing fitted any more."""
    g.key("semicolon", "colon")
    time.sleep(0.3)
    u = g.steady_table()
    check(u.player == t.player, f"\";\" or \":\" threw from the player's piles: {t} -> {u}")
    if u.heap != t.heap:
        return False
    step(f"\";\" and \":\" left {t.player[4][0]} on pile 5, though it fits {t.heap}")
    return True


def case_windows(s):
    folder = s.program_copy()
    g = s.game(folder).start()
    t = g.steady_table()
    check(fresh_deal(t), f"no fresh deal: {t}")

    step("start-up writes the face set and the back it chose into a new Frndal.dat")
    values = read_settings(folder)
    check(values.get("averz") == "Standardní" and values.get("reverz") == "Standardní",
          f"Frndal.dat after start-up: {values}")

    step("F1 shows the help; its button's Alt+Z hides it")
    g.key("F1")
    help_w = wait_for("the help window", lambda: g.window("Nápověda hry Frndal"), 10)
    g.key("alt+z", window=help_w)
    wait_for("the help to close", lambda: g.window("Nápověda hry Frndal") is None, 10)

    step("Nápověda / Index by Alt+N, I shows the help; its button hides it")
    g.alt_menu("n", "i")
    help_w = wait_for("the help window", lambda: g.window("Nápověda hry Frndal"), 10)
    _, _, width, height = g.geometry(help_w)
    g.click(width - 94 + 45, height - 36 + 12, window=help_w)   # its button keeps to the lower right
    wait_for("the help to close", lambda: g.window("Nápověda hry Frndal") is None, 10)

    step("Nápověda / O hře Frndal by the mouse on the menu bar; OK hides it")
    g.menu(85, "o")
    about = wait_for("the about window", lambda: g.window("O hře Frndal"), 10)
    g.click(111 + 37, 121 + 12, window=about)
    wait_for("the about window to close", lambda: g.window("O hře Frndal") is None, 10)

    step("Soubor / Rozdat by Alt+S, R deals anew")
    g.alt_menu("s", "r")
    t = g.wait_table("a new deal", lambda u: fresh_deal(u) and u != t, 10)

    step("Soubor / Nastavení by Alt+S, N: seconds, delay, face set and back changed, OK")
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    x, y, width, height = g.geometry(dlg)
    screen_w, screen_h = (int(v) for v in s.x.run("xdotool", "getdisplaygeometry").split())
    check(abs(x + width // 2 - screen_w // 2) <= 8 and abs(y + height // 2 - screen_h // 2) <= 16,
          f"the settings dialog is not in the middle of the desktop: {x}, {y}, {width} x {height}")
    step("the player moves the dialog; 15 s and 9000 ms typed by keys are brought to the limits")
    s.x.run("xdotool", "windowmove", "--sync", dlg, "40", "50")
    wait_for("the dialog to move", lambda: g.geometry(dlg)[:2] == (40, 50), 10)
    g.click(96 + 12, 8 + 11, window=dlg)
    g.key("ctrl+a", "1", "5", window=dlg)
    g.click(168 + 81 + 20, 8 + 16 + 11, window=dlg)
    g.key("ctrl+a", "9", "0", "0", "0", window=dlg)
    choose(g, dlg, (168 + 80, 80 + 10), "v")
    choose(g, dlg, (168 + 80, 120 + 10), "m")
    pic = g.shot(dlg)
    check(s.big_faces.identify(pic, 8, 49) == "2a",
          f"the face preview does not show the large 2a: {s.big_faces.identify(pic, 8, 49)}")
    check(s.backs.identify(pic, 88, 49) == "Modrý", f"the back preview shows {s.backs.identify(pic, 88, 49)}")
    g.click(168 + 37, 144 + 12, window=dlg)   # OK
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    values = read_settings(folder)
    check(values == {"hodit": "5000", "dat": "10", "averz": "Velké", "reverz": "Modrý"},
          f"Frndal.dat after OK: {values}")
    g.faces = s.big_faces
    t = g.wait_table("the table redrawn with the large faces and the blue back",
                     lambda u: u.back == "Modrý" and fresh_deal(u) and all(c for c, _ in u.player), 10)

    step("the dialog reopens where it was moved; Storno keeps everything as it was")
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    check(g.geometry(dlg)[:2] == (40, 50), f"the settings dialog reopened at {g.geometry(dlg)[:2]}, not at 40, 50")
    g.click(96 + 12, 8 + 11, window=dlg)
    g.key("ctrl+a", "7", window=dlg)
    choose(g, dlg, (168 + 80, 120 + 10), "k")
    g.click(256 + 37, 144 + 12, window=dlg)   # Storno
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    check(read_settings(folder) == values, f"Storno changed Frndal.dat: {read_settings(folder)}")
    check(g.steady_table() == t, "Storno changed the table")

    step("Soubor / Prohlédnout karty by the mouse: the arrows step through the face set in use")
    g.menu(27, "o")
    viewer = wait_for("the card viewer", lambda: g.window("Prohlížení karet"), 10)
    x, y, width, height = g.geometry(viewer)
    check(abs(x + width // 2 - screen_w // 2) <= 8 and abs(y + height // 2 - screen_h // 2) <= 16,
          f"the card viewer is not in the middle of the desktop: {x}, {y}, {width} x {height}")
    shows = lambda: s.big_faces.identify(g.shot(viewer), 8, 8)
    wait_for("the viewer showing the large 2a", lambda: shows() == "2a", 10)
    for arrow, expected in (("right", "2b"), ("right", "2c"), ("right", "2d"), ("left", "2c")):
        g.click(88 + (55 if arrow == "right" else 18), 32 + 12, window=viewer)
        wait_for(f"the viewer showing {expected} after the {arrow} arrow", lambda: shows() == expected, 10)
    g.click(88 + 37, 80 + 12, window=viewer)   # Zavřít
    wait_for("the card viewer to close", lambda: g.window("Prohlížení karet") is None, 10)

    step("the game runs with the new settings; Soubor / Konec by Alt+S, K ends it while it runs")
    t = press_start(g)
    check(t.heap in s.big_faces.key_of, f"the heap shows {t.heap}")
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, f"Konec ended the game with status {g.process.returncode}")


def choose(g, dlg, at, letter):
    """Picks an item of a drop-down list: opened by a click, found by its first letter."""
    g.click(*at, window=dlg)
    wait_for("the list to open", g.popups, 10)
    g.key(letter, "Return", focus=False)
    wait_for("the list to close", lambda: not g.popups(), 10)


def play_to_players_win(g, deadline_s=150):
    """Throws fitting cards read from the screen, by key and by click in turn, until the player wins."""
    t = press_start(g, via_click=True)
    total = t.player_cards()
    check(total == 15, f"the player starts with {total} cards")
    use_click = False
    alternate_u = False
    thrown = []
    deadline = time.monotonic() + deadline_s
    while True:
        check(time.monotonic() < deadline, f"the player has not won within {deadline_s} s; thrown {thrown}")
        check(not g.message_boxes(), f"a message came while the player held cards; thrown {thrown}")
        t = g.table()
        if not t or not t.readable():
            time.sleep(0.02)
            continue
        check(t.player_cards() == 15 - len(thrown),
              f"the player's piles hold {t.player_cards()} cards after {len(thrown)} throws: {t}")
        check(t.computer_cards() > 0, f"the computer emptied its piles: {t}")
        fitting = [c for c in range(5) if fits(t.player[c][0], t.heap)]
        if not fitting:
            time.sleep(0.02)
            continue
        column = fitting[0]
        if use_click:
            method = "click"
        else:
            method = key_for(column, alternate_u)
            if column == 4:
                alternate_u = not alternate_u
        u = throw(g, t, column, method)
        if u is None:
            continue
        thrown.append((t.player[column][0], method))
        if u is not WON:
            check_restacked(u)
        step(f"threw {t.player[column][0]} from pile {column + 1} by {method} onto {t.heap}")
        use_click = not use_click
        if u is WON:
            break
    g.close_message(timeout=10)
    t = g.steady_table()
    check(len(thrown) == 15 and t.player_cards() == 0 and t.heap == thrown[-1][0],
          f"after \"Vyhrál jsi\" the table is {t}; thrown {thrown}")
    check(t.computer_cards() > 0, f"the computer's piles are empty too: {t}")
    check(not g.message_boxes(), "a second message came after the win")
    return thrown


def case_player_wins(s):
    # A slow computer and a stock card every second: the player reads and throws faster.
    folder = s.program_copy(hodit=5000, dat=1)
    g = s.game(folder).start()
    thrown = play_to_players_win(g)
    methods = {m for _, m in thrown}
    check("click" in methods and methods & set(PILE_KEYS + (U_KEYCODE,)), f"not both keys and clicks: {thrown}")
    step("after the win the piles ignore the player, and F2 deals anew")
    t = g.steady_table()
    g.key("h", "uring")
    g.click(PILE_X[2] + 35, PLAYER_Y + 60)
    time.sleep(0.3)
    check(g.steady_table() == t, "the table changed after the win")
    g.key("F2")
    g.wait_table("a fresh deal after the win", fresh_deal, 10)
    step(f"15 throws: {' '.join(c + '/' + m for c, m in thrown)}")


def case_computer_wins(s):
    """Nobody touches the table: with a computer delay of 100 ms the computer
    empties its piles, and only its piles, until "Vyhrál jsem"."""
    folder = s.program_copy(hodit=100, dat=1)
    g = s.game(folder).start()
    start = g.steady_table()
    press_start(g)
    last = start.computer_cards()
    deadline = time.monotonic() + 150
    while not g.message_boxes():
        check(time.monotonic() < deadline, "the computer has not won within 150 s")
        t = g.table()
        if t and t.readable():
            # The player's piles stay untouched; the computer's only shrink.
            check(t.player == start.player, f"the player's piles changed without input: {t}")
            check(t.computer_cards() <= last, f"the computer's piles grew: {t}")
            last = t.computer_cards()
        time.sleep(0.1)
    g.close_message()
    t = g.steady_table()
    check(t.computer_cards() == 0 and t.player == start.player,
          f"after \"Vyhrál jsem\" the table is {t}")
    step("no stock card follows the win")
    time.sleep(1.5)
    check(g.steady_table() == t, "the table changed after the computer's win")


def case_install(s, build):
    check(build and os.path.isdir(build), "the install case needs the build folder")
    prefix = os.path.join(s.workdir, "prefix")
    r = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, timeout=120)
    check(r.returncode == 0, f"cmake --install failed:\n{r.stdout.decode()}{r.stderr.decode()}")

    lib = os.path.join(prefix, "lib", "frndal")
    for path in ("bin/frndal", "lib/frndal/frndal", "share/applications/org.example.frndal.desktop",
                 "share/icons/hicolor/64x64/apps/frndal.png"):
        check(os.path.isfile(os.path.join(prefix, path)), f"not installed: {path}")
    for path in ("bin/frndal", "lib/frndal/frndal"):
        check(os.access(os.path.join(prefix, path), os.X_OK), f"not executable: {path}")
    for averz in (FACES, BIG_FACES):
        names = {f.lower() for f in os.listdir(os.path.join(lib, "Averzy", averz))}
        check(len(names) == 53 and "f.bmp" in names, f"face set {averz} installed with {len(names)} pictures")
    check(len([f for f in os.listdir(os.path.join(lib, "Reverzy")) if f.endswith(".bmp")]) >= 1,
          "no card back installed")
    check(not os.path.exists(os.path.join(lib, "Frndal.dat")), "a settings file was installed")

    desktop = os.path.join(prefix, "share", "applications", "org.example.frndal.desktop")
    check(shutil.which("desktop-file-validate"), "desktop-file-validate is missing (package desktop-file-utils)")
    r = subprocess.run(["desktop-file-validate", desktop], capture_output=True, timeout=30)
    check(r.returncode == 0 and not r.stdout.strip(),
          f"desktop-file-validate: {r.stdout.decode()}{r.stderr.decode()}")
    with open(desktop, encoding="utf-8") as f:
        entry = f.read()
    for line in ("Exec=frndal", "Icon=frndal", "Type=Application"):
        check(re.search(rf"^{re.escape(line)}\s*$", entry, re.M), f"the desktop entry lacks {line}")

    # Started by name from the PATH, as the desktop entry starts it.
    bin_dir = os.path.join(prefix, "bin")
    g = s.game(lib, exe="frndal", path=bin_dir).start()
    check(fresh_deal(g.steady_table()), "the installed game shows no fresh deal")
    press_start(g)
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "the installed game did not end cleanly")
    values = read_settings(lib)
    check(values.get("averz") == "Standardní", f"the installed game wrote {values}")

    # A settings file the player cannot write (read-only even for root, as
    # the game tests the file's write permission itself).
    dat = os.path.join(lib, "Frndal.dat")
    os.chmod(dat, 0o444)
    with open(dat, "rb") as f:
        content = f.read()
    play_unwritable(s, lib, bin_dir)
    with open(dat, "rb") as f:
        check(f.read() == content, "the read-only settings file was changed")

    # A program folder the player cannot write, as under /usr: the same, with
    # no settings file at all. Root writes everywhere, so only others see it.
    if os.geteuid() != 0:
        os.chmod(dat, 0o644)
        os.remove(dat)
        os.chmod(lib, 0o555)
        # The game then keeps the player's own file, which cannot be made either.
        home = os.path.join(s.workdir, "readonly-home")
        os.makedirs(home)
        os.chmod(home, 0o555)
        env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_HOME": os.path.join(home, "data")}
        try:
            play_unwritable(s, lib, bin_dir, env)
        finally:
            os.chmod(lib, 0o755)
            os.chmod(home, 0o755)
        check(not os.path.exists(dat), "a settings file appeared in the unwritable folder")
    else:
        step("as root a folder cannot be made unwritable; the read-only settings file stood for it")


def play_unwritable(s, lib, bin_dir, env=None):
    """One message at start-up, then the game plays; the settings dialog's OK
    says that the new settings cannot be saved."""
    g = s.game(lib, exe="frndal", path=bin_dir, env=env)
    g.launch()
    box = wait_for("the message about the unwritable settings file",
                   lambda: (g.alive(), [w for w in g.visible() if g.name(w) == "Frndal"])[1], 30)
    check(len(box) == 1, f"{len(box)} windows at start-up instead of one message")
    g.key("Return", window=box[0])
    g.find_main()
    check(not g.message_boxes(), "a second message came at start-up")
    check(fresh_deal(g.steady_table()), "no fresh deal after the message")
    press_start(g)
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    g.click(168 + 37, 144 + 12, window=dlg)   # OK
    g.close_message()
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "the game with an unwritable settings file did not end cleanly")


def case_installed(s, build):
    """Installed where nobody may write, as under /usr: the game keeps each
    player's settings and own cards in the player's XDG folders."""
    check(build and os.path.isdir(build), "the installed case needs the build folder")
    prefix = os.path.join(s.workdir, "prefix")
    r = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, timeout=120)
    check(r.returncode == 0, f"cmake --install failed:\n{r.stdout.decode()}{r.stderr.decode()}")
    # The program folder is where the installed executable has its card folders.
    lib = next((d for d, subdirs, files in os.walk(prefix) if "frndal" in files and "Averzy" in subdirs), None)
    check(lib, f"no program folder with Averzy installed below {prefix}")
    bin_dir = next((os.path.join(prefix, d) for d in ("bin", "games")
                    if os.path.isfile(os.path.join(prefix, d, "frndal"))), None)
    check(bin_dir, f"no launcher frndal installed in {prefix}/bin or {prefix}/games")
    # Read-only for everybody; root is held back by the folder's missing
    # write permission bit, which the game tests itself.
    subprocess.run(["chmod", "-R", "a-w", prefix], check=True, timeout=60)
    try:
        installed_play(s, lib, bin_dir)
    finally:
        subprocess.run(["chmod", "-R", "u+w", prefix], timeout=60)


def installed_play(s, lib, bin_dir):
    scratch = os.path.join(s.workdir, "scratch")
    config = os.path.join(scratch, "config")
    data = os.path.join(scratch, "data")
    env = {"HOME": os.path.join(scratch, "home"), "XDG_CONFIG_HOME": config, "XDG_DATA_HOME": data}
    os.makedirs(env["HOME"])
    settings = os.path.join(config, "frndal")
    own = os.path.join(data, "frndal")

    step("first start: no message, the player's file and empty card folders made")
    g = s.game(lib, exe="frndal", path=bin_dir, env=env).start()
    check(fresh_deal(g.steady_table()), "the installed game shows no fresh deal")
    time.sleep(0.5)
    check(not g.message_boxes(), "a message came at the first start of the installed game")
    values = read_settings(settings)
    check(values == {"averz": "Standardní", "reverz": "Standardní"}, f"the player's Frndal.dat: {values}")
    for folder in ("Averzy", "Reverzy"):
        path = os.path.join(own, folder)
        check(os.path.isdir(path) and not os.listdir(path), f"{path} is not an empty folder")
    check(not os.path.exists(os.path.join(lib, "Frndal.dat")), "a settings file appeared in the program folder")

    step("Nastavení: seconds changed to 3 and saved in the player's file")
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    g.click(96 + 12, 8 + 11, window=dlg)
    g.key("ctrl+a", "3", window=dlg)
    g.click(168 + 37, 144 + 12, window=dlg)   # OK
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    check(not g.message_boxes(), "OK in the installed game gave a message")
    check(read_settings(settings).get("dat") == "3", f"after OK: {read_settings(settings)}")
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "the installed game did not end cleanly")

    step("a face set and a back of the player's own dropped into the per-user folders")
    shutil.copytree(os.path.join(s.program, "Averzy", BIG_FACES), os.path.join(own, "Averzy", "Moje"))
    # A back no shipped back looks like: the standard one in negative.
    r = subprocess.run(["convert", os.path.join(s.program, "Reverzy", "Standardní.bmp"), "-negate",
                        "BMP3:" + os.path.join(own, "Reverzy", "Vlastní.bmp")], capture_output=True, timeout=30)
    check(r.returncode == 0, f"convert failed: {r.stderr.decode(errors='replace')}")
    own_backs = PictureSet(os.path.join(own, "Reverzy"))

    g = s.game(lib, exe="frndal", path=bin_dir, env=env).start()
    check(fresh_deal(g.steady_table()), "no fresh deal at the second start")
    time.sleep(0.5)
    check(not g.message_boxes(), "a message came at the second start")
    check(read_settings(settings).get("dat") == "3", f"the seconds were not kept: {read_settings(settings)}")

    step("Nastavení lists them; chosen, they show in the previews and on the table")
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    choose(g, dlg, (168 + 80, 80 + 10), "m")
    choose(g, dlg, (168 + 80, 120 + 10), "v")
    pic = g.shot(dlg)
    check(s.big_faces.identify(pic, 8, 49) == "2a",
          f"the face preview does not show the player's set: {s.big_faces.identify(pic, 8, 49)}")
    check(own_backs.identify(pic, 88, 49) == "Vlastní",
          f"the back preview does not show the player's back: {own_backs.identify(pic, 88, 49)}")
    g.click(168 + 37, 144 + 12, window=dlg)   # OK
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    values = read_settings(settings)
    check(values == {"averz": "Moje", "reverz": "Vlastní", "dat": "3", "hodit": "1000"},
          f"the player's Frndal.dat after OK: {values}")
    g.faces, g.backs = s.big_faces, own_backs
    g.wait_table("the table with the player's own faces and back",
                 lambda u: u.back == "Vlastní" and fresh_deal(u) and all(c for c, _ in u.player), 10)
    t = press_start(g)
    check(t.heap in s.big_faces.key_of, f"the heap shows {t.heap}")
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "the installed game did not end cleanly")


def case_scale(s):
    """A desktop at 1.5 gets the table at twice its size, at 1.25 at its own;
    either way every pixel of a card picture is an equal square block."""
    # QT_FONT_DPI stands for the desktop's own setting: a screen of 144 dots
    # per inch is a scale of 1.5, which Qt rounds as the game asks it to.
    for variable, value, factor in (("QT_SCALE_FACTOR", "1.5", 2), ("QT_SCREEN_SCALE_FACTORS", "1.25", 1),
                                    ("QT_SCREEN_SCALE_FACTORS", "1.5", 2), ("QT_FONT_DPI", "144", 2),
                                    ("QT_SCALE_FACTOR", "3", 3)):
        check_scale(s, variable, value, factor)


def case_scale_laptop(s):
    """On a laptop's 1366 x 768 a table at twice its size would not fit: a
    desktop at 1.5 or 2 plays at 1, the whole window on the screen."""
    for variable, value in (("QT_SCALE_FACTOR", "1.5"), ("QT_SCALE_FACTOR", "2"), ("QT_FONT_DPI", "144")):
        check_scale(s, variable, value, 1)


def check_scale(s, variable, value, factor):
    step(f"{variable}={value}")
    face = read_picture(os.path.join(s.program, "Averzy", FACES, "F.bmp"))
    folder = s.program_copy(f"frndal-{len(s.games)}")
    g = s.game(folder, env={variable: value})
    g.launch()
    g.main = wait_for("the \"Frndal\" window", lambda: g.window("Frndal"), 30)
    x, y, width, height = g.geometry(g.main)
    check(width == 409 * factor, f"the table is {width} pixels wide, not {409 * factor}")
    screen_w, screen_h = (int(n) for n in s.x.run("xdotool", "getdisplaygeometry").split())
    check(x >= 0 and y >= 0 and x + width <= screen_w and y + height <= screen_h,
          f"the window at {x},{y} of {width} x {height} is not whole on the {screen_w} x {screen_h} screen")

    def heap_block():
        pic = s.x.shot(g.main)
        if not pic:
            return None
        # The heap lies on the table's bottom edge's grid: the client area
        # ends with the window, the heap 146 + 96 + ... rows above it.
        top = pic.height - 390 * factor
        hx, hy = HEAP[0] * factor, top + HEAP[1] * factor
        for cy in range(CARD_H):
            for cx in range(CARD_W):
                want = face.pixel(cx, cy)
                for j in range(factor):
                    for i in range(factor):
                        if pic.pixel(hx + cx * factor + i, hy + cy * factor + j) != want:
                            return None
        return True
    wait_for(f"the empty heap drawn in {factor} x {factor} blocks of F.bmp", heap_block, 15)
    end_process(g.process)


def read_picture(path):
    r = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, timeout=30)
    check(r.returncode == 0, f"convert failed on {path}")
    return Picture.from_ppm(r.stdout)


def tool_output(*args, timeout=120):
    """The output of a tool that must succeed."""
    r = subprocess.run(list(args), capture_output=True, timeout=timeout)
    check(r.returncode == 0, f"{' '.join(args)} failed:\n{r.stdout.decode(errors='replace')}"
                             f"{r.stderr.decode(errors='replace')}")
    return r.stdout.decode(errors="replace")


def tree(root):
    """Every path under root, relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def case_package(s, build):
    check(build and os.path.isdir(build), "the package case needs the build folder")
    lacking = [t for t in ("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian", "appstreamcli",
                           "desktop-file-validate") if not shutil.which(t)]
    check(not lacking, f"tools missing: {', '.join(lacking)} (./run.sh test installs them)")
    out = os.path.join(s.workdir, "deb")
    step("cpack -G DEB")
    tool_output("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out,
                timeout=280)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    check(len(debs) == 1 and re.fullmatch(r"frndal_[0-9][0-9.]*_[a-z0-9]+\.deb", debs[0]),
          f"cpack made {debs}")
    deb = os.path.join(out, debs[0])

    fields = {k: tool_output("dpkg-deb", "-f", deb, k).strip()
              for k in ("Package", "Version", "Section", "Maintainer", "Depends", "Description")}
    check(fields["Package"] == "frndal" and fields["Section"] == "games"
          and fields["Maintainer"] == "tým Frndal <frndal@example.org>", f"control fields: {fields}")
    check(debs[0] == f"frndal_{fields['Version']}_{tool_output('dpkg', '--print-architecture').strip()}.deb",
          f"{debs[0]} does not name version {fields['Version']}")
    depends = {d.split()[0] for d in fields["Depends"].split(", ")}
    for needed in ("fonts-liberation", "qt6-translations-l10n", "libqt6widgets6", "libjpeg62-turbo"):
        check(needed in depends, f"Depends lacks {needed}: {fields['Depends']}")
    check("Frndal je" in fields["Description"] and "Frndal is" in fields["Description"],
          f"the description is not in Czech and English: {fields['Description']}")

    step("the file list")
    listing = {}
    for line in tool_output("dpkg-deb", "-c", deb).splitlines():
        mode, path = line.split()[0], line.split(None, 5)[5]
        listing[path.removeprefix("./").rstrip("/")] = mode
    check(all(p.startswith("usr") for p in listing), f"files outside /usr: {sorted(listing)}")
    expected = ["usr/games/frndal", "usr/lib/games/frndal/frndal", "usr/lib/games/frndal/Averzy/Velké/F.bmp",
                "usr/lib/games/frndal/Reverzy/Standardní.bmp",
                "usr/share/applications/org.example.frndal.desktop",
                "usr/share/metainfo/org.example.frndal.metainfo.xml",
                "usr/share/icons/hicolor/scalable/apps/frndal.svg",
                "usr/share/man/man6/frndal.6.gz", "usr/share/man/cs/man6/frndal.6.gz",
                "usr/share/doc/frndal/copyright", "usr/share/doc/frndal/changelog.gz"]
    expected += [f"usr/share/icons/hicolor/{n}x{n}/apps/frndal.png" for n in (16, 32, 48, 64, 128, 256)]
    for path in expected:
        check(path in listing, f"not in the package: {path}")
    check(listing["usr/lib/games/frndal"] == "dr-xr-xr-x",
          f"the program folder is {listing['usr/lib/games/frndal']}, not read-only for its owner")
    check(not any(p.lower().endswith("frndal.dat") for p in listing), "a settings file is in the package")

    step("lintian")
    r = subprocess.run(["lintian", "--fail-on", "error,warning", deb], capture_output=True, timeout=280)
    report = r.stdout.decode(errors="replace") + r.stderr.decode(errors="replace")
    check(r.returncode == 0 and not re.search(r"^[EW]:", report, re.M), f"lintian:\n{report}")

    root = os.path.join(s.workdir, "root")
    tool_output("dpkg-deb", "-x", deb, root)
    try:
        play_unpacked(s, root, fields["Version"])
    finally:
        # The read-only program folder would keep a user who is not root
        # from removing the scratch folder.
        os.chmod(os.path.join(root, "usr", "lib", "games", "frndal"), 0o755)


def play_unpacked(s, root, version):
    share = os.path.join(root, "usr", "share")
    r = subprocess.run(["desktop-file-validate", os.path.join(share, "applications", "org.example.frndal.desktop")],
                       capture_output=True, timeout=30)
    check(r.returncode == 0 and not r.stdout.strip(), f"desktop-file-validate: {r.stdout.decode()}")
    r = subprocess.run(["appstreamcli", "validate", "--no-net",
                        os.path.join(share, "metainfo", "org.example.frndal.metainfo.xml")],
                       capture_output=True, timeout=60)
    check(r.returncode == 0, f"appstreamcli validate: {r.stdout.decode()}{r.stderr.decode()}")
    with open(os.path.join(share, "metainfo", "org.example.frndal.metainfo.xml"), encoding="utf-8") as f:
        check(f'<release version="{version}"' in f.read(), "the metainfo names another release")

    step("the unpacked game started by name with HOME in a scratch folder")
    home = os.path.join(s.workdir, "home")
    os.makedirs(home)
    before = tree(root)
    program = os.path.join(root, "usr", "lib", "games", "frndal")
    g = s.game(program, exe="frndal", path=os.path.join(root, "usr", "games"))
    env_home = {"HOME": home}
    saved = {k: os.environ.pop(k, None) for k in ("XDG_CONFIG_HOME", "XDG_DATA_HOME")}
    saved["HOME"] = os.environ.get("HOME")
    os.environ.update(env_home)
    try:
        g.start()
    finally:
        for k, v in saved.items():
            if v is None:
                os.environ.pop(k, None)
            else:
                os.environ[k] = v
    check(not g.message_boxes(), "a message at the first start of the installed game")
    t = press_start(g)
    thrown = 0
    deadline = time.monotonic() + 60
    while thrown < 3 and time.monotonic() < deadline and not g.message_boxes():
        fitting = [c for c in range(5) if fits(t.player[c][0], t.heap)]
        if fitting and throw(g, t, fitting[0], key_for(fitting[0])) is not None:
            thrown += 1
        time.sleep(0.05)
        t = g.steady_table()
    check(thrown == 3, f"only {thrown} cards thrown in 60 s")
    if g.message_boxes():
        g.close_message()
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "the unpacked game did not end cleanly")

    step("settings and own card folders in HOME, nothing written into the unpacked root")
    check(tree(root) == before, f"the game wrote into the package's files: {sorted(tree(root) - before)}")
    values = read_settings(os.path.join(home, ".config", "frndal"))
    check(values.get("averz") == "Standardní", f"the settings in HOME: {values}")
    for own in ("Averzy", "Reverzy"):
        check(os.path.isdir(os.path.join(home, ".local", "share", "frndal", own)),
              f"no folder {own} for own cards in HOME")


def case_screenshots(s, out):
    """The README's pictures: the table in play, the settings dialog, the card
    viewer, the help and the about window."""
    check(out, "screenshots needs --out DIR")
    os.makedirs(out, exist_ok=True)
    folder = s.program_copy(hodit=5000, dat=5)
    g = s.game(folder).start()
    t = press_start(g)
    # A few throws, so that the table shows piles of different heights.
    for _ in range(200):
        if t.player_cards() <= 11:
            break
        fitting = [c for c in range(5) if fits(t.player[c][0], t.heap)]
        if fitting:
            throw(g, t, fitting[0], key_for(fitting[0]))
        time.sleep(0.05)
        t = g.steady_table()
    g.steady_table()
    save_png(s, g.main, os.path.join(out, "stul.png"))
    g.alt_menu("s", "n")
    dlg = wait_for("the settings dialog", lambda: g.window("Nastavení Frndala"), 10)
    time.sleep(0.3)
    save_png(s, dlg, os.path.join(out, "nastaveni.png"))
    g.click(256 + 37, 144 + 12, window=dlg)
    wait_for("the settings dialog to close", lambda: g.window("Nastavení Frndala") is None, 10)
    g.alt_menu("s", "o")
    viewer = wait_for("the card viewer", lambda: g.window("Prohlížení karet"), 10)
    for _ in range(47):   # to the king of clubs
        g.click(88 + 55, 32 + 12, window=viewer)
    time.sleep(0.3)
    save_png(s, viewer, os.path.join(out, "karty.png"))
    g.click(88 + 37, 80 + 12, window=viewer)
    g.key("F1")
    help_w = wait_for("the help window", lambda: g.window("Nápověda hry Frndal"), 10)
    time.sleep(0.3)
    save_png(s, help_w, os.path.join(out, "napoveda.png"))
    g.key("alt+z", window=help_w)
    g.menu(85, "o")
    about = wait_for("the about window", lambda: g.window("O hře Frndal"), 10)
    time.sleep(0.3)
    save_png(s, about, os.path.join(out, "oprogramu.png"))
    statistics_picture(s, out)


def save_png(s, window, path):
    s.x.run("import", "-silent", "-display", s.x.display, "-window", window, "-strip", "-depth", "8", path)
    print(f"wrote {path}")


# --- the player's record ------------------------------------------------------

STATISTICS = "Statistiky hry Frndal"
# The value column of the statistics window, one row per figure, client coordinates.
STAT_ROWS = ("odehrano", "vyhral", "prohral", "nedohrano", "podil", "serie", "celkem", "posledni", "sance", "lide")
STAT_X, STAT_Y, STAT_W, STAT_H, STAT_STEP = 136, 8, 217, 13, 16
PLOT = (8, 206, 345, 110)   # Image1: the last games
POINT = (255, 255, 0)


def read_section(folder, name):
    """The keys of one section of Frndal.dat, names in lower case."""
    with open(os.path.join(folder, "Frndal.dat"), "rb") as f:
        raw = f.read()
    values, section = {}, None
    for line in raw.decode("cp1250").split("\r\n"):
        if line.startswith("["):
            section = line.strip("[]").lower()
        elif "=" in line and section == name:
            k, v = line.split("=", 1)
            values.setdefault(k.lower(), v)
    return values


def open_statistics(g):
    """F3 on the table; the window once two screenshots of it agree."""
    g.key("F3")
    w = wait_for("the statistics window", lambda: g.window(STATISTICS), 10)
    last = None
    for _ in range(40):
        pic = g.shot(w)
        if pic and last and pic.data == last.data:
            return w, pic
        last = pic
        time.sleep(0.05)
    raise Fail("the statistics window cannot be read steadily")


def stat_rows(pic):
    return {name: pic.block(STAT_X, STAT_Y + i * STAT_STEP, STAT_W, STAT_H) for i, name in enumerate(STAT_ROWS)}


def close_statistics(g, w):
    g.click(278 + 37, 322 + 12, window=w)   # Zavřít
    wait_for("the statistics window to close", lambda: g.window(STATISTICS) is None, 10)


def has_point(pic):
    x0, y0, w, h = PLOT
    return any(pic.pixel(x, y) == POINT for x in range(x0 + w // 2, x0 + w) for y in range(y0, y0 + h))


def case_statistics(s):
    folder = s.program_copy(hodit=100, dat=1)
    g = s.game(folder).start()
    step("F3 before any game: every count shows the same 0")
    w, pic = open_statistics(g)
    empty = stat_rows(pic)
    check(empty["odehrano"] == empty["vyhral"] == empty["prohral"] == empty["nedohrano"],
          "the four counts of an empty record differ")
    check(any(b != 0 and b != 128 for b in empty["odehrano"]), "the count shows nothing")
    close_statistics(g, w)

    step("the computer wins with a delay of 100 ms")
    press_start(g)
    wait_for("the computer's win", g.message_boxes, 150, interval=0.2)
    g.close_message()
    values = read_section(folder, "statistika")
    check(values.get("odehrano") == "1" and values.get("prohral") == "1" and values.get("vyhral") == "0"
          and values.get("nedohrano") == "0", f"[statistika] after the computer's win: {values}")
    check(re.fullmatch(r"-1;-1;0;\d+;\d+;p", values.get("hra1", "")), f"the game's figures: {values.get('hra1')}")

    step("F3 shows the game: one game, lost")
    w, pic = open_statistics(g)
    rows = stat_rows(pic)
    check(rows["odehrano"] == rows["prohral"] != empty["odehrano"], "odehrano and prohral do not both show 1")
    check(rows["vyhral"] == empty["vyhral"] and rows["nedohrano"] == empty["nedohrano"],
          "vyhral or nedohrano no longer show 0")
    check(rows["podil"] != empty["podil"], "no share of wins is shown")
    check(not has_point(pic), "a point for a game without a throw of the player")
    close_statistics(g, w)
    g.alt_menu("s", "k")
    check(g.wait_exit() == 0, "Konec did not end the game cleanly")

    step("a game won by keys and clicks shows the player's reaction times")
    folder = s.program_copy("frndal2", hodit=5000, dat=1)
    g = s.game(folder).start()
    play_to_players_win(g)
    values = read_section(folder, "statistika")
    check(values.get("odehrano") == "1" and values.get("vyhral") == "1" and values.get("serie") == "1",
          f"[statistika] after the player's win: {values}")
    m = re.fullmatch(r"(\d+);(\d+);15;(\d+);(\d+);h", values.get("hra1", ""))
    check(m and 0 < int(m[2]) <= int(m[1]) <= int(m[4]), f"the game's figures: {values.get('hra1')}")
    step(f"median reaction {m[1]} ms, best {m[2]} ms, {m[3]} missed chances, {int(m[4]) / 1000:.1f} s of play")
    w, pic = open_statistics(g)
    rows = stat_rows(pic)
    check(rows["celkem"] != empty["celkem"] and rows["posledni"] != empty["posledni"], "no reaction times shown")
    check(has_point(pic), "the game's point is missing from the picture")


def statistics_picture(s, out):
    """The statistics window after a game won by keys and clicks, on top of a
    record of earlier games, so that the picture has points to show."""
    for earlier_game in s.games:   # their windows would lie over this one's table
        earlier_game.stop()
    folder = s.program_copy("frndal-statistiky", hodit=700, dat=2)
    earlier = [(980, 610), (910, 520), (870, 560), (-1, -1), (820, 480), (790, 450), (760, 500), (735, 430),
               (700, 420), (690, 390), (640, 400), (655, 380)]
    lines = ["", "[statistika]", "odehrano=11", "vyhral=5", "prohral=6", "nedohrano=1", "serie=1",
             "nejdelsiSerie=3", "nejlepsi=380"]
    for n, (median, best) in enumerate(reversed(earlier), 2):
        lines.append(f"hra{n}={median};{best};{0 if median < 0 else 9};3;64000;{'n' if median < 0 else 'p'}")
    with open(os.path.join(folder, "Frndal.dat"), "ab") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1250"))
    g = s.game(folder).start()
    play_to_players_win(g)
    w, _ = open_statistics(g)
    save_png(s, w, os.path.join(out, "statistiky.png"))


def case_layout(s):
    """On the Russian layout the keys in the places of H, J, K, L and the key
    right of L (typing "р о л д ж") throw from the five piles."""
    s.x.run("setxkbmap", "ru")
    keymap = s.x.run("xkbcomp", "-xkb", s.x.display, "-")
    check(re.search(r"key <AC06>\s*\{[^}]*Cyrillic_er", keymap), "setxkbmap ru did not put \"р\" in the place of H")
    folder = s.program_copy(hodit=600000, dat=1)   # the computer never throws here
    g = s.game(folder).start()
    press_start(g)
    # Sent by their keycodes: in the places of H, J, K, L and right of L.
    pending = {str(43 + c): c for c in range(5)}

    def act(t, fitting):
        # Throw anyway when no key still to try fits, so that the piles move on.
        key = sorted(k for k, c in pending.items() if c in fitting)[:1] or [str(43 + fitting[0])]
        column = int(key[0]) - 43
        if throw(g, t, column, key[0]) is None:
            return False
        step(f"keycode {key[0]} threw {t.player[column][0]} from pile {column + 1} onto {t.heap}")
        pending.pop(key[0], None)
        return True
    play_rounds(g, lambda: not pending, act, 180, lambda: f"keycodes that never threw: {sorted(pending)}")


def case_session(s):
    """A shutdown or a logout (SIGTERM, SIGHUP) ends the game as closing its
    window does: the game under way stored as unfinished, the usual status.
    Before that, a write killed in the middle of an earlier run leaves nothing
    behind once the game has started again."""
    for name in ("SIGTERM", "SIGHUP"):
        folder = s.program_copy(f"frndal-{name}", hodit=600000, dat=1)
        ended = subprocess.Popen(["true"])
        ended.wait()
        stray = os.path.join(folder, f"Frndal.dat.tmp{ended.pid}-0")
        other = os.path.join(folder, f"Frndal.dat.tmp{ended.pid}-0.bak")
        for path in (stray, other):
            with open(path, "wb") as f:
                f.write(b"[nastaveni]\r\n")
        g = s.game(folder).start()
        check(not os.path.exists(stray), f"the killed write's {os.path.basename(stray)} is still there")
        check(os.path.exists(other), f"{os.path.basename(other)}, no temporary file of the game's, was removed")

        step(f"{name} to a game under way")
        press_start(g)
        g.process.send_signal(getattr(signal, name))
        status = g.wait_exit()
        check(status == 0, f"{name} ended the game with status {status}")
        values = read_section(folder, "statistika")
        check(values.get("nedohrano") == "1" and values.get("odehrano") == "0",
              f"[statistika] after {name}: {values}")
        check(re.fullmatch(r"-?\d+;-?\d+;\d+;\d+;\d+;n", values.get("hra1", "")),
              f"the unfinished game's figures: {values.get('hra1')}")


def computer_wins_game(g):
    """Starts a fresh deal and leaves it to the computer until "Vyhrál jsem"."""
    press_start(g)
    wait_for("the computer's win", g.message_boxes, 150, interval=0.2)
    g.close_message()


def check_record(folder, when, games, **totals):
    """[statistika] holds `totals` and the results of the games kept, the
    latest first, and no key of a game beyond them."""
    values = read_section(folder, "statistika")
    got = {k: values.get(k) for k in totals}
    check(got == {k: str(v) for k, v in totals.items()}, f"[statistika] {when}: {values}")
    results = [values.get(f"hra{n}", "")[-1:] for n in range(1, 52)]
    check(results == list(games) + [""] * (51 - len(games)), f"the games kept {when}: {values}")


def case_two_copies(s):
    """Two copies of the game on one settings file, side by side in one X
    server: each finishes games and one clears the record while the other has
    a game under way. Every save adds its own game to what the file holds at
    that moment, so no game is lost and the clear is not undone."""
    folder = s.program_copy(hodit=100, dat=1)
    a = s.game(folder, log_name="a.log").start()
    b = s.game(folder, log_name="b.log").start()
    for g, x in ((a, 0), (b, 520)):   # neither hides the other's table
        s.x.run("xdotool", "windowmove", "--sync", g.main, str(x), "0")

    step("A's game, then B's, both won by the computer")
    computer_wins_game(a)
    check_record(folder, "after A's game", "p", odehrano=1, prohral=1, vyhral=0, nedohrano=0)
    computer_wins_game(b)
    check_record(folder, "after B's game", "pp", odehrano=2, prohral=2, vyhral=0, nedohrano=0)

    step("B starts a game and pauses it; A clears the record meanwhile")
    b.key("F2")
    b.wait_table("a fresh deal in B", fresh_deal, 10)
    press_start(b)
    b.key("space")
    w, _ = open_statistics(a)
    a.click(8 + 37, 322 + 12, window=w)   # Vynulovat
    a.key("a", window=wait_for("the question", lambda: (a.message_boxes() or [None])[0], 10))
    wait_for("the record cleared", lambda: read_section(folder, "statistika").get("odehrano") == "0", 10)
    check_record(folder, "after A's Vynulovat", "", odehrano=0, prohral=0, vyhral=0, nedohrano=0)
    close_statistics(a, w)
    check(not b.message_boxes(), "B's game ended while it was paused")

    step("B deals anew: its game goes onto the cleared record as unfinished")
    deal_anew(b, pause=False)
    check_record(folder, "after B's unfinished game", "n", odehrano=0, prohral=0, vyhral=0, nedohrano=1)

    step("A's next game joins it")
    a.key("F2")
    a.wait_table("a fresh deal in A", fresh_deal, 10)
    computer_wins_game(a)
    check_record(folder, "after A's second game", "pn", odehrano=1, prohral=1, vyhral=0, nedohrano=1)

    step("both end by Konec with no game under way: the record stays")
    for g in (a, b):
        g.alt_menu("s", "k")
        check(g.wait_exit() == 0, f"Konec ended a copy with status {g.process.returncode}")
    check_record(folder, "at the end", "pn", odehrano=1, prohral=1, vyhral=0, nedohrano=1)


CASES = {
    "controls": case_controls,
    "windows": case_windows,
    "player_wins": case_player_wins,
    "computer_wins": case_computer_wins,
    "scale": case_scale,
    "scale_laptop": case_scale_laptop,
    "statistics": case_statistics,
    "session": case_session,
    "layout": case_layout,
    "two_copies": case_two_copies,
}


def main(argv):
    args = [a for a in argv[1:]]
    out = None
    if "--out" in args:
        i = args.index("--out")
        out = args[i + 1]
        del args[i:i + 2]
    if len(args) < 2 or args[0] not in (*CASES, "install", "installed", "package", "screenshots"):
        print(__doc__, file=sys.stderr)
        return 2
    case, program = args[0], args[1]
    build = args[2] if len(args) > 2 else None

    def play():
        # The table at three times its size needs a larger screen, and a
        # laptop's is smaller.
        screen = {"scale": "2048x1536x24", "scale_laptop": "1366x768x24"}.get(case, "1024x768x24")
        with Session(program, screen) as s:
            if case == "install":
                case_install(s, build)
            elif case == "installed":
                case_installed(s, build)
            elif case == "package":
                case_package(s, build)
            elif case == "screenshots":
                case_screenshots(s, out)
            else:
                CASES[case](s)
    return run_case(case, play)


def run_case(case, play):
    """Plays a case and says how it went; the exit status."""
    started = time.monotonic()
    try:
        play()
    except Skip as e:
        print(f"SKIPPED: {e}", file=sys.stderr)
        return SKIP
    except Fail as e:
        print(f"FAILED ({case}): {e}")
        return 1
    print(f"PASSED ({case}) in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
