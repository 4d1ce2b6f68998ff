#!/usr/bin/env python3
"""Prints, as JSON, what one program's windows tell the accessibility bus
(AT-SPI), as a screen reader would read them:

    atspi_tree.py PID

One object per window: its title and every accessible in it, each with its
role, name, description (a tool tip), text (a text box's whole text) and the
key bindings of its actions. Needs Python's GObject bindings with AT-SPI
(Debian: python3-gi, gir1.2-atspi-2.0) and DBUS_SESSION_BUS_ADDRESS naming
the session bus the program uses.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# A window's tree is read to this many accessibles at most.
MOST = 5000


def attribute(read, default=""):
    try:
        value = read()
    except Exception:   # an accessible gone meanwhile, or lacking the interface
        return default
    return default if value is None else value


def text_of(a):
    t = attribute(a.get_text_iface, None)
    if t is None:
        return ""
    return attribute(lambda: t.get_text(0, t.get_character_count()))


def keys_of(a):
    act = attribute(a.get_action_iface, None)
    if act is None:
        return []
    return [k for k in (attribute(lambda i=i: act.get_key_binding(i))
                        for i in range(attribute(act.get_n_actions, 0))) if k]


def walk(window):
    nodes, todo = [], [window]
    while todo and len(nodes) < MOST:
        a = todo.pop()
        nodes.append({
            "role": attribute(a.get_role_name),
            "name": attribute(a.get_name),
            "description": attribute(a.get_description),
            "text": text_of(a),
            "keys": keys_of(a),
        })
        n = attribute(a.get_child_count, 0)
        todo.extend(c for c in (attribute(lambda i=i: a.get_child_at_index(i), None)
                                for i in reversed(range(n))) if c is not None)
    return nodes


def main(argv):
    pid = int(argv[1])
    desktop = Atspi.get_desktop(0)
    windows = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or attribute(app.get_process_id, -1) != pid:
            continue
        for j in range(attribute(app.get_child_count, 0)):
            w = attribute(lambda j=j: app.get_child_at_index(j), None)
            if w is not None:
                windows.append({"title": attribute(w.get_name), "nodes": walk(w)})
    json.dump(windows, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
