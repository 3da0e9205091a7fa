"""The frame that Wine's desktop draws round a program's window: its caption buttons show their
symbols (a bar to minimise, a cross to close) drawn from the system's symbol font, not letters."""

import pytest

from link_layout import QUENLO


def is_face(pixel):
    """The light grey of a button's face."""
    return min(pixel) >= 200 and max(pixel) - min(pixel) <= 24


def is_ink(pixel):
    return sum(pixel) < 300


def caption_buttons(shot, window, client):
    """The boxes (left, top, right, bottom) of the caption buttons, left to right: runs of columns at
    the right end of the caption that are mostly button face."""
    left, top, width, _ = window
    bottom = client[1]
    right = left + width
    columns = []
    for x in range(right - 100, right):
        rows = [y for y in range(top, bottom) if is_face(shot.getpixel((x, y)))]
        columns.append((x, rows))
    buttons, run = [], []
    for x, rows in columns + [(right, [])]:
        if len(rows) >= 6:
            run.append((x, rows))
        elif run:
            if len(run) >= 10:
                xs = [c[0] for c in run]
                ys = [y for c in run for y in c[1]]
                buttons.append((xs[0], min(ys), xs[-1] + 1, max(ys) + 1))
            run = []
    return buttons


def ink_in(shot, box):
    """The dark pixels inside a button, its edges left out, relative to its top-left corner."""
    x0, y0, x1, y1 = box
    return {(x - x0, y - y0) for y in range(y0 + 2, y1 - 2) for x in range(x0 + 2, x1 - 2)
            if is_ink(shot.getpixel((x, y)))}


def looks_like_a_cross(ink):
    if len(ink) < 8:
        return False
    xs, ys = [p[0] for p in ink], [p[1] for p in ink]
    x0, y0, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    if w < 4 or abs(w - h) > 1:
        return False
    on_a_diagonal = all(abs((x - x0) - (y - y0)) <= 1.5 or abs((x - x0) + (y - y0) - w) <= 1.5 for x, y in ink)
    corners = [(x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)]
    ends_inked = all(any(abs(x - cx) <= 1 and abs(y - cy) <= 1 for x, y in ink) for cx, cy in corners)
    return on_a_diagonal and ends_inked


def looks_like_a_bar_at_the_bottom(ink, button_height):
    if not ink:
        return False
    rows = {y for _, y in ink}
    xs = sorted(x for x, _ in ink)
    return len(rows) <= 2 and xs[-1] - xs[0] >= 3 and min(rows) >= button_height / 2 - 2


@pytest.fixture(scope="module")
def frame(session, tmp_path_factory):
    app = session.start(QUENLO.program, tmp_path_factory.mktemp("frame"), QUENLO.title)
    try:
        shot = app.settled_screenshot()
        shot.save(session.scratch / "frame.png")
        yield shot, caption_buttons(shot, app.info["window"], app.info["client"])
    finally:
        app.kill()


def test_caption_has_minimise_maximise_and_close_buttons(frame):
    _, buttons = frame
    assert len(buttons) == 3, buttons


def test_close_button_shows_a_cross(frame):
    shot, buttons = frame
    ink = ink_in(shot, buttons[-1])
    assert looks_like_a_cross(ink), sorted(ink)


def test_minimise_button_shows_a_bar_at_its_foot(frame):
    shot, buttons = frame
    box = buttons[0]
    ink = ink_in(shot, box)
    assert looks_like_a_bar_at_the_bottom(ink, box[3] - box[1] - 4), sorted(ink)
