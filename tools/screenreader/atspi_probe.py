#!/usr/bin/python3
"""What run-orca.sh asks of the program through the accessibility bus, as a screen reader's
client library sees it. Run it in the desktop's environment (DISPLAY, DBUS_SESSION_BUS_ADDRESS).

  atspi_probe.py wait-app NAME [--timeout S]   waits until NAME is on the bus with its window
  atspi_probe.py walls NAME                     prints "row column" (from 0) of each wall cell
                                                of the board, for genkeyplan
  atspi_probe.py listen --app NAME              prints each focus event and each notification
                                                shown, READY once the program sends them"""
import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

BOARD_NAME = "게임판"
BOARD_SIZE = 20


def find_app(name):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == name:
            return app
    return None


def find_named(node, name, depth=0):
    if node.get_name() == name:
        return node
    if depth > 6:
        return None
    for index in range(min(node.get_child_count(), 64)):
        child = node.get_child_at_index(index)
        found = child and find_named(child, name, depth + 1)
        if found:
            return found
    return None


def wait_app(args):
    deadline = time.monotonic() + args.timeout
    while time.monotonic() < deadline:
        app = find_app(args.name)
        if app is not None and app.get_child_count() > 0:
            return 0
        time.sleep(0.05)
    print("%s is not on the accessibility bus" % args.name, file=sys.stderr)
    return 1


def walls(args):
    app = find_app(args.name)
    board = app and find_named(app, BOARD_NAME)
    if not board:
        print("no board in %s" % args.name, file=sys.stderr)
        return 1
    for index in range(board.get_child_count()):
        if board.get_child_at_index(index).get_name().endswith(", 벽"):
            print(index // BOARD_SIZE, index % BOARD_SIZE)
    return 0


def listen(args):
    def on_event(event):
        if not event.detail1:
            return
        try:
            if event.source.get_application().get_name() != args.app:
                return
            role = event.source.get_role_name()
            if event.type.endswith("showing") and role != "notification":
                return
            print("%s role=%s name=%r" % (event.type, role, event.source.get_name()), flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:focused", "object:state-changed:showing"):
        listener.register(kind)
    app = find_app(args.app)
    if app is None:
        print("no application %s" % args.app, file=sys.stderr)
        return 1
    # Qt learns of a new listener from the registry, then asks which events are wanted; a call
    # to the program queued behind that returns once Qt knows.
    app.clear_cache()
    app.get_child_count()
    print("READY", flush=True)
    GLib.MainLoop().run()
    return 0


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("wait-app")
    command.add_argument("name")
    command.add_argument("--timeout", type=float, default=15)
    command.set_defaults(run=wait_app)
    command = commands.add_parser("walls")
    command.add_argument("name")
    command.set_defaults(run=walls)
    command = commands.add_parser("listen")
    command.add_argument("--app", required=True)
    command.set_defaults(run=listen)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
