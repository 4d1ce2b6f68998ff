#!/usr/bin/env python3
"""End-to-end race between two people: two copies of the built game, each in
an X server of its own, one hosting (`--host`) and one joining it (`--join`)
over TCP on this machine, played by real keys on both sides and read back from
screenshots by frndal_e2e.py's pieces.

    frndal_race.py CASE PROGRAM_DIR [--out DIR]

CASE is one of
    direct       the guest joins 127.0.0.1 itself
    delayed      the guest joins through a relay written here that holds
                 every byte 25 ms each way
    screenshots  not a test: writes the README's picture of two windows
                 racing into --out DIR
Either case plays a whole game by keys on both tables, throwing at once
whenever both players have a card that fits, and checks after every card that
both tables show the same heap and the same piles (each player's own below)
and, at the end, the same winner; then a new deal, and the guest's program is
killed in the middle of it: the host's player must be told within 6 s and
play on alone.

The whole driver runs in a network namespace of its own (`unshare -n`), whose
only interface is its own loopback: nothing a game sends, listens to or
answers (the search on the local network included) can reach another
computer, and the game's port is free whatever else this machine runs.

Exit status: 0 passed, 1 failed, 77 skipped (no namespace or X server here).
"""

import fcntl
import os
import queue
import signal
import socket
import struct
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frndal_e2e as e2e  # noqa: E402
from frndal_e2e import Fail, Skip, check, fits, key_for, step, wait_for  # noqa: E402

PORT = 47474
CODE = "246810"
HOST_NAME, GUEST_NAME = "Jana", "Petr"
DELAY = 0.025        # the relay's hold, each way
NETNS = "FRNDAL_RACE_NETNS"


# --- a network of our own -----------------------------------------------------

def enter_namespace(argv):
    """Runs this driver again in a network namespace of its own; its exit status."""
    unshare = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-r", "-n"]
    try:
        probe = subprocess.run([*unshare, "true"], capture_output=True, timeout=20)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise Skip(f"unshare cannot be run: {e}")
    if probe.returncode != 0:
        raise Skip("no network namespace can be made here (unshare -n): "
                   f"{probe.stderr.decode(errors='replace').strip()}")
    child = subprocess.Popen([*unshare, sys.executable, os.path.abspath(__file__), *argv[1:]],
                             env={**os.environ, NETNS: "1"})
    try:
        return child.wait()
    finally:
        e2e.end_process(child)


def loopback_up():
    """A new namespace's loopback is down: up it goes (SIOCSIFFLAGS, IFF_UP)."""
    siocgifflags, siocsifflags, iff_up = 0x8913, 0x8914, 0x1
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH14x", b"lo", 0)
        flags = struct.unpack("16sH14x", fcntl.ioctl(s, siocgifflags, request))[1]
        fcntl.ioctl(s, siocsifflags, struct.pack("16sH14x", b"lo", flags | iff_up))


# --- the relay -----------------------------------------------------------------

class DelayRelay:
    """Listens on 127.0.0.1 and relays each connection it accepts to
    127.0.0.1:`target`, holding every byte `delay` seconds each way, as a link
    across a country would. A closed end is passed on as late as its bytes.
    It lives at most `lifetime` seconds and relays at most `limit` connections."""

    def __init__(self, target, delay, limit=4, lifetime=300):
        self.target, self.delay, self.limit = target, delay, limit
        self.deadline = time.monotonic() + lifetime
        self.stopping = threading.Event()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(limit)
        self.listener.settimeout(0.2)
        self.port = self.listener.getsockname()[1]
        self.sockets = [self.listener]
        self.threads = []
        self._thread(self._accept)

    def running(self):
        return not self.stopping.is_set() and time.monotonic() < self.deadline

    def _thread(self, work):
        t = threading.Thread(target=work, daemon=True)
        self.threads.append(t)
        t.start()

    def _accept(self):
        accepted = 0
        while self.running() and accepted < self.limit:
            try:
                near, _ = self.listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            accepted += 1
            try:
                far = socket.create_connection(("127.0.0.1", self.target), timeout=5)
            except OSError:
                near.close()
                continue
            for s in (near, far):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                s.settimeout(0.2)
                self.sockets.append(s)
            self._pipe(near, far)
            self._pipe(far, near)

    def _pipe(self, source, sink):
        held = queue.Queue()

        def read():
            while self.running():
                try:
                    data = source.recv(4096)
                except socket.timeout:
                    continue
                except OSError:
                    data = b""
                held.put((time.monotonic() + self.delay, data))
                if not data:
                    return

        def write():
            while self.running():
                try:
                    due, data = held.get(timeout=0.2)
                except queue.Empty:
                    continue
                time.sleep(max(0.0, due - time.monotonic()))
                try:
                    if not data:
                        sink.shutdown(socket.SHUT_WR)
                        return
                    sink.sendall(data)
                except OSError:
                    return

        self._thread(read)
        self._thread(write)

    def stop(self):
        self.stopping.set()
        for s in self.sockets:
            try:
                s.close()
            except OSError:
                pass
        for t in self.threads:
            t.join(2)


# --- two tables ------------------------------------------------------------------

def mirrored(host, guest):
    """Both tables show the same: the heap, and each player's piles below on
    their own table and above on the other's."""
    return (host.heap == guest.heap and host.player == guest.computer
            and host.computer == guest.player)


def agreed(host, guest, what, condition=lambda t: True, timeout=5):
    """Both tables, once they agree, the host's meets `condition`, and both
    stay so for a second reading of each; None when a message came up."""
    last = None
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if host.message_boxes() or guest.message_boxes():
            return None
        h, g = host.table(), guest.table()
        pair = ((h, g) if h and g and h.readable() and g.readable() and mirrored(h, g) and condition(h)
                else None)
        if pair and pair == last:
            return pair
        last = pair
        time.sleep(0.02)
    raise Fail(f"the tables do not agree {what}: host {host.table()}, guest {guest.table()}")


def press(games_keys):
    """Presses each game's key at the same moment: both focused first, then
    the presses sent together."""
    for g, _ in games_keys:
        g.focus(g.main)
    presses = [subprocess.Popen(["xdotool", "key", k], env=g.x.env(),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
               for g, k in games_keys]
    for p in presses:
        try:
            p.wait(20)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            raise Fail("xdotool did not press within 20 s")


def wait_title(g, title):
    return wait_for(f"the title \"{title}\"", lambda: (g.alive(), g.name(g.main) == title)[1], 15)


def start_race(host_s, guest_s, join_port):
    """The host waits on its port; the guest joins it at 127.0.0.1:join_port;
    both tables show the same fresh deal."""
    host_folder = host_s.program_copy(jmeno=HOST_NAME, dat=2)
    guest_folder = guest_s.program_copy(jmeno=GUEST_NAME, dat=2)
    host = host_s.game(host_folder, args=["--host", str(PORT), "--code", CODE]).start()
    guest = guest_s.game(guest_folder, args=["--join", f"127.0.0.1:{join_port}", "--code", CODE]).start()
    wait_title(host, f"Frndal – {HOST_NAME} vs. {GUEST_NAME}")
    wait_title(guest, f"Frndal – {GUEST_NAME} vs. {HOST_NAME}")
    agreed(host, guest, "on the first deal", e2e.fresh_deal)
    return host, guest


def play_race(host, guest, seconds=90, throws=None):
    """Both players throw by keys whatever fits, at once where both can, until
    one has won (or after `throws` throws: then None); after every card both
    tables must agree. Gives the winner's name."""
    players = (host, guest)
    deadline = time.monotonic() + seconds
    contested = heaps = 0
    turn = 0
    last_heap = None
    while True:
        check(time.monotonic() < deadline, f"nobody has won within {seconds} s")
        if throws is not None and turn >= throws:
            agreed(host, guest, "after the last throw")
            return None
        pair = agreed(host, guest, "after a card")
        if pair is None:
            break
        if pair[0].heap != last_heap:
            heaps += 1
            last_heap = pair[0].heap
        fitting = [[c for c in range(5) if fits(t.player[c][0], t.heap)] for t in pair]
        if fitting[0] and fitting[1]:
            contested += 1
            press([(g, key_for(f[0])) for g, f in zip(players, fitting)])
        else:
            side = turn % 2 if fitting[turn % 2] else 1 - turn % 2
            if not fitting[side]:
                # Nothing fits on either table: the stock's next card comes.
                wait_for("a stock card", lambda: host.message_boxes() or guest.message_boxes()
                         or host.table() != pair[0], 10)
                continue
            press([(players[side], key_for(fitting[side][0]))])
        turn += 1
        wait_for("the card on the heap", lambda: host.message_boxes() or guest.message_boxes()
                 or (host.table() or pair[0]) != pair[0] or (guest.table() or pair[1]) != pair[1], 5)
    step(f"{heaps} heap cards agreed on, {contested} contested throws")
    wait_for("the winner's message on both tables",
             lambda: host.message_boxes() and guest.message_boxes(), 5)
    host.close_message()
    guest.close_message()
    h, g = agreed(host, guest, "after the win")
    check((h.player_cards() == 0) != (h.computer_cards() == 0),
          f"not exactly one player rid of all cards: {h}")
    winner = HOST_NAME if h.player_cards() == 0 else GUEST_NAME
    step(f"{winner} won on both tables")
    return winner


def play_on_after_kill(host, guest):
    """The guest's program killed in the middle of a deal: the host is told
    within 6 s, and plays on alone."""
    guest.process.send_signal(signal.SIGKILL)
    guest.process.wait(10)
    killed = time.monotonic()
    wait_for("the host's message that the friend is gone", host.message_boxes, 6)
    step(f"the host was told after {time.monotonic() - killed:.1f} s")
    host.close_message()
    wait_title(host, "Frndal")
    t = host.steady_table()
    host.key("space")   # the race left paused goes on against the computer
    host.wait_table("the game going on alone", lambda u: u != t, 10)


def case_race(host_s, guest_s, delay):
    relay = DelayRelay(PORT, delay) if delay else None
    try:
        host, guest = start_race(host_s, guest_s, relay.port if relay else PORT)
        step("the guest starts the race for both")
        guest.key("space")
        agreed(host, guest, "on the first stock card", lambda t: t.heap)
        play_race(host, guest)
        step("the guest's F2 deals anew on both tables; the host starts")
        guest.key("F2")
        agreed(host, guest, "on a fresh deal after the guest's F2", e2e.fresh_deal)
        host.key("space")
        agreed(host, guest, "on the first stock card of the new deal", lambda t: t.heap)
        play_race(host, guest, 30, throws=4)
        step("the guest's program killed in the middle of the deal")
        play_on_after_kill(host, guest)
    finally:
        if relay:
            relay.stop()


def picture(host_s, guest_s, out):
    """Both windows in the middle of a race, side by side."""
    check(out, "screenshots needs --out DIR")
    os.makedirs(out, exist_ok=True)
    host, guest = start_race(host_s, guest_s, PORT)
    host.key("space")
    agreed(host, guest, "on the first stock card", lambda t: t.heap)
    for _ in range(100):
        h, g = agreed(host, guest, "in the race")
        if h.player_cards() <= 11 and g.player_cards() <= 12:
            break
        for who, t in ((host, h), (guest, g)):
            fitting = [c for c in range(5) if fits(t.player[c][0], t.heap)]
            if fitting:
                press([(who, key_for(fitting[0]))])
                break
        else:
            time.sleep(0.2)
    agreed(host, guest, "for the picture")
    # Both taken at once, so that both show the same countdown.
    parts, shots = [], []
    for who, session, name in ((host, host_s, "hostitel.png"), (guest, guest_s, "host.png")):
        parts.append(os.path.join(session.workdir, name))
        shots.append(subprocess.Popen(["import", "-silent", "-display", who.x.display, "-window", who.main,
                                       "-strip", "-depth", "8", parts[-1]], env=who.x.env()))
    for shot in shots:
        check(shot.wait(60) == 0, "import could not take a window")
    target = os.path.join(out, "zavod.png")
    r = subprocess.run(["convert", parts[0], "(", parts[1], "-background", "none", "-splice", "24x0", ")",
                        "+append", "-strip", target], capture_output=True, timeout=60)
    check(r.returncode == 0, f"convert failed: {r.stderr.decode(errors='replace')}")
    print(f"wrote {target}")


def main(argv):
    args = list(argv[1:])
    out = None
    if "--out" in args:
        i = args.index("--out")
        out = args[i + 1]
        del args[i:i + 2]
    cases = {"direct": 0.0, "delayed": DELAY, "screenshots": DELAY}
    if len(args) != 2 or args[0] not in cases:
        print(__doc__, file=sys.stderr)
        return 2
    case, program = args
    if not os.environ.get(NETNS):
        try:
            return enter_namespace(argv)
        except Skip as e:
            print(f"SKIPPED: {e}", file=sys.stderr)
            return e2e.SKIP

    def play():
        loopback_up()
        names = [n for _, n in socket.if_nameindex()]
        check(names == ["lo"], f"the namespace has interfaces besides its loopback: {names}")
        with e2e.Session(program) as host_s, e2e.Session(program) as guest_s:
            if case == "screenshots":
                picture(host_s, guest_s, out)
            else:
                case_race(host_s, guest_s, cases[case])
    return e2e.run_case(f"race {case}", play)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
