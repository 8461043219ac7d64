#!/usr/bin/python3
"""Reads the texts of the program's windows (the main window and any dialog
or message box it shows) through the accessibility bus (AT-SPI) of the
session that DBUS_SESSION_BUS_ADDRESS names, as a screen reader meets them.

  read-window.py PID    one line for each accessible object, depth first:
                        ROLE <TAB> NAME <TAB> X <TAB> Y <TAB> WIDTH <TAB>
                        HEIGHT <TAB> TEXT <TAB> DESCRIPTION, where X and Y
                        are the object's place on the screen, TEXT is what it
                        holds as text (a text panel's, a label's) and
                        DESCRIPTION what a screen reader says of it beside its
                        name (a board square's), newlines written as \\n

Exit status 0 on success, 3 while the program is not on the bus yet, 1 on
any other error.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def flat(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", " ")


def dump(node, out):
    role = Atspi.role_get_name(node.get_role()).replace(" ", "_")
    x = y = w = h = 0
    try:
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        x, y, w, h = box.x, box.y, box.width, box.height
    except Exception:  # not a component
        pass
    text = ""
    try:
        text = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    except Exception:  # no text
        pass
    out.append("\t".join([role, flat(node.get_name()), str(x), str(y), str(w), str(h), flat(text),
                          flat(node.get_description())]))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            dump(child, out)


def main(args):
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 1
    try:
        app = application(int(args[0]))
        if app is None:
            print("read-window: no application of process %s on the bus" % args[0], file=sys.stderr)
            return 3
        out = []
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            if window is not None:
                dump(window, out)
        print("\n".join(out))
    except Exception as e:  # the bus's errors come as GLib errors
        print("read-window: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
