"""Drives the real programs under Wine on a private X display, as a student would: pointer and
keys through xdotool, pictures of the screen through ImageMagick, and the windows' own
description through the probe (tests/probe), a Windows program that reads them from outside."""

import contextlib
import fcntl
import io
import json
import os
import pathlib
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

import pytest
from PIL import Image

REPO = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("EXERCISES_BUILD_DIR", REPO / "build"))
BIN = BUILD / "bin"
SCREENSHOTS = BUILD / "screenshots"
SCREEN_SIZE = (1280, 1024)
# The parallel test worker this runs in ("gw0", "gw1" ...), or "" where the tests run in one process.
WORKER = os.environ.get("PYTEST_XDIST_WORKER", "")
# The tests' Wine prints its errors (tools/run keeps it quiet), into each program's log.
WINE_MESSAGES = "-all,err+all"
# A program that crashes ends at once, after Wine's line about the fault, rather than waiting
# behind the debugger's dialog for someone to close it.
NO_CRASH_DIALOG = ("HKCU\\Software\\Wine\\WineDbg", "ShowCrashDialog", "REG_DWORD", 0)
# Set by the option --x-focus-on-desktop (conftest.py): before every key press, X's input focus is
# moved to Wine's desktop, where Wine now and then leaves it (see keys_reach_program).
X_FOCUS_ON_DESKTOP = False
# Set by the option --start-after-desktop-ends (conftest.py): every program starts only once Wine's
# desktop has ended, as it does between two programs on a slow machine (see Session.desktop_running).
START_AFTER_DESKTOP_ENDS = False
# How long a test waits for what a program or Wine does before it fails. On the slowest machine the
# tests run on (2 cores, 32-bit code through an emulator, another test run beside them) a step takes
# many times what it takes here; a wait returns as soon as its state is there, so only a failing
# test ever waits this long.
PATIENCE = 90.0


def wait_for(condition, timeout=PATIENCE, interval=0.1, what="condition"):
    """Polls until `condition()` gives something true and returns it; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def processes_with(variable, value):
    """The ids of the processes whose environment holds variable=value."""
    wanted = f"{variable}={value}".encode()
    found = []
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                if wanted in (entry / "environ").read_bytes().split(b"\0"):
                    found.append(int(entry.name))
            except OSError:
                pass
    return found


def process_name(pid):
    try:
        return (pathlib.Path("/proc") / str(pid) / "comm").read_text().strip()
    except OSError:
        return None


def windows_path(path):
    """A Linux path as Wine's drive Z: names it."""
    return "Z:" + str(path).replace("/", "\\")


def find_control(window, predicate):
    """The first control below `window` (depth first) for which `predicate` holds, or None."""
    for child in window["children"]:
        if predicate(child):
            return child
        found = find_control(child, predicate)
        if found:
            return found
    return None


def message_boxes(session):
    """The message boxes open on the screen."""
    return [w for w in session.windows() if w["class"] == "#32770"]


def close_box(app, box):
    """Closes a message box of the program as a student does with Enter, and waits until it is gone."""
    app.keys("Return", into=box)
    wait_for(lambda: all(b["handle"] != box["handle"] for b in message_boxes(app.session)), what="the box closed")


def point_in(point, rect):
    x, y = point
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def keys_reach_program(session, window, pointer):
    """Whether X sends the keys pressed now, with the pointer at `pointer`, to the program of
    `window` (a top-level window as the probe describes it).

    X sends a key to the X window that has the input focus or, where the pointer lies inside that
    one, to the window under the pointer. Under Wine's desktop every top-level window is an X window
    inside the desktop's own. Wine hands a key that an X window of a program receives to the window
    with that program's keyboard focus, wherever Windows has put it, but a key that the desktop's
    own X window receives is lost. A window that closes while it has the focus leaves it to the
    desktop's X window. Wine asks X to give the focus to a window as it maps it, stamped with the
    time of the program's latest message on X's clock; X ignores a request stamped later than its
    own clock says, and Wine's stamp is now and then a millisecond ahead (measured). A box shown
    after the program's only window closed can so be left without the focus, and then only the
    pointer resting on it brings keys to it."""
    windows = session.windows()
    programs = {w["xwindow"] for w in windows if w["pid"] == window["pid"] and w["xwindow"]}
    focus = session.x_focus()
    if focus in programs:
        return True
    under_pointer = next((w for w in windows if point_in(pointer, w["window"])), None)
    return (focus == session.x_parent(window["xwindow"]) and under_pointer is not None
            and under_pointer["pid"] == window["pid"])


def box_text(box):
    return "\n".join(c["text"] for c in box["children"] if c["class"] == "Static" and c["text"])


def client_on_screen(app, shot, rect):
    """The part of a screenshot under `rect`, given relative to the app's client area."""
    x, y = app.screen_point(*rect[:2])
    return shot.crop((x, y, x + rect[2], y + rect[3]))


def is_whole_bmp(data):
    """Whether a file's bytes hold a BMP file of the length its header gives."""
    return data[:2] == b"BM" and int.from_bytes(data[2:6], "little") == len(data)


def read_bmp(data):
    """The picture of a result file's bytes, after checking that they hold a whole BMP file."""
    assert data[:2] == b"BM", data[:16]
    assert is_whole_bmp(data), "the file is not whole"
    image = Image.open(io.BytesIO(data))
    assert image.format == "BMP"
    return image.convert("RGB")


def all_controls(window):
    for child in window["children"]:
        yield child
        yield from all_controls(child)


def run_probe(env, scratch, *arguments):
    """Runs the probe in the Wine environment `env`, its report in the directory `scratch`, and gives
    the report; None where it failed (no such window, say)."""
    report = scratch / "probe.json"
    report.unlink(missing_ok=True)
    result = subprocess.run(["wine", str(BIN / "probe.exe"), windows_path(report), *arguments], env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if result.returncode != 0 or not report.exists():
        return None
    return json.loads(report.read_text(encoding="utf-8"))


def window_titled(windows, title):
    """The window of the probe's dump with that title, or None."""
    return next((w for w in windows if w["text"] == title), None)


def screenshot(env, keep_as=None):
    """A picture of the screen of the display that `env` names; kept in SCREENSHOTS under a name."""
    png = subprocess.run(["import", "-window", "root", "png:-"], env=env, check=True,
                         stdout=subprocess.PIPE, stdin=subprocess.DEVNULL).stdout
    image = Image.open(io.BytesIO(png)).convert("RGB")
    if keep_as:
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        image.save(SCREENSHOTS / f"{keep_as}.png")
    return image


def settled_screenshot(take_screenshot):
    """A picture of the screen once nothing on it changes any more but what blinks: a caret, or
    the thumb of a scroll bar that has the focus, flips between two pictures, so the screen has
    settled once a picture repeats either of the two before it."""
    earlier = [take_screenshot().tobytes()]
    deadline = time.monotonic() + PATIENCE
    while True:
        time.sleep(0.3)
        current = take_screenshot()
        if current.tobytes() in earlier[-2:]:
            return current
        if time.monotonic() > deadline:
            raise AssertionError("the screen does not settle")
        earlier.append(current.tobytes())


class Session:
    """One X display with Wine's desktop on it: the tests' shared one for the whole test run, or
    one with a Wine prefix of its own (`prefix`, a name) for tests of another screen size or of
    registry settings (key, value name, type, data) set before any program starts."""

    def __init__(self, screen_size=SCREEN_SIZE, prefix=None, settings=()):
        self.screen_size = tuple(screen_size)
        prefix_path = self._prefix_path(prefix)
        self.prefix_claim = self._claim(prefix_path)
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="exercises-e2e-"))
        self.xvfb, self.display = self._start_xvfb(*self.screen_size)
        width, height = self.screen_size
        self.env = self._wine_environment(prefix_path, f"{width}x{height}")
        self.env["DISPLAY"] = self.display
        # The programs and stand-ins started in the session, running or ended.
        self.started = []
        self._run(["wineserver", "-k"], check=False)
        # A persistent server keeps Wine's services up between the programs the tests start.
        self._run(["wineserver", "-p"])
        for key, name, kind, data in (NO_CRASH_DIALOG, *settings):
            self.set_registry_value(key, name, (kind, str(data)))
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)

    def _start_xvfb(self, width, height):
        """Starts a virtual display on a number that no other display has: Xvfb picks it itself and
        names it once it takes connections, so that tests side by side never race for one. The
        display never resets: an X server resets when its last client leaves, and that throws away
        the pointer's place (back to the middle of the screen), X's input focus and the keyboard map.
        Wine's desktop, the display's lasting client, ends a few seconds after the prefix's last
        program, and on a slow machine the next one starts later than that."""
        log_path = self.scratch / "xvfb.log"
        read_end, write_end = os.pipe()
        with open(log_path, "wb") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as announced:
            ready, _, _ = select.select([announced], [], [], 60)
            number = announced.readline().strip() if ready else b""
        if not number.isdigit():
            xvfb.kill()
            xvfb.wait(timeout=10)
            raise AssertionError(f"Xvfb named no display (exit code {xvfb.returncode}):\n"
                                 + log_path.read_text(errors="replace")[-2000:])
        return xvfb, f":{number.decode()}"

    @staticmethod
    def _claim(prefix):
        """Holds the Wine prefix for this session alone, as long as it lasts: a session ends the
        prefix's Wine server when it starts and closes, and with it every program of another test
        run (in the same build directory) that uses the prefix."""
        prefix.parent.mkdir(parents=True, exist_ok=True)
        claim = open(f"{prefix}.session", "w")
        try:
            fcntl.flock(claim, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            claim.close()
            raise AssertionError(f"another test run uses the Wine prefix {prefix}") from None
        return claim

    @staticmethod
    def _prefix_path(name):
        """Where the session's Wine prefix lies: the named one, or the tests' shared one."""
        if name:
            return BUILD / f"wineprefix-tests-{name}"
        shared = os.environ.get("EXERCISES_WINEPREFIX", str(BUILD / "wineprefix-tests"))
        # Each parallel test worker runs its programs in a prefix of its own, under a server of its own.
        return pathlib.Path(f"{shared}-{WORKER}" if WORKER else shared)

    @staticmethod
    def _wine_environment(prefix, desktop_size="%dx%d" % SCREEN_SIZE):
        """The environment of tools/wine-env for the Wine prefix `prefix`, which it also makes on
        first use."""
        env = dict(os.environ, WINEDEBUG=WINE_MESSAGES)
        env["EXERCISES_WINEPREFIX"] = str(prefix)
        env["WINE_DESKTOP_SIZE"] = desktop_size
        dump = subprocess.run(["bash", "-c", f"source '{REPO}/tools/wine-env' >&2 && env -0"], env=env,
                              check=True, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL).stdout
        return dict(entry.split("=", 1) for entry in dump.decode().split("\0") if "=" in entry)

    def _run(self, command, check=True, **kwargs):
        return subprocess.run(command, env=self.env, check=check, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)

    def close(self):
        self._run(["wineserver", "-k"], check=False)
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)
        shutil.rmtree(self.scratch, ignore_errors=True)
        self.prefix_claim.close()

    # The probe -----------------------------------------------------------------------------

    def probe(self, *arguments):
        return run_probe(self.env, self.scratch, *arguments)

    def windows(self):
        return self.probe("dump") or []

    def window(self, title):
        return window_titled(self.windows(), title)

    def private_memory(self, title):
        """The bytes of memory that the process of the window titled `title` holds for itself."""
        return self.probe("memory", title)["private"]

    def thumb_position(self, title, control_id, value):
        """Tells the window titled `title` that the thumb of its scroll bar `control_id` was let go
        at `value`, as the system's scroll bar does (also for its "Scroll Here" command)."""
        return self.probe("thumb-position", title, str(control_id), str(value))

    def put_bitmap_on_clipboard(self, width, height, rgb):
        return self.probe("put-bitmap", str(width), str(height), "%06x" % rgb)

    def clipboard(self):
        return self.probe("clipboard")

    def screen(self):
        """The screen as programs see it: its scale in dots per inch, its size and its work area."""
        return self.probe("screen")

    # The Wine prefix's registry --------------------------------------------------------------

    def registry_value(self, key, name):
        """A value as `wine reg query` gives it, (type, data), or None where there is none."""
        answer = self.scratch / "reg-query.txt"
        with open(answer, "wb") as out:
            subprocess.run(["wine", "reg", "query", key, "/v", name], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=out, stderr=subprocess.DEVNULL)
        for line in answer.read_text(errors="replace").splitlines():
            found = re.fullmatch(r"\s+(.+?)\s{4}(REG_\w+)\s{4}(.*?)\s*", line)
            if found and found[1] == name:
                # A number as `wine reg add` takes it back.
                return found[2], str(int(found[3], 16)) if found[2] == "REG_DWORD" else found[3]
        return None

    def set_registry_value(self, key, name, value):
        """Sets a value, given as (type, data), or deletes it where `value` is None."""
        if value is None:
            self._run(["wine", "reg", "delete", key, "/v", name, "/f"], check=False)
        else:
            self._run(["wine", "reg", "add", key, "/v", name, "/t", value[0], "/d", value[1], "/f"])
        assert self.registry_value(key, name) == value, (key, name, value)

    @contextlib.contextmanager
    def registry_changed(self, changes):
        """Sets values, {(key, name): (type, data) or None}, for the programs started meanwhile, and
        puts back what was there before, so that the other tests find the prefix as it was."""
        before = {place: self.registry_value(*place) for place in changes}
        try:
            for place, value in changes.items():
                self.set_registry_value(*place, value)
            yield
        finally:
            for place, value in before.items():
                self.set_registry_value(*place, value)

    # X input and the screen ----------------------------------------------------------------

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, stdin=subprocess.DEVNULL)

    def pointer(self):
        """Where the pointer is on the screen."""
        answer = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=self.env, check=True,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE).stdout.decode()
        place = dict(line.split("=", 1) for line in answer.split())
        return int(place["X"]), int(place["Y"])

    def x_focus(self):
        """The X window that has X's input focus (0 where none has)."""
        answer = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.strip()
        return int(answer) if answer.isdigit() else 0

    def x_parent(self, xwindow):
        """The X window that holds `xwindow`: for a top-level window of a program, Wine's desktop."""
        answer = subprocess.run(["xwininfo", "-children", "-id", str(xwindow)], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
        found = re.search(r"Parent window id: (0x[0-9a-f]+)", answer)
        return int(found[1], 16) if found else 0

    def move_x_focus_to_desktop(self, window):
        """Gives X's input focus to Wine's desktop, the X window that holds `window` (a top-level
        window as the probe describes it), as a window manager does, where Wine now and then leaves
        it (see keys_reach_program); waits until it has it and gives the desktop's X window."""
        desktop = self.x_parent(window["xwindow"])
        self.xdotool("windowfocus", "--sync", desktop)
        return desktop

    def desktop_running(self):
        """Whether Wine's desktop (explorer.exe) of the session's prefix runs. It starts with the first
        program and ends a few seconds after the last one has ended (the probe counts as one)."""
        return any(process_name(pid) == "explorer.exe" for pid in processes_with("WINEPREFIX", self.env["WINEPREFIX"]))

    def wait_until_desktop_ended(self):
        assert not self.programs_running(), "Wine's desktop cannot end while a program runs"
        wait_for(lambda: not self.desktop_running(), interval=0.3, what="Wine's desktop to end")

    def run_program(self, path, arguments=(), log=subprocess.DEVNULL, workdir=None):
        """Starts a Windows program in the session's Wine, its output in `log`; gives its process."""
        process = subprocess.Popen(["wine", str(path), *map(str, arguments)], cwd=workdir, env=self.env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self.started.append(process)
        return process

    def programs_running(self):
        return any(process.poll() is None for process in self.started)

    @property
    def parking_place(self):
        """Where the pointer rests while nothing is being done: the desktop's far corner, outside every window."""
        return self.screen_size[0] - 3, self.screen_size[1] - 3

    def park_pointer(self):
        self.xdotool("mousemove", *self.parking_place)

    def screenshot(self, keep_as=None):
        return screenshot(self.env, keep_as)

    def settled_screenshot(self, title=None):
        """A picture of the screen once it has settled and, where a window's title is given, once that
        window's program has handled what it was sent and has painted its windows (the probe waits for
        that) before: Wine shows what a program painted when it goes idle, and a slow machine can pause a
        program in the middle of painting for longer than the screen's own settling allows."""
        if title:
            assert self.probe("idle", title), f"{title} did not go idle"
        return settled_screenshot(self.screenshot)

    def start(self, program, workdir, title, after_desktop_ends=False):
        """Starts build/bin/PROGRAM.exe in `workdir` and waits until its window is drawn; where told,
        only once Wine's desktop has ended. The option --start-after-desktop-ends does that wherever
        the desktop can end: where no other program of the session runs."""
        forced = START_AFTER_DESKTOP_ENDS and not self.programs_running()
        return App(self, program, workdir, title, after_desktop_ends or forced)


def programs_started(session, directory):
    """Gives a function that starts a program in `directory` (or the `workdir` given), for a fixture
    to yield from; every program started is ended afterwards."""
    started = []

    def start_program(program, title, workdir=None, after_desktop_ends=False):
        app = session.start(program, workdir or directory, title, after_desktop_ends)
        started.append(app)
        return app

    yield start_program
    for app in started:
        app.kill()
    # A message box or window left behind would stand in the next test's way.
    session.park_pointer()


class App:
    """A program started for a test, with its window."""

    def __init__(self, session, program, workdir, title, after_desktop_ends=False):
        self.session = session
        self.program = program
        self.title = title
        self.workdir = pathlib.Path(workdir)
        if session.window(title):
            raise AssertionError(f"a window titled {title} is already open")
        session.park_pointer()
        if after_desktop_ends:
            session.wait_until_desktop_ended()
        # What Wine prints for this start of the program, and for it alone.
        log_fd, log_path = tempfile.mkstemp(prefix=f"{program}-", suffix=".log", dir=session.scratch)
        self.log_path = pathlib.Path(log_path)
        with os.fdopen(log_fd, "wb") as log:
            self.process = session.run_program(BIN / f"{program}.exe", log=log, workdir=self.workdir)
        self.info = self.wait_for(lambda: session.window(title), interval=0.3, what=f"window {title}")
        self.settled_screenshot()

    # What the window holds ---------------------------------------------------------------------

    def refresh(self):
        self.info = self.session.window(self.title)
        if not self.info:
            # The window goes first when a program ends (or crashes): let it end, and say how.
            self.wait_exit()
            self.assert_running()
            raise AssertionError(f"no window titled {self.title}, though {self.program}.exe still runs")
        return self.info

    @property
    def client_origin(self):
        return tuple(self.info["client"][:2])

    def control(self, text=None, cls=None, rect=None):
        """A control of the window by its text, class or place (relative to the client area)."""
        def matches(c):
            return ((text is None or c["text"] == text) and (cls is None or c["class"] == cls)
                    and (rect is None or c["rect"] == list(rect)))
        found = find_control(self.info, matches)
        assert found, f"no control {text!r} {cls!r} {rect!r} in {self.title}"
        return found

    def controls(self):
        return list(all_controls(self.info))

    def focused(self):
        return find_control(self.refresh(), lambda c: c["focus"])

    def settled_screenshot(self):
        """A picture of the screen once the program has painted its window and the screen has settled."""
        return self.session.settled_screenshot(self.title)

    def screen_point(self, x, y):
        """A point given relative to the client area, on the screen."""
        ox, oy = self.client_origin
        return ox + x, oy + y

    # Input ---------------------------------------------------------------------------------

    def click(self, x, y, button=1):
        self.session.xdotool("mousemove", *self.screen_point(x, y), "click", button)

    def move(self, x, y):
        self.session.xdotool("mousemove", *self.screen_point(x, y))

    def drag(self, points, button=1, pause=0.1):
        """Presses `button` at the first point, moves through the others and lets go at the last,
        with a pause after each step so that every move reaches the program on its own."""
        steps = ["mousemove", *self.screen_point(*points[0]), "sleep", pause, "mousedown", button,
                 "sleep", pause]
        for point in points[1:]:
            steps += ["mousemove", *self.screen_point(*point), "sleep", pause]
        steps += ["mouseup", button, "sleep", pause]
        self.session.xdotool(*steps)

    def aim_keys(self, window=None):
        """Makes the keys pressed next reach `window`, a top-level window of the program as the probe
        describes it (the program's own window where None), as they do on Windows, where keys go to
        the window in front: waits until Windows has put the window in front and, where X would not
        send keys to the program (see keys_reach_program), does what a student does whose keys went
        nowhere: rests the pointer on the window, on its title bar; then waits until keys reach it."""
        session = self.session
        handle = (window or self.info)["handle"]

        def in_front():
            shown = next((w for w in session.windows() if w["handle"] == handle), None)
            assert shown, f"the window {handle} closed before the keys were pressed"
            return shown["foreground"] and shown

        target = self.wait_for(in_front, what=f"{(window or self.info)['text']} in front")
        if X_FOCUS_ON_DESKTOP:
            session.move_x_focus_to_desktop(target)
        if not keys_reach_program(session, target, session.pointer()):
            x, y, width, _ = target["window"]
            session.xdotool("mousemove", x + width // 2, (y + target["client"][1]) // 2)
            self.wait_for(lambda: keys_reach_program(session, target, session.pointer()),
                          what=f"keys to reach {target['text']}")

    def keys(self, *names, into=None, pause=0.15):
        """Presses keys, aimed at `into` (see aim_keys)."""
        self.aim_keys(into)
        steps = []
        for name in names:
            steps += ["key", name, "sleep", pause]
        self.session.xdotool(*steps)

    def type(self, text):
        """Types into the program's window (see aim_keys)."""
        self.aim_keys()
        self.session.xdotool("type", "--delay", 60, text)

    # The program's life --------------------------------------------------------------------

    def running(self):
        return self.process.poll() is None

    def assert_running(self):
        """Fails, saying how the program ended, unless it still runs."""
        if not self.running():
            raise AssertionError(self.how_it_ended())

    def how_it_ended(self, lines=20):
        """The program's exit code (or the signal that ended it) and the last lines that Wine printed."""
        code = self.process.returncode
        end = f"exit code {code}" if code >= 0 else f"signal {signal.Signals(-code).name}"
        output = self.log_path.read_text(errors="replace").splitlines()[-lines:]
        return f"{self.program}.exe ended with {end}; Wine's last output:\n" + ("\n".join(output) or "(nothing)")

    def wait_for(self, condition, timeout=PATIENCE, interval=0.1, what="condition"):
        """As wait_for, for something that this program shows or does while it runs: where the
        program ends meanwhile, fails at once, saying how it ended."""
        def unless_ended():
            value = condition()
            if not value:
                self.assert_running()
            return value

        return wait_for(unless_ended, timeout, interval, what)

    def wait_exit(self, timeout=PATIENCE):
        try:
            self.process.wait(timeout=timeout)
            return True
        except subprocess.TimeoutExpired:
            return False

    def close_window(self):
        """As the window's close box does."""
        return self.session.probe("close", self.title)

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait(timeout=10)


class StandIn:
    """A stand-in of ours for another program (tests/stand_in), running in the session's Wine beside
    the programs under test (a file's sharing is enforced only within one Wine session). It is
    ready once it has written its ready marker, and ends as its hidden window, titled TITLE, is
    closed."""

    PROGRAM = TITLE = None

    def __init__(self, session):
        self.session = session
        self.ready = session.scratch / f"{self.PROGRAM}.ready"
        self.ready.unlink(missing_ok=True)

    def _start(self, *arguments):
        """Starts it with `arguments` (which name the ready marker where its usage says) and waits
        until it is ready."""
        self.log = open(self.session.scratch / f"{self.PROGRAM}.out", "ab")
        self.process = self.session.run_program(BIN / f"{self.PROGRAM}.exe", arguments, log=self.log)
        try:
            wait_for(lambda: self.ready.exists() or self.process.poll() is not None, what=f"{self.TITLE} ready")
            assert self.ready.exists(), f"{self.TITLE} ended at once ({self.process.returncode})"
        except AssertionError:
            self.end()
            raise

    def end(self):
        """Ends it as a window is closed, or by force where that fails."""
        if self.process.poll() is None:
            closed = self.session.probe("close", self.TITLE)
            try:
                self.process.wait(timeout=PATIENCE if closed else 0)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        self.log.close()


def stand_ins_started(session, kind):
    """Gives a function that starts a stand-in of `kind` with its arguments, for a fixture to yield
    from; every one started is ended afterwards, whatever became of it."""
    started = []

    def start_stand_in(*arguments):
        stand_in = kind(session, *arguments)
        started.append(stand_in)
        return stand_in

    yield start_stand_in
    for stand_in in started:
        stand_in.end()


class PrintScreenStandIn(StandIn):
    """The stand-in for the system's answer to the print-screen key, running: it logs every key
    event that reaches the system and, on a print-screen key-down, does what its mode says (answer
    W H RRGGBB, cover X Y W H RRGGBB, listen, close TITLE, or close-and-answer TITLE W H RRGGBB)."""

    PROGRAM = "print_screen_stand_in"
    TITLE = "print screen stand-in"

    def __init__(self, session, *mode):
        super().__init__(session)
        self.log_path = session.scratch / "stand-in-keys.log"
        self.log_path.unlink(missing_ok=True)
        self._start(windows_path(self.log_path), windows_path(self.ready), *mode)

    def key_events(self):
        """Every key event seen so far, as (message, virtual key, scan code, flags)."""
        lines = self.log_path.read_text().split()
        return [(lines[i], *map(int, lines[i + 1:i + 4])) for i in range(0, len(lines), 4)]


class FileHolder(StandIn):
    """Another program holding a file open for reading: with `share` "rw" it lets others read and
    write the file but not delete or rename it, as an image viewer does; with "none" it lets them
    do nothing. `hold` is "until-closed", or how many milliseconds it goes on holding once a file
    beside it is made (as a save begins), as a virus scanner holds a file for a moment."""

    PROGRAM = "file_holder"
    TITLE = "file holder"

    def __init__(self, session, path, share, hold):
        super().__init__(session)
        self._start(windows_path(path), share, hold, windows_path(self.ready))


# How another program may hold a result picture while it is saved: an image viewer that shares
# reading and writing but not deleting, for as long as it is open; a virus scanner that shares
# nothing, for a moment from the start of the save.
HELD_WHILE_SAVING = [pytest.param("rw", "until-closed", id="viewer-sharing-read-and-write"),
                     pytest.param("none", 300, id="scanner-sharing-nothing-for-a-moment")]


class ReadOnlyDirectory:
    """Makes a directory refuse writes for a while, to the files in it as well (a save may write a
    file in place). Permissions do not stop root, so as root a read-only bind mount of the
    directory on itself does it; otherwise the modes of the directory and its files do. Skips the
    test where neither works."""

    def __init__(self, directory):
        self.directory = pathlib.Path(directory)
        self.mounted = False
        self.file_modes = {}

    def apply(self):
        if os.geteuid() == 0:
            subprocess.run(["mount", "--bind", self.directory, self.directory], check=True)
            self.mounted = True
            subprocess.run(["mount", "-o", "remount,bind,ro", self.directory], check=True)
        else:
            self.file_modes = {p: p.stat().st_mode for p in self.directory.iterdir() if p.is_file()}
            for path in self.file_modes:
                path.chmod(0o444)
            self.directory.chmod(0o555)
        if self.writable():
            self.undo()
            pytest.skip("cannot make a directory read-only here")

    def undo(self, lazily=False):
        if self.mounted:
            subprocess.run(["umount", *(["-l"] if lazily else []), self.directory], check=not lazily)
            self.mounted = False
        self.directory.chmod(0o755)
        for path, mode in self.file_modes.items():
            path.chmod(mode)
        self.file_modes = {}

    def writable(self):
        try:
            (self.directory / "can-write").write_bytes(b"")
        except OSError:
            return False
        (self.directory / "can-write").unlink()
        return True
