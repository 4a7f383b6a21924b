#!/usr/bin/python3
"""The built program on a desktop of its own with the real AT-SPI bus, read by the client library
screen readers use (libatspi through pyatspi): the board is a table of cells, not a frame; the
keyboard's cell reaches the client as focus moving from cell to cell with the cell's words; a
refused and a placed drop are shown as notifications in the status line; after a drop the focus
lands on the list, whose name says whose turn it is; Alt+? opens the About box and F12 the debug
window, whose grid is read too.

usage: morvane_xrun --accessibility 1280x1024 x11_atspi_test.py PROGRAM
The desktop (an X server, a session bus, the accessibility bus and its registry) is morvane_xrun's;
there is no window manager, so the test gives the window the keyboard itself.
Exits 0 when every check passes, 1 when one fails, 77 (skipped) when a tool is missing."""
import re
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
# Every wait is bounded; each is for a condition, polled.
WAIT_SECONDS = 15
POLL_SECONDS = 0.02


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


if shutil.which("xdotool") is None:
    skip("xdotool is missing (tools/setup-deps installs it)")
try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError):
    skip("python3-pyatspi is missing (tools/setup-deps installs it)")


class Failure(Exception):
    pass


def wait_until(condition, what):
    """Polls the condition, running the client's event loop in between, until it holds."""
    deadline = time.monotonic() + WAIT_SECONDS
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(POLL_SECONDS)
    raise Failure("waited %d s in vain for %s" % (WAIT_SECONDS, what))


class Program:
    """The program on the desktop this test runs on, stopped at the end."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = self.run(["xdotool", "search", "--sync", "--name", "^Play Morvane$"]).split()[0]
        self.focus_window()

    def focus_window(self):
        # There is no window manager here to give a window the keyboard when it opens, or back
        # when a dialog over it closes.
        self.run(["xdotool", "windowfocus", "--sync", self.window])

    def run(self, command):
        return subprocess.run(command, check=True, capture_output=True, text=True,
                              timeout=WAIT_SECONDS).stdout

    def application(self):
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app and app.get_process_id() == self.process.pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                continue
        return None

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Listener:
    """Keeps the focus events and the notifications shown, with the words read as they came."""

    def __init__(self, app):
        self.events = []
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing"):
            self.listener.register(kind)
        # Qt learns of a new listener from the registry and then asks which events are wanted;
        # a call to the program, queued behind that, returns once Qt knows.
        app.clear_cache()
        app.get_child_count()

    def on_event(self, event):
        if not event.detail1:
            return
        try:
            role = role_name(event.source)
            name = event.source.get_name()
        except GLib.Error:
            return
        kind = "focus" if event.type.endswith("focused") else "shown"
        if kind == "shown" and role != "notification":
            return
        self.events.append((kind, role, name))

    def mark(self):
        return len(self.events)

    def wait(self, mark, kind, role, pattern):
        """The first event after the mark of that kind and role whose words match."""
        def found():
            for event in self.events[mark:]:
                if event[0] == kind and event[1] == role and re.search(pattern, event[2]):
                    return event
            return None
        try:
            return wait_until(found, "%s of a %s matching %r" % (kind, role, pattern))
        except Failure as failure:
            seen = "\n  ".join("%s %s %r" % event for event in self.events[mark:])
            raise Failure("%s; after the key came:\n  %s" % (failure, seen or "nothing"))


def role_name(node):
    """The name of the node's role. libatspi 2.46 renamed the push button's role "button" (Debian
    13 reads so, Debian 12 "push button"): the older name stands for both."""
    if node.get_role() == Atspi.Role.PUSH_BUTTON:
        return "push button"
    return node.get_role_name()


def find(node, test, depth=0):
    if test(node):
        return node
    if depth > 6:
        return None
    for index in range(min(node.get_child_count(), 64)):
        child = node.get_child_at_index(index)
        found = child and find(child, test, depth + 1)
        if found:
            return found
    return None


def check(program, app):
    board = find(app, lambda node: node.get_name() == "게임판")
    if board is None:
        raise Failure("no object named 게임판")
    if role_name(board) != "table":
        raise Failure("the board's role is %r, not table" % role_name(board))
    if board.get_child_count() != 400:
        raise Failure("the board has %d cells" % board.get_child_count())
    first = board.get_child_at_index(0)
    if (role_name(first), first.get_name()) != ("table cell", "1행 1열, 빈 칸"):
        raise Failure("cell 1,1 reads %r %r" % (role_name(first), first.get_name()))
    print("board: table of 400 cells, first %r" % first.get_name())

    heard = Listener(app)

    def press(key, *expected):
        mark = heard.mark()
        program.run(["xdotool", "key", "--delay", "40", key])
        expect(mark, key, *expected)

    def expect(mark, key, *expected):
        for kind, role, pattern in expected:
            event = heard.wait(mark, kind, role, pattern)
            print("%-14s %s %s %r" % (key, event[0], event[1], event[2]))

    turn = r"차례, 남은 칸 (\d+): 가진 조각, 고른 조각 없음$"
    press("space", ("focus", "list", "^빨강 " + turn))
    press("Home", ("focus", "list item", "^1 / 21, 1칸 점: 1줄 1열, 가운데 1줄 1열$"))
    press("Tab", ("shown", "notification", "^조각 가운데 자리$"),
          ("focus", "table cell", "^1행 1열, 빨강 시작 칸, 놓을 수 있음$"))
    press("Right", ("focus", "table cell", "^1행 2열, 놓을 수 없음: 시작 칸을 덮어야 합니다$"))
    press("Return", ("shown", "notification", "^놓을 수 없습니다: 시작 칸을 덮어야 합니다$"))
    press("n", ("focus", "table cell", "^1행 1열, 빨강 시작 칸, 놓을 수 있음$"))
    press("Return", ("shown", "notification", "^빨강, 1칸 점을 1행 1열에 놓았습니다. 남은 칸 88.$"),
          ("focus", "list", "^파랑 " + turn))
    press("s", ("shown", "notification", "^빨강 88칸, 파랑 89칸, 초록 89칸, 노랑 89칸. 파랑 차례$"))
    press("r", ("shown", "notification", "^고른 조각이 없습니다$"))
    press("alt+question", ("focus", "push button", "^확인$"))
    # The list may take the focus back as soon as the box goes, or only once the window is given
    # the keyboard again: the mark comes before either.
    mark = heard.mark()
    program.run(["xdotool", "key", "Return"])
    program.focus_window()
    expect(mark, "(back)", ("focus", "list", "^파랑 " + turn))
    press("F12", ("focus", "table", "^판 낱말 격자$"))
    press("Down", ("focus", "table cell", r"^2행 1열, X$"))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = None
    try:
        program = Program(sys.argv[1])
        check(program, wait_until(program.application, "the program on the accessibility bus"))
    except (Failure, subprocess.SubprocessError, GLib.Error) as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        if program:
            program.stop()
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
