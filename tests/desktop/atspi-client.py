#!/usr/bin/python3
"""Reads and works the program's window as a screen reader does, through the
accessibility bus (AT-SPI) of the session that DBUS_SESSION_BUS_ADDRESS names.

  atspi-client.py board PID          the board: "shape ROWS COLUMNS", then one
                                     line of cell names a row, then "cell COL
                                     ROW DESCRIPTION" for each cell, from 1
  atspi-client.py press PID CAPTION  the button's accessible action "Press"
  atspi-client.py button PID CAPTION "sensitive" or "insensitive"
  atspi-client.py list PID           the list box's lines, one a line
  atspi-client.py focus PID          the board's focused cell: "COL ROW NAME"
  atspi-client.py window PID         every accessible object of the
                                     program's windows (the main window and
                                     any dialog or message box), depth
                                     first, a line each: ROLE <TAB> NAME
                                     <TAB> X <TAB> Y <TAB> WIDTH <TAB> HEIGHT
                                     <TAB> TEXT <TAB> DESCRIPTION, where X
                                     and Y are its place on the screen, TEXT
                                     what it holds as text (a text panel's,
                                     a label's) and DESCRIPTION what a screen
                                     reader says of it beside its name (a
                                     board square's), newlines written as \\n
  atspi-client.py search-latency PID presses Search, then asks the program
                                     over and over for the board's place and
                                     Search's state until the search has
                                     ended: "requests N slowest MS" (the
                                     longest wait for one answer) and
                                     "records R" (how many list states seen)

Exit status 0 on success, 3 while the program's window (or what was asked
for) is not on the bus yet, 1 on any other error.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name is the only way this library version names an action.
warnings.filterwarnings("ignore", category=DeprecationWarning)


class NotThere(Exception):
    pass


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    raise NotThere("no application of process %d on the bus" % pid)


def find(node, role, name=None):
    """The first accessible under node, depth first, with that role (and name)."""
    if node.get_role() == role and (name is None or node.get_name() == name):
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def need(node, role, name=None):
    found = find(node, role, name)
    if found is None:
        raise NotThere("no %s %s" % (Atspi.role_get_name(role), name or ""))
    return found


def board(app):
    table = need(app, Atspi.Role.TABLE, "Board")
    rows = Atspi.Table.get_n_rows(table)
    columns = Atspi.Table.get_n_columns(table)
    print("shape %d %d" % (rows, columns))
    for row in range(rows):
        names = [Atspi.Table.get_accessible_at(table, row, col).get_name() for col in range(columns)]
        print(" ".join(names))
    for row in range(rows):
        for col in range(columns):
            cell = Atspi.Table.get_accessible_at(table, row, col)
            print("cell %d %d %s" % (col + 1, row + 1, cell.get_description()))


def press(app, caption):
    button = need(app, Atspi.Role.PUSH_BUTTON, caption)
    for i in range(Atspi.Action.get_n_actions(button)):
        if Atspi.Action.get_action_name(button, i) == "Press":
            if not Atspi.Action.do_action(button, i):
                raise RuntimeError("the action Press of %s failed" % caption)
            return
    raise RuntimeError("%s has no action Press" % caption)


def button_state(app, caption):
    button = need(app, Atspi.Role.PUSH_BUTTON, caption)
    sensitive = button.get_state_set().contains(Atspi.StateType.SENSITIVE)
    print("sensitive" if sensitive else "insensitive")


def list_lines(app):
    box = need(app, Atspi.Role.LIST, "Result")
    for i in range(box.get_child_count()):
        print(box.get_child_at_index(i).get_name())


def focus(app):
    table = need(app, Atspi.Role.TABLE, "Board")
    for row in range(Atspi.Table.get_n_rows(table)):
        for col in range(Atspi.Table.get_n_columns(table)):
            cell = Atspi.Table.get_accessible_at(table, row, col)
            if cell.get_state_set().contains(Atspi.StateType.FOCUSED):
                print("%d %d %s" % (col + 1, row + 1, cell.get_name()))
                return
    raise NotThere("no focused cell")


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


def windows(app):
    out = []
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None:
            dump(window, out)
    print("\n".join(out))


def search_latency(app):
    table = need(app, Atspi.Role.TABLE, "Board")
    search = need(app, Atspi.Role.PUSH_BUTTON, "Search")
    result = need(app, Atspi.Role.LIST, "Result")
    press(app, "Search")
    requests, slowest, started, lengths = 0, 0.0, False, set()
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        begin = time.monotonic()
        # The board's place on the screen is never cached: a question to the
        # program itself each time.
        Atspi.Component.get_extents(table, Atspi.CoordType.SCREEN)
        sensitive = search.get_state_set().contains(Atspi.StateType.SENSITIVE)
        lines = result.get_child_count()
        slowest = max(slowest, time.monotonic() - begin)
        requests += 1
        lengths.add(lines)
        if not sensitive:
            started = True
        elif started:
            break
    else:
        raise RuntimeError("the search did not end within 120 s")
    if not started:
        raise RuntimeError("Search never became insensitive")
    print("requests %d slowest %d" % (requests, round(slowest * 1000)))
    print("records %d" % len(lengths - {0}))


def main(args):
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 1
    command, pid = args[0], int(args[1])
    try:
        app = application(pid)
        if command == "board":
            board(app)
        elif command == "press" and len(args) == 3:
            press(app, args[2])
        elif command == "button" and len(args) == 3:
            button_state(app, args[2])
        elif command == "list":
            list_lines(app)
        elif command == "focus":
            focus(app)
        elif command == "window":
            windows(app)
        elif command == "search-latency":
            search_latency(app)
        else:
            print(__doc__, file=sys.stderr)
            return 1
    except NotThere as e:
        print("atspi-client: %s" % e, file=sys.stderr)
        return 3
    except Exception as e:  # the bus's errors come as GLib errors
        print("atspi-client: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
