"""tools/run on a machine without a desktop: it starts a virtual display for the program, and when
the program ends, whether by its own exit button or by Ctrl-C, it stops that display and leaves no
Wine process of its prefix behind."""

import os
import pathlib
import re
import signal
import subprocess

import pytest

from harness import BUILD, REPO, Session, run_probe, wait_for, window_titled
from link_layout import QUENLO, centre

# A prefix of its own: the tests' prefix has a Wine server that stays up for the whole test run.
RUN_PREFIX = BUILD / "wineprefix-run-tests"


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


def alive(pid):
    try:
        return (pathlib.Path("/proc") / str(pid) / "stat").read_text().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


class RunCommand:
    """tools/run started as from a terminal with no DISPLAY, its output in a file."""

    def __init__(self, workdir):
        self.wine_env = Session._wine_environment(RUN_PREFIX)     # also makes the prefix, once
        env = dict(os.environ, EXERCISES_WINEPREFIX=str(RUN_PREFIX))
        env.pop("DISPLAY", None)
        self.workdir = workdir
        self.output = workdir / "run-output.txt"
        with open(self.output, "wb") as out:
            self.process = subprocess.Popen([REPO / "tools" / "run", QUENLO.program], cwd=workdir, env=env,
                                            stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        self.display = wait_for(self._announced_display, timeout=300, what="the display to be announced")
        self.wine_env["DISPLAY"] = self.display
        lock = pathlib.Path(f"/tmp/.X{self.display[1:]}-lock")
        self.xvfb = int(wait_for(lambda: lock.exists() and lock.read_text().strip(), what="the display's lock"))

    def _announced_display(self):
        found = re.search(r"started a virtual one on (:\d+)\.", self.output.read_text(errors="replace"))
        return found and found.group(1)

    def window(self, title):
        return window_titled(run_probe(self.wine_env, self.workdir, "dump") or [], title)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.wine_env, check=True,
                       stdin=subprocess.DEVNULL)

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
def run_command(tmp_path):
    started = RunCommand(tmp_path)
    yield started
    started.stop()


def click_exit(run):
    window = run.window(QUENLO.title)
    x, y = centre("Command1")
    run.click(window["client"][0] + x, window["client"][1] + y)


@pytest.mark.parametrize("end, status", [(click_exit, 0), (RunCommand.interrupt, 130)],
                         ids=["exit button", "Ctrl-C"])
def test_run_stops_its_display_with_the_program(run_command, end, status):
    run = run_command
    wait_for(lambda: run.window(QUENLO.title), timeout=120, interval=0.5, what="the exercise window")
    assert alive(run.xvfb)
    end(run)
    assert run.ended(), "tools/run is still running after the program ended"
    assert run.process.returncode == status
    assert not alive(run.xvfb), "the display that tools/run started is still running"
    assert not pathlib.Path(f"/tmp/.X11-unix/X{run.display[1:]}").exists()
    assert processes_with("WINEPREFIX", RUN_PREFIX) == []
