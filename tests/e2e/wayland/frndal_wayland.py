#!/usr/bin/env python3
"""The pile keys of Frndal under Wayland, pressed on a real Czech keyboard.

A headless sway of its own (its own config and runtime folder) runs the game on
Qt's Wayland platform. Keys come from frndal_klavesnice, our own client of the
virtual keyboard interface: it uploads the Czech keymap compiled by xkbcommon
and sends the evdev codes of physical keys, so that what a key types is up to
the keymap alone, as on a real keyboard (wtype uploads a keymap of its own
making, whose codes say nothing about a key's place). The table is read back
from grim's screenshots by the X11 driver's readers, pixel for pixel against
the card pictures.

    frndal_wayland.py PROGRAM_DIR KEYBOARD

It checks that the table is drawn as under X11 (the window's client area, the
fresh deal, every top card, the empty heap and the stock's back, and, against
the same table in an Xvfb of its own, every pixel but the top cards' faces),
that H, J, K, L and the key right of L throw from piles 1 to 5 and from no
other, and that ";" (left of 1) and ":" (Shift and the period) of the Czech
layout throw nothing while the fifth pile's card fits.

sway refuses to run as root: run as root, the test runs sway, the keyboard and
the game as the user nobody, in a scratch folder that user may read and write.

Exit status: 0 passed, 1 failed, 77 skipped (no sway can be started here).
"""

import json
import os
import pwd
import select
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import frndal_e2e as e2e  # noqa: E402
from frndal_e2e import Fail, Skip, check, step, wait_for  # noqa: E402

# The keys the X11 driver's helpers press, by the physical key that types them
# on the Czech layout (xkb key names) and the keysym the Czech keymap must give.
PHYSICAL = {
    "h": ("AC06", "h"),
    "j": ("AC07", "j"),
    "k": ("AC08", "k"),
    "l": ("AC09", "l"),
    "uring": ("AC10", "uring"),
    e2e.U_KEYCODE: ("AC10", "uring"),
    "semicolon": ("TLDE", "semicolon"),
    "colon": ("LFSH+AB09", "colon"),
    "space": ("SPCE", "space"),
    "F2": ("FK02", "F2"),
    "Return": ("RTRN", "Return"),
}

SWAY_CONFIG = """\
output HEADLESS-1 resolution 1024x768 position 0 0 scale 1
default_border none
default_floating_border none
focus_follows_mouse no
xwayland disable
# Sway's own keymap is Czech as well, so that the game gets the Czech layout
# whichever of the two keymaps sway hands on.
input type:keyboard xkb_layout cz
"""


class User:
    """Who runs sway and its clients: nobody when we are root, else ourselves."""

    def __init__(self):
        if os.geteuid() == 0:
            try:
                entry = pwd.getpwnam("nobody")
                self.uid, self.gid = entry.pw_uid, entry.pw_gid
            except KeyError:
                self.uid = self.gid = 65534
            self.prefix = ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--clear-groups"]
        else:
            self.uid, self.gid, self.prefix = os.geteuid(), os.getegid(), []

    def own(self, path):
        """Hands a folder and everything in it to the user."""
        if self.prefix:
            for folder, dirs, files in os.walk(path):
                for name in [folder] + [os.path.join(folder, n) for n in dirs + files]:
                    os.lchown(name, self.uid, self.gid)


class Sway:
    """A headless sway and our keyboard in it; it stands where the X11 driver
    has its X server."""

    def __init__(self, workdir, keyboard):
        self.workdir = workdir
        self.keyboard_exe = keyboard
        self.user = User()
        self.process = None
        self.keyboard = None
        self.display = None
        self.socket = None
        self.home = os.path.join(workdir, "home")
        self.runtime = os.path.join(workdir, "runtime")

    def start(self):
        if not self.keyboard_exe:
            raise Skip("built without libwayland-client, xkbcommon or wayland-scanner, so there is no "
                       "keyboard to press keys with (./run.sh test installs them)")
        missing = [t for t in ("sway", "swaymsg", "grim") if not shutil.which(t)]
        if missing:
            raise Skip(f"{' and '.join(missing)} not installed, so no Wayland compositor can be started "
                       "(./run.sh test installs them)")
        check(not self.user.prefix or shutil.which("setpriv"), "setpriv is missing (package util-linux)")
        # The user passes through the scratch folder to its own places in it.
        os.chmod(self.workdir, 0o711)
        for folder in (self.home, self.runtime):
            os.makedirs(folder, mode=0o700)
            self.user.own(folder)
        # The build folder may lie where only root can enter, as in CI's clone.
        keyboard = os.path.join(self.workdir, "frndal_klavesnice")
        shutil.copy(self.keyboard_exe, keyboard)
        os.chmod(keyboard, 0o755)
        self.keyboard_exe = keyboard
        config = os.path.join(self.workdir, "sway.config")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG)
        os.chmod(config, 0o644)
        log_path = os.path.join(self.workdir, "sway.log")
        with open(log_path, "wb") as log:
            env = self.env()
            env.update({"WLR_BACKENDS": "headless", "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"})
            self.process = subprocess.Popen(self.user.prefix + ["sway", "-c", config], env=env,
                                            cwd=self.workdir, stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_for("sway's sockets", self._sockets, 20)
            wait_for("sway's answer", lambda: self.run("swaymsg", "-t", "get_outputs", ok=False, full=True)
                     .returncode == 0, 10)
        except Fail as e:
            with open(log_path, errors="replace") as f:
                tail = f.read()[-1500:]
            raise Skip(f"sway could not be started ({e}); it said:\n{tail}")
        self.display = self.socket
        self._keyboard()

    def _sockets(self):
        if self.process.poll() is not None:
            raise Fail(f"sway ended with status {self.process.returncode}")
        names = os.listdir(self.runtime)
        wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [n for n in names if n.startswith("sway-ipc.") and n.endswith(".sock")]
        if len(wayland) != 1 or len(ipc) != 1:
            return False
        self.socket, self.ipc = wayland[0], os.path.join(self.runtime, ipc[0])
        return True

    def _keyboard(self):
        with open(os.path.join(self.workdir, "keyboard.log"), "wb") as log:
            self.keyboard = subprocess.Popen(self.user.prefix + [self.keyboard_exe, "cz"], env=self.env(),
                                             cwd=self.workdir, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                             stderr=log)
        check(self._answer(10) == "ready", "the keyboard did not join sway's seat")

    def _answer(self, timeout):
        """One line of the keyboard's, waited for at most `timeout` seconds."""
        deadline = time.monotonic() + timeout
        line = b""
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.keyboard.stdout], [], [], left)[0]:
                raise Fail(f"the keyboard gave no answer within {timeout} s")
            chunk = os.read(self.keyboard.stdout.fileno(), 1)
            if not chunk:
                with open(os.path.join(self.workdir, "keyboard.log"), errors="replace") as f:
                    raise Fail(f"the keyboard ended: {f.read()[-800:]}")
            line += chunk
        return line.decode().strip()

    def press(self, *names):
        """Presses the keys the X11 driver names by their physical keys on
        the Czech layout, and checks that the keymap typed what they name."""
        unknown = [n for n in names if n not in PHYSICAL]
        check(not unknown, f"no physical key known for {unknown}")
        self.keyboard.stdin.write((" ".join(PHYSICAL[n][0] for n in names) + "\n").encode())
        self.keyboard.stdin.flush()
        typed = self._answer(10).split()
        expected = [PHYSICAL[n][1] for n in names]
        check(typed == expected, f"the Czech keymap typed {typed} where {expected} was meant")

    def env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "XDG_", "WLR_")) and k not in (
                   "DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "I3SOCK", "HOME", "XMODIFIERS", "XAUTHORITY")}
        env.update({"HOME": self.home, "XDG_RUNTIME_DIR": self.runtime})
        env.setdefault("LANG", "C.UTF-8")
        # The table is compared with the one the X11 cases see, in Czech.
        env["LANGUAGE"] = e2e.LANGUAGE
        if self.socket:
            env.update({"WAYLAND_DISPLAY": self.socket, "SWAYSOCK": self.ipc})
        return env

    def run(self, *args, timeout=20, ok=True, full=False):
        try:
            r = subprocess.run(self.user.prefix + list(args), env=self.env(), cwd=self.workdir,
                               capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Fail(f"{' '.join(args)} did not finish within {timeout} s")
        if ok and r.returncode != 0:
            raise Fail(f"{' '.join(args)} failed: {r.stderr.decode(errors='replace').strip()}")
        return r if full else r.stdout.decode(errors="replace")

    def windows(self):
        """Every window sway shows, tiled or floating: (id, pid, name, focused, rect of its content)."""
        found = []

        def walk(node):
            if node.get("pid") and node.get("type") in ("con", "floating_con"):
                r, w = node["rect"], node["window_rect"]
                found.append((str(node["id"]), node["pid"], node.get("name") or "", node.get("focused"),
                              (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.run("swaymsg", "-r", "-t", "get_tree")))
        return found

    def rect(self, window):
        """Where a window's content lies on the output, or None once it is gone."""
        return next((w[4] for w in self.windows() if w[0] == window), None)

    def shot(self, window):
        """A window by its id, or "root" for the whole output."""
        if window == "root":
            region = []
        else:
            rect = self.rect(window)
            if not rect:
                return None
            region = ["-g", "%d,%d %dx%d" % rect]
        r = self.run("grim", *region, "-t", "ppm", "-", ok=False, full=True)
        return e2e.Picture.from_ppm(r.stdout) if r.returncode == 0 else None

    def save(self, window, path):
        """The whole output, whatever the window; grim runs as the user, so
        the picture comes through its standard output."""
        r = self.run("grim", "-", full=True)
        with open(path, "wb") as f:
            f.write(r.stdout)

    def stop(self):
        if self.keyboard:
            self.keyboard.stdin.close()
            e2e.end_process(self.keyboard)
        e2e.end_process(self.process)


class WaylandGame(e2e.Game):
    """The game in sway: windows found in sway's tree, keys from our keyboard,
    the table taken by grim. Everything else is the X11 driver's."""

    shown = {}   # the game's windows at the last look: id -> an entry of Sway.windows()

    def launch(self):
        env = self.x.env()
        env.update({"QT_QPA_PLATFORM": "wayland", "QT_WAYLAND_DISABLE_WINDOWDECORATION": "1"})
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(self.x.user.prefix + [self.exe], cwd=self.folder, env=env,
                                            stdout=log, stderr=subprocess.STDOUT)

    def find_main(self, timeout=30):
        def probe():
            self.alive()
            return next((w for w in self.x.windows() if w[1] == self.process.pid and w[2] == "Frndal"), None)
        main = wait_for("the \"Frndal\" window", probe, timeout)
        self.main = main[0]
        wait_for("the keyboard's focus on the table",
                 lambda: any(w[0] == self.main and w[3] for w in self.x.windows()), 10)
        self.top = wait_for("the table below the menu bar", self._measure_menu, 10)
        return self.main

    def visible(self):
        self.shown = {w[0]: w for w in self.x.windows() if w[1] == self.process.pid}
        return list(self.shown)

    def name(self, w):
        return self.shown[w][2] if w in self.shown else ""

    def override_redirect(self, w):
        return False   # menus and lists are no windows of sway's

    def geometry(self, w):
        rect = self.x.rect(w)
        check(rect, f"window {w} is gone")
        return rect

    def key(self, *keys, window=None, focus=True):
        self.x.press(*keys)

    def click(self, cx, cy, window=None):
        raise Fail("no pointer under Wayland here")


class WaylandSession(e2e.Session):
    def __init__(self, program, keyboard):
        super().__init__(program)
        self.x = Sway(self.workdir, keyboard)

    def program_copy(self, name="frndal", **settings):
        folder = super().program_copy(name, **settings)
        self.x.user.own(folder)
        return folder

    def game(self, folder):
        g = WaylandGame(self.x, folder, self.faces, self.backs, log_name=f"game{len(self.games) + 1}.log")
        self.games.append(g)
        return g


def check_thrown_from(before, after, column):
    """Only the pile thrown from changed: every other pile keeps its top card
    (an emptied pile is refilled from beneath another's top card)."""
    others = [c for c in range(5) if c != column]
    check(all(after.player[c][0] == before.player[c][0] for c in others),
          f"a key for pile {column + 1} changed another pile: {before} -> {after}")


# With a stock card every two seconds, a working key may come after the heap
# has changed; this many misses in a row say the key does not throw.
MISSES = 8

# The computer never throws; a stock card two seconds after the last card
# thrown: often enough to bring every pile's card to fit, seldom enough to
# leave a key its time on a loaded machine.
SETTINGS = {"hodit": 600000, "dat": 2}


def without_faces(pic, t):
    """The table's pixels with the piles' top cards blanked: they differ from
    deal to deal, and each was found pixel for pixel among the card pictures."""
    data = bytearray(pic.data)
    for top, piles in ((e2e.PLAYER_Y, t.player), (e2e.COMPUTER_Y, t.computer)):
        for x, (_, n) in zip(e2e.PILE_X, piles):
            for y in range(top + 15 - 3 * n, top + 15 - 3 * n + e2e.CARD_H):
                i = (y * pic.width + x) * 3
                data[i:i + e2e.CARD_W * 3] = bytes(e2e.CARD_W * 3)
    return bytes(data)


def compare_with_x11(s, g, t):
    """The same settings under X11 (Xvfb): the fresh table alike pixel for
    pixel, the top cards' faces aside: the stock, the empty heap, the cards
    beneath, the buttons and the countdown."""
    pic = g.shot()
    with e2e.Session(s.program) as x:
        xg = x.game(x.program_copy(**SETTINGS)).start()
        x_table = xg.steady_table()
        x_pic = xg.shot()
    check((pic.width, pic.height) == (x_pic.width, x_pic.height),
          f"the table is {pic.width} x {pic.height} under Wayland, {x_pic.width} x {x_pic.height} under X11")
    ours, theirs = without_faces(pic, t), without_faces(x_pic, x_table)
    differ = [i // 3 for i in range(0, len(ours), 3) if ours[i:i + 3] != theirs[i:i + 3]]
    if differ:
        for name, p in (("wayland", pic), ("x11", x_pic)):
            with open(os.path.join(s.workdir, f"table-{name}.ppm"), "wb") as f:
                f.write(b"P6 %d %d 255\n" % (p.width, p.height) + p.data)
        xs, ys = [i % pic.width for i in differ], [i // pic.width for i in differ]
        raise Fail(f"{len(differ)} pixels of the table differ from X11's, within x {min(xs)} .. {max(xs)}, "
                   f"y {min(ys)} .. {max(ys)} (table-wayland.ppm, table-x11.ppm)")


def case_wayland(s):
    folder = s.program_copy(**SETTINGS)
    g = s.game(folder).start()

    step("the table as under X11: its size, the fresh deal, every card, the back, every other pixel")
    _, _, width, height = g.geometry(g.main)
    check((width, height - g.top) == (409, 390), f"the table is {width} x {height - g.top}, not 409 x 390")
    t = g.steady_table()
    check(e2e.fresh_deal(t), f"the table after start-up is no fresh deal: {t}")
    check(t.back == e2e.FACES, f"the stock shows the back {t.back}")
    check(all(c for c, _ in t.player + t.computer), f"unknown cards on the table: {t}")
    compare_with_x11(s, g, t)

    step("space starts the game")
    e2e.press_start(g)

    step("H, J, K, L and the key right of L throw from piles 1 to 5; \";\" and \":\" throw nothing")
    pending = set(range(5))
    stray_checked = False
    deadline = time.monotonic() + 150
    progress = time.monotonic()
    missed = [0] * 5
    while pending or not stray_checked:
        check(time.monotonic() < deadline,
              f"in 150 s the keys of piles {sorted(c + 1 for c in pending)} threw nothing (pressed onto a card "
              f"they fit {[missed[c] for c in sorted(pending)]} times, the heap changing first each time)"
              + ("" if stray_checked else "; \";\" and \":\" were never pressed with the stock still"))
        # The stock turns the same 44 cards over and over: a top card
        # waiting for a rank they seldom hold is given a new deal.
        if g.message_boxes() or time.monotonic() - progress > 10:
            deal_anew(g)
            progress = time.monotonic()
            continue
        t = g.table()
        fitting = [c for c in range(5) if t and t.readable() and e2e.fits(t.player[c][0], t.heap)]
        if not stray_checked and 4 in fitting:
            stray_checked = e2e.check_stray_keys(g, t)
            if stray_checked:
                progress = time.monotonic()
            else:
                step("\";\" and \":\": the heap changed meanwhile; again later")
            continue
        if not fitting:
            time.sleep(0.03)
            continue
        # A pile whose key is still to be tried first; else any, so that the
        # heap and the piles move on faster than the stock turns.
        column = min(fitting, key=lambda c: (c not in pending, c))
        key = e2e.PILE_KEYS[column]
        u = e2e.throw(g, t, column, key)
        if u is None:
            # The stock turned a card before the key came, or the key threw
            # nothing: only a key that keeps missing is told apart.
            missed[column] += 1
            step(f"{key} onto {t.heap}: the heap changed first ({missed[column]})")
            check(missed[column] < MISSES, f"{key} was pressed {MISSES} times while pile {column + 1}'s top card "
                                           f"fitted the heap, and never threw it")
            continue
        missed[column] = 0
        if u is not e2e.WON:
            check_thrown_from(t, u, column)
        step(f"{key} threw {t.player[column][0]} from pile {column + 1} onto {t.heap}")
        if column in pending:
            pending.discard(column)
            progress = time.monotonic()


def deal_anew(g):
    """F2 after the win's message, or after a pause; then space starts the new deal."""
    if g.message_boxes():
        g.close_message()
    else:
        g.key("space")
    g.key("F2")
    g.wait_table("a fresh deal after F2", e2e.fresh_deal, 10)
    step("dealt anew")
    e2e.press_start(g)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2

    def play():
        with WaylandSession(argv[1], argv[2]) as s:
            case_wayland(s)
    return e2e.run_case("wayland", play)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
