import pytest

from harness import Session


@pytest.fixture(scope="session")
def session():
    running = Session()
    yield running
    running.close()


@pytest.fixture
def start(session, tmp_path):
    """Starts a program in a fresh working directory; every program started is ended after the test."""
    started = []

    def start_program(program, title, workdir=None):
        app = session.start(program, workdir or tmp_path, title)
        started.append(app)
        return app

    yield start_program
    for app in started:
        app.kill()
    # A message box or window left behind would stand in the next test's way.
    session.park_pointer()
