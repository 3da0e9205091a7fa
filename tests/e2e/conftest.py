import pytest

from harness import PrintScreenStandIn, Session, programs_started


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
    started = []

    def start_stand_in(*mode):
        stand_in = PrintScreenStandIn(session, *mode)
        started.append(stand_in)
        return stand_in

    yield start_stand_in
    for stand_in in started:
        stand_in.end()
