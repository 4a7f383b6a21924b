#!/usr/bin/python3
"""The built program on an X server of its own with the real AT-SPI bus, read by the client
library screen readers use (libatspi through pyatspi): the board is a table of cells, not a frame;
the keyboard's cell reaches the client as focus moving from cell to cell with the cell's words;
a refused and a placed drop are shown as notifications in the status line; after a drop the focus
lands on the list, whose name says whose turn it is; Alt+? opens the About box and F12 the debug
window, whose grid is read too.

usage: x11_atspi_test.py PROGRAM
Exits 0 when every check passes, 1 when one fails, 77 (skipped) when a tool is missing."""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Every wait is bounded; each is for a condition, polled.
WAIT_SECONDS = 15
POLL_SECONDS = 0.02
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


for tool in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool"):
    if shutil.which(tool) is None:
        skip("%s is missing (tools/setup-deps installs it)" % tool)
if not os.access(LAUNCHER, os.X_OK):
    skip("at-spi2-core is missing (tools/setup-deps installs it)")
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


def descendants(pid):
    """The processes started by pid, and theirs, found through /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found = []
    pending = [pid]
    while pending:
        for child in children.get(pending.pop(), []):
            found.append(child)
            pending.append(child)
    return found


class Desktop:
    """Xvfb, a session bus, the accessibility bus and its registry, and the program, each
    stopped by its process id at the end."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="morvane-atspi-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = runtime
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            self.env[name] = os.path.join(self.folder, name.lower())

    def start(self, program):
        read_end, write_end = os.pipe()
        # Never reset: a reset when the last client goes turns away one that connects meanwhile.
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + self.read_line(read_end, "Xvfb's display number")
        os.close(read_end)

        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(bus.stdout.fileno(),
                                                              "the session bus's address")
        self.spawn([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL)
        address = wait_until(self.accessibility_bus, "the accessibility bus")
        # The launcher leaves the registry to D-Bus activation; this returns once it runs.
        self.run(["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                  "/org/freedesktop/DBus", "org.freedesktop.DBus.StartServiceByName",
                  "string:org.a11y.atspi.Registry", "uint32:0"])
        # This process's own client finds the buses through these.
        os.environ.update(self.env)

        program_env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.program = self.spawn([program], env=program_env)
        self.window = self.run(["xdotool", "search", "--sync", "--name", "^Play Morvane$"]).split()[0]
        self.focus_window()
        return wait_until(self.application, "the program on the accessibility bus")

    def focus_window(self):
        # There is no window manager here to give a window the keyboard when it opens, or back
        # when a dialog over it closes.
        self.run(["xdotool", "windowfocus", "--sync", self.window])

    def spawn(self, command, env=None, **options):
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def run(self, command):
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True,
                              timeout=WAIT_SECONDS).stdout

    def read_line(self, fd, what):
        line = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not line.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise Failure("waited in vain for " + what)
            if select.select([fd], [], [], POLL_SECONDS)[0]:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise Failure("no " + what)
                line += chunk
        return line.decode().strip()

    def accessibility_bus(self):
        answer = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                 "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                env=self.env, capture_output=True, text=True, timeout=WAIT_SECONDS)
        return answer.returncode == 0 and answer.stdout.strip()

    def application(self):
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app and app.get_process_id() == self.program.pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                continue
        return None

    def stop(self):
        pids = []
        for process in reversed(self.processes):
            pids += reversed(descendants(process.pid))
            pids.append(process.pid)
        for pid in pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for pid in pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.folder, ignore_errors=True)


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


def check(desktop, app):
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
        desktop.run(["xdotool", "key", "--delay", "40", key])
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
    desktop.run(["xdotool", "key", "Return"])
    desktop.focus_window()
    expect(mark, "(back)", ("focus", "list", "^파랑 " + turn))
    press("F12", ("focus", "table", "^판 낱말 격자$"))
    press("Down", ("focus", "table cell", r"^2행 1열, X$"))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    desktop = Desktop()
    try:
        check(desktop, desktop.start(sys.argv[1]))
    except (Failure, subprocess.SubprocessError, GLib.Error) as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        desktop.stop()
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
