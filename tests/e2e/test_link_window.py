"""The connection-drawing window as it opens, in both builds: title, frame, every control at its
place with its text, stacking, keyboard focus and the picture on the canvas.

One program per build serves every test here: the tests only look, except the keyboard test,
which ends where the window started (focus back on the scroll bar, nothing pressed)."""

import pytest

from harness import client_on_screen, message_boxes
from link_layout import (BUILDS, CANVAS, CANVAS_INNER, FRAME, LAYOUT, ORANGE, TASK_TEXT, canvas_at_start,
                         canvas_on_screen, client_rect, control, control_id, differences, face_colour, pixels)


@pytest.fixture(scope="module", params=BUILDS, ids=str)
def opened(request, session, tmp_path_factory):
    """A build's window just after start, with a picture of the screen taken then."""
    build = request.param
    app = session.start(build.program, tmp_path_factory.mktemp(build.program), build.title)
    shot = session.screenshot(keep_as=f"link_window_{build.program}")
    yield build, app, shot
    app.kill()
    session.park_pointer()


def test_title_client_area_and_frame_caption(opened):
    build, app, shot = opened
    assert app.info["text"] == build.title
    # The client area opens 225 twips from the left and 945 from the top of the screen.
    assert app.info["client"] == [15, 63, 767, 613]
    assert control(app, "Frame7")["text"] == build.frame_caption

    # The caption is drawn in red: between its first and last red pixel (where the frame's line
    # leaves a gap for it) every pixel is either the face colour or red over it; none is grey.
    strip = client_on_screen(app, shot, [pixels(FRAME.left), pixels(FRAME.top), 150, 14])
    face = face_colour(app, shot)

    def reddish(p):
        return p[0] > p[1] + 30 and p[1] == p[2]

    columns = [i for i in range(strip.width) if any(reddish(strip.getpixel((i, j))) for j in range(strip.height))]
    assert columns, "no red caption on the frame"
    caption = [strip.getpixel((i, j)) for i in range(columns[0], columns[-1] + 1) for j in range(strip.height)]
    assert all(p == face or (p[0] > p[1] and p[1] == p[2]) for p in caption), sorted(set(caption))[:10]
    assert columns[-1] - columns[0] > 20


def test_every_control_at_its_place_with_its_text(opened):
    build, app, _ = opened
    described = app.controls()
    assert len(described) == len(LAYOUT), [c["class"] for c in described]
    for row in LAYOUT:
        found = control(app, row.name)
        expected_text = build.frame_caption if row.text is None else row.text
        assert (found["class"], found["rect"], found["text"]) == (row.cls, client_rect(row.name), expected_text), \
            row.name
        assert found["visible"] and found["enabled"], row.name
    # Frame7 holds all but Command1.
    assert [c["id"] for c in app.info["children"]] == [control_id("Command1"), control_id("Frame7")]
    assert control(app, "Picture11")["inner"] == CANVAS_INNER
    assert TASK_TEXT.startswith("    ") and len(TASK_TEXT) == 4 + 63


def test_start_values_and_focus(opened):
    _, app, _ = opened
    assert control(app, "HScroll1")["scroll"] == [1, 18, 8]
    assert [control(app, name)["text"] for name in ("Label18", "Label19", "Label20")] == ["Label18", "Label19", "8"]
    assert app.focused()["id"] == control_id("HScroll1")


def test_labels_lie_beneath_the_other_controls(opened):
    _, app, shot = opened
    frame_children = control(app, "Frame7")["children"]
    stack = {c["id"]: c["stack"] for c in frame_children}
    in_frame = [row for row in LAYOUT if row.in_frame]
    others = [stack[control_id(row.name)] for row in in_frame if not row.is_label]
    labels = [stack[control_id(row.name)] for row in in_frame if row.is_label]
    assert others == sorted(others), "the controls do not stack in the layout's order"
    assert max(others) < min(labels)

    # "重画" covers the right-hand end of the pen-width read-out: there the screen shows the
    # button's own edge and face, as on "退出", an identical button with no label under it.
    rx, _, rw, _ = client_rect("Label20")
    bx, by, bw, bh = client_rect("Command6")
    overlap = rx + rw - bx
    assert overlap == 9
    covered = client_on_screen(app, shot, [bx, by, overlap, bh])
    ex, ey, _, _ = client_rect("Command1")
    bare_button = client_on_screen(app, shot, [ex, ey, overlap, bh])
    assert covered.tobytes() == bare_button.tobytes()
    assert len(set(covered.getdata())) > 2, "no button edge where the button covers the read-out"


def test_save_button_is_orange(opened):
    _, app, shot = opened
    face = client_on_screen(app, shot, client_rect("Command7")).getdata()
    assert sum(1 for p in face if p == ORANGE) > len(face) // 2


def test_task_text_shows_both_lines_whole(opened):
    """The task text wraps onto a second line; the label is just high enough for two lines of
    the control font, so the second must show as many rows of ink as the first."""
    _, app, shot = opened
    x, y, w, h = client_rect("Label22")
    label = client_on_screen(app, shot, [x, y, w, h])
    face = face_colour(app, shot)
    ink = [sum(1 for i in range(w) if sum(face) - sum(label.getpixel((i, j))) > 150) for j in range(h)]
    # The lines meet at the emptiest row in the middle third of the label.
    split = min(range(h // 3, 2 * h // 3 + 1), key=lambda j: ink[j])
    first = [n for n in ink[:split] if n >= 3]
    second = [n for n in ink[split:] if n >= 3]
    assert first and second, ink
    assert len(second) >= len(first), f"second line cut: rows of ink {ink}"


def test_canvas_shows_its_picture(opened):
    build, app, shot = opened
    assert control(app, "Picture11")["rect"] == CANVAS
    expected = canvas_at_start(build, face_colour(app, shot))
    assert differences(canvas_on_screen(app, shot), expected) == []


def test_tab_order_and_keys_that_press_nothing(opened):
    """Tab goes scroll bar → 重画 → 保存 → canvas → 退出 → scroll bar. Enter and Escape on the
    scroll bar and on the canvas press no button: nothing is saved, nothing ends."""
    build, app, _ = opened

    def focus_moves_to(name):
        """Tab, and the focus leaves where it was: by then the keys before have been handled."""
        def focus_elsewhere():
            focused = app.focused()
            return focused and focused["id"] != was and focused["id"]

        was = app.focused()["id"]
        app.keys("Tab")
        now = app.wait_for(focus_elsewhere, what="focus moved")
        assert list(app.workdir.iterdir()) == [], "a key pressed a button"
        app.assert_running()
        assert message_boxes(app.session) == []
        assert now == control_id(name), f"Tab brought the focus to control {now}, not {name}"

    assert app.focused()["id"] == control_id("HScroll1")
    app.keys("Return", "Escape")
    focus_moves_to("Command6")
    focus_moves_to("Command7")
    focus_moves_to("Picture11")
    app.keys("Return", "Escape")
    focus_moves_to("Command1")
    focus_moves_to("HScroll1")
    app.refresh()
    assert control(app, "HScroll1")["scroll"] == [1, 18, 8]
