import pytest

from harness import Session, programs_started


@pytest.fixture(scope="session")
def session():
    running = Session()
    yield running
    running.close()


@pytest.fixture
def start(session, tmp_path):
    """Starts a program in a fresh working directory; every program started is ended after the test."""
    yield from programs_started(session, tmp_path)
