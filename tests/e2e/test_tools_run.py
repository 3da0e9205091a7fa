"""tools/run on a machine without a desktop: it builds only the program, says what it is doing,
starts a virtual display for the program and, once the window is drawn there, says where the window
is and how to drive it; when the program ends, whether by its own exit button or by Ctrl-C, it stops
that display and leaves no Wine process of its prefix behind."""

import os
import pathlib
import re
import shutil
import signal
import subprocess
from dataclasses import dataclass

import pytest
from PIL import ImageChops

from harness import (BUILD, PATIENCE, REPO, Session, process_name, processes_with, read_bmp, run_probe, screenshot,
                     settled_screenshot, wait_for, window_titled)
from link_layout import CANVAS_INNER, QUENLO, RED, VARSK, centre, save

# A prefix of its own: the tests' prefix has a Wine server that stays up for the whole test run.
RUN_PREFIX = BUILD / "wineprefix-run-tests"
MAIL_TITLE = "写邮件"


def child_named(pid, name):
    """The id of the process's child that runs the program `name`."""
    children = (pathlib.Path("/proc") / str(pid) / "task" / str(pid) / "children").read_text().split()
    found = [int(c) for c in children if process_name(c) == name]
    assert len(found) == 1, f"{len(found)} children of {pid} run {name}"
    return found[0]


def display_socket(display):
    """The socket file of an X display such as ":2"."""
    return pathlib.Path(f"/tmp/.X11-unix/X{display[1:]}")


def file_identity(path):
    """What tells one file from another made later under the same name, or None where there is none."""
    try:
        found = path.stat()
    except FileNotFoundError:
        return None
    return found.st_dev, found.st_ino, found.st_ctime_ns


def alive(pid):
    try:
        return (pathlib.Path("/proc") / str(pid) / "stat").read_text().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


@dataclass(frozen=True)
class Hint:
    """What tools/run says once the window is drawn: its title, display and place, and the commands
    that drive it."""
    title: str
    display: str
    window: list    # x, y, width, height on the screen, title bar and frame included
    client: tuple   # the top-left corner of the client area on the screen
    drag: str       # the command line of the drag

    PATTERN = re.compile(r"run: (?P<title>\S+) is open on the virtual display (?P<display>:\d+) at (?P<x>\d+),(?P<y>\d+), "
                         r"(?P<w>\d+)×(?P<h>\d+) with its title bar;\n"
                         r"run: its client area starts at (?P<cx>\d+),(?P<cy>\d+)\..*\n"
                         r"(?:.*\n)*?  drag: +(?P<drag>.*)\n")

    @classmethod
    def found_in(cls, output):
        m = cls.PATTERN.search(output)
        return m and cls(m["title"], m["display"], [int(m[k]) for k in "xywh"], (int(m["cx"]), int(m["cy"])),
                         m["drag"])


class RunCommand:
    """tools/run of a checkout started as from a terminal with no DISPLAY, its output in a file; a
    screenshot taken as soon as it has said how to drive the window."""

    def __init__(self, workdir, program, checkout=REPO):
        self.wine_env = Session._wine_environment(RUN_PREFIX)     # also makes the prefix, once
        env = dict(os.environ, EXERCISES_WINEPREFIX=str(RUN_PREFIX))
        env.pop("DISPLAY", None)
        self.workdir = workdir
        self.output_path = workdir.parent / f"{workdir.name}-run-output.txt"
        # As from a terminal, Ctrl-C ends it also where the tests themselves were started with it
        # ignored (from a background job, say): a shell cannot take up a signal ignored at its start.
        command = ["env", "--default-signal=INT", checkout / "tools" / "run", program]
        with open(self.output_path, "wb") as out:
            self.process = subprocess.Popen(command, cwd=workdir, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        try:
            wait_for(lambda: Hint.found_in(self.output()) or self.process.poll() is not None, timeout=300,
                     what="tools/run to say how to drive the window")
            self.hint = Hint.found_in(self.output())
            assert self.hint, f"tools/run ended ({self.process.returncode}) without a hint:\n{self.output()}"
            self.wine_env["DISPLAY"] = self.hint.display
            self.shot_at_hint = self.screenshot()
            self.xvfb = child_named(self.process.pid, "Xvfb")
            # The display's socket while this run's display holds its number; once that display has
            # ended, any other display started on the machine may take the number and make its own.
            self.display_socket = file_identity(display_socket(self.hint.display))
            assert self.display_socket, f"no socket for {self.hint.display}"
        except BaseException:
            self.stop()
            raise

    def output(self):
        return self.output_path.read_text(errors="replace")

    def screenshot(self):
        return screenshot(self.wine_env)

    def window(self, title):
        return window_titled(run_probe(self.wine_env, self.workdir.parent, "dump") or [], title)

    def click(self, x, y):
        """A click at a point of the client area, placed by what tools/run said."""
        x, y = self.hint.client[0] + x, self.hint.client[1] + y
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.wine_env, check=True,
                       stdin=subprocess.DEVNULL)

    def wait_for(self, condition, timeout=PATIENCE, interval=0.1, what="condition"):
        """As wait_for, for something the program does while tools/run runs it: fails at once, with
        what tools/run said, where it has ended meanwhile."""
        def unless_ended():
            value = condition()
            assert value or self.process.poll() is None, \
                f"tools/run ended ({self.process.returncode}) waiting for {what}:\n{self.output()}"
            return value

        return wait_for(unless_ended, timeout, interval, what)

    def interrupt(self):
        """Ctrl-C in the terminal: SIGINT to the command's process group."""
        os.killpg(self.process.pid, signal.SIGINT)

    def ended(self):
        try:
            self.process.wait(timeout=120)
            return True
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=120)


@pytest.fixture
def start_run(tmp_path):
    """Starts tools/run of a program (in a working directory, of a checkout); stopped after the test."""
    started = []

    def start(program, workdir=None, checkout=REPO):
        if workdir is None:
            workdir = tmp_path / "work"
            workdir.mkdir()
        started.append(RunCommand(workdir, program, checkout))
        return started[-1]

    yield start
    for run in started:
        run.stop()


def click_exit(run):
    run.click(*centre("Command1"))


@pytest.mark.parametrize("end, status", [(click_exit, 0), (RunCommand.interrupt, 130)],
                         ids=["exit button", "Ctrl-C"])
def test_run_stops_its_display_with_the_program(start_run, end, status):
    run = start_run(QUENLO.program)
    assert run.window(QUENLO.title)
    assert alive(run.xvfb)
    end(run)
    assert run.ended(), "tools/run is still running after the program ended"
    assert run.process.returncode == status
    assert not alive(run.xvfb), "the display that tools/run started is still running"
    assert file_identity(display_socket(run.hint.display)) != run.display_socket, "its display left its socket"
    assert processes_with("WINEPREFIX", RUN_PREFIX) == []


@pytest.mark.parametrize("program, title", [(QUENLO.program, QUENLO.title), (VARSK.program, VARSK.title),
                                            ("mail", MAIL_TITLE)], ids=["Quenlo", "Varsk", "mail"])
def test_run_says_where_the_window_is_once_it_is_drawn(start_run, program, title):
    run = start_run(program)
    window = wait_for(lambda: run.window(title), what=f"window {title}")
    assert run.hint.title == title
    assert run.hint.window == window["window"]
    assert run.hint.client == tuple(window["client"][:2])
    # The window as it was when tools/run spoke is the window drawn whole: its title bar, and every
    # control, which Wine shows black for a moment after the window itself.
    x, y, width, height = window["window"]
    box = (x, y, x + width, y + height)
    at_hint = run.shot_at_hint.crop(box)
    drawn = settled_screenshot(run.screenshot).crop(box)
    differing = sum(1 for pixel in ImageChops.difference(at_hint, drawn).getdata() if pixel != (0, 0, 0))
    # A blinking caret or scroll-bar thumb may differ, nothing more.
    assert differing < width * height // 100, f"{differing} pixels of the window were not drawn yet"


def copy_of_checkout(destination):
    """The checkout's files as a fresh clone would have them, with the changes not yet committed: no
    build directory, nothing that git ignores."""
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=REPO,
                            check=True, stdout=subprocess.PIPE).stdout.decode().split("\0")
    for name in filter(None, listed):
        source = REPO / name
        if source.is_file():
            (destination / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, destination / name)
    return destination


def git(checkout, *arguments):
    return subprocess.run(["git", "-c", "core.quotepath=off", *arguments], cwd=checkout, check=False,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def test_first_run_builds_only_the_program_and_leaves_its_picture_ignored(start_run, tmp_path):
    checkout = copy_of_checkout(tmp_path / "checkout")
    assert git(checkout, "init", "-q").returncode == 0
    assert git(checkout, "add", "-A").returncode == 0
    run = start_run(QUENLO.program, workdir=checkout, checkout=checkout)

    said = [line for line in run.output().splitlines() if line.startswith("run: ")]
    assert said[:4] == ["run: building Quenlo…", "run: no desktop here: starting a virtual display…",
                        f"run: starting Quenlo on {run.hint.display}…", "run: waiting for its window…"]
    assert said[4].startswith(f"run: {QUENLO.title} is open")
    built = sorted(str(path.relative_to(checkout / "build")) for path in (checkout / "build").rglob("*.exe")
                   if "CMakeFiles" not in path.parts)
    assert built == ["bin/Quenlo.exe"]

    # The drag that tools/run shows draws where the pointer passes, 100 pixels to the right, and
    # the save keeps what it drew. How many of its moves draw a dot depends on the machine's speed:
    # the system merges the moves that a program has not taken yet, and the last one always counts.
    subprocess.run(["bash", "-c", run.hint.drag], env=dict(os.environ, DISPLAY=run.hint.display), check=True,
                   stdin=subprocess.DEVNULL)
    start_x, start_y = (int(n) for n in re.search(r"mousemove (\d+) (\d+) mousedown", run.hint.drag).groups())
    canvas_x = start_x - run.hint.client[0] - CANVAS_INNER[0]
    canvas_y = start_y - run.hint.client[1] - CANVAS_INNER[1]
    canvas = [run.hint.client[0] + CANVAS_INNER[0], run.hint.client[1] + CANVAS_INNER[1]]
    canvas += [canvas[0] + CANVAS_INNER[2], canvas[1] + CANVAS_INNER[3]]

    def canvas_with_the_end_dot():
        shot = run.screenshot()
        return shot.getpixel((start_x + 100, start_y)) == RED and shot.crop(canvas)

    shown = run.wait_for(canvas_with_the_end_dot, what="the dot at the end of the drag")
    picture = read_bmp(save(run, QUENLO))
    assert picture.tobytes() == shown.tobytes(), "the save differs from the drawing on the screen"
    red = [x for x in range(picture.width) if picture.getpixel((x, canvas_y)) == RED]
    # A dot 8 pixels across reaches 4 pixels left of the pointer and 3 right of it.
    assert red and canvas_x + 1 - 4 <= red[0] and red[-1] == canvas_x + 100 + 3, red

    # Saved at the checkout's top, the result picture is no untracked file.
    assert (checkout / QUENLO.result_name).exists()
    assert git(checkout, "check-ignore", "-q", QUENLO.result_name).returncode == 0
    untracked = [line for line in git(checkout, "status", "--porcelain", "--untracked-files=all").stdout.splitlines()
                 if line.startswith("??")]
    assert untracked == []

    click_exit(run)
    assert run.ended()
    assert run.process.returncode == 0


def test_run_shows_why_the_build_failed(tmp_path):
    checkout = copy_of_checkout(tmp_path / "checkout")
    source = checkout / "link" / "form1.cpp"
    source.write_text(source.read_text(encoding="utf-8") + "\nthis_is_no_declaration;\n", encoding="utf-8")
    env = dict(os.environ, EXERCISES_WINEPREFIX=str(RUN_PREFIX))
    env.pop("DISPLAY", None)
    result = subprocess.run([checkout / "tools" / "run", QUENLO.program], cwd=tmp_path, env=env, timeout=600,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    assert result.returncode != 0
    assert re.search(r"form1\.cpp:\d+:\d+: error: .*this_is_no_declaration", result.stdout), result.stdout
    assert result.stdout.rstrip().endswith("run: the build of Quenlo failed")
    assert "virtual display" not in result.stdout
