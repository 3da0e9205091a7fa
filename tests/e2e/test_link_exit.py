"""Ending the drawing exercise: "退出", or closing the window, ends the program at once, without a
question and without saving the drawing."""

import pytest

from harness import message_boxes
from link_layout import QUENLO, canvas_on_screen, centre, draw

BUILD = QUENLO  # both builds end alike; Quenlo stands for both here


def press_exit(app):
    app.click(*centre("Command1"))


def close_window(app):
    assert app.close_window()


@pytest.mark.parametrize("end", [press_exit, close_window], ids=["exit-button", "close-box"])
def test_ending_writes_nothing(start, session, end):
    app = start(BUILD.program, BUILD.title)
    draw(app, canvas_on_screen(app, session.screenshot()), [(100, 100), (120, 110), (150, 130)])  # never saved

    end(app)
    assert app.wait_exit(), "the program did not end"
    assert session.window(BUILD.title) is None
    assert message_boxes(session) == []
    assert list(app.workdir.iterdir()) == []
