import pytest

import harness
from harness import FileHolder, PrintScreenStandIn, Session, programs_started, stand_ins_started


def pytest_addoption(parser):
    parser.addoption("--x-focus-on-desktop", action="store_true",
                     help="move X's input focus to Wine's desktop before every key press, where Wine now and "
                          "then leaves it: the keys must reach the program all the same")
    parser.addoption("--start-after-desktop-ends", action="store_true",
                     help="start every program only once Wine's desktop has ended, as on a slow machine, where "
                          "it ends between two programs: the programs must start as on a fast one")


def pytest_configure(config):
    harness.X_FOCUS_ON_DESKTOP = config.getoption("--x-focus-on-desktop")
    harness.START_AFTER_DESKTOP_ENDS = config.getoption("--start-after-desktop-ends")


@pytest.fixture(scope="session")
def session():
    running = Session()
    yield running
    running.close()


@pytest.fixture
def start(session, tmp_path):
    """Starts a program in a fresh working directory; every program started is ended after the test."""
    yield from programs_started(session, tmp_path)


@pytest.fixture
def print_screen_stand_in(session):
    """Starts the stand-in for the system's answer to the print-screen key in a mode; ended after
    the test, whatever became of it, so that no hook outlives its test."""
    yield from stand_ins_started(session, PrintScreenStandIn)


@pytest.fixture
def file_holder(session):
    """Starts a program that holds a file open (path, sharing, hold); ended after the test."""
    yield from stand_ins_started(session, FileHolder)
