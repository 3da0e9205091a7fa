"""Saving the drawing: "保存" writes the canvas, background picture and dots, as a Windows bitmap
under the build's result name in the working directory; "重画" wipes the dots. A save succeeds
while another program holds the result picture open."""

import pytest

from harness import HELD_WHILE_SAVING, message_boxes, read_bmp
from link_layout import (BUILDS, CANVAS_SIZE, QUENLO, VARSK, canvas_at_start, canvas_becomes, canvas_on_screen, centre,
                         coordinate_text, differences, draw, face_colour, result_becomes, readouts, save)

PAUSE = 0.1  # between the steps of the drag of the window, as a hand pauses


def assert_same_picture(actual, expected, what):
    assert actual.size == CANVAS_SIZE, what
    assert differences(actual, expected) == [], what


@pytest.mark.parametrize("build", BUILDS, ids=str)
def test_saves_follow_the_drawing(start, session, build):
    app = start(build.program, build.title)
    shot = session.screenshot()
    # Quenlo: the top-left 621 x 437 of its picture; Varsk: all of it, over 8 rows of the face colour.
    bare = canvas_at_start(build, face_colour(app, shot))
    assert_same_picture(canvas_on_screen(app, shot), bare, "canvas at start")
    result = app.workdir / build.result_name

    first = save(app, build)
    assert first[:2] == b"BM"
    assert_same_picture(read_bmp(first), bare, "a save before drawing")
    assert [p.name for p in app.workdir.iterdir()] == [build.result_name]

    # A drag through the middle, and along the bottom rows (in Varsk the strip below its picture).
    drawn = draw(app, bare, [(300, 200), (310, 205), (330, 215), (360, 240), (20, 420), (40, 430), (60, 436),
                             (90, 433)])
    second = save(app, build)
    assert_same_picture(read_bmp(second), drawn, "a save after drawing")

    # Saved again with nothing changed: the same file, with the same bytes, and nothing else.
    assert save(app, build) == second
    assert [p.name for p in app.workdir.iterdir()] == [build.result_name]

    # "重画" brings back the bare picture and changes nothing else; the next save replaces the file.
    held = readouts(app)
    assert held == (coordinate_text("X", 90), coordinate_text("Y", 433), "8")
    app.click(*centre("Command6"))
    canvas_becomes(app, bare, "the bare picture after 重画")
    assert readouts(app) == held
    assert_same_picture(read_bmp(result.read_bytes()), drawn, "the file before the next save")
    assert_same_picture(read_bmp(save(app, build)), bare, "a save after 重画")
    assert [p.name for p in app.workdir.iterdir()] == [build.result_name]
    session.screenshot(keep_as=f"link_saved_{build.program}")


def test_both_builds_save_side_by_side_in_one_directory(start, session, tmp_path):
    saved = {}
    for build in (QUENLO, VARSK):
        app = start(build.program, build.title, workdir=tmp_path)
        bare = canvas_at_start(build, face_colour(app, session.screenshot()))
        saved[build.result_name] = save(app, build)
        assert_same_picture(read_bmp(saved[build.result_name]), bare, build.program)
        app.click(*centre("Command1"))
        assert app.wait_exit()
    assert sorted(p.name for p in tmp_path.iterdir()) == sorted(saved)
    for name, data in saved.items():
        assert (tmp_path / name).read_bytes() == data, name


def test_save_with_the_window_partly_off_the_screen(start, session):
    build = QUENLO
    app = start(build.program, build.title)
    bare = canvas_at_start(build, face_colour(app, session.screenshot()))
    drawn = draw(app, bare, [(10, 10), (15, 30), (60, 100), (200, 300), (250, 400)])

    # Drag the window by its title bar until the left 300 pixels of the canvas are off the screen.
    left, top = app.info["window"][:2]
    grab = (left + 400, top + 8)
    session.xdotool("mousemove", *grab, "sleep", PAUSE, "mousedown", 1, "sleep", PAUSE,
                    "mousemove", grab[0] - 200, grab[1], "sleep", PAUSE,
                    "mousemove", grab[0] - 400, grab[1], "sleep", PAUSE, "mouseup", 1, "sleep", PAUSE)
    app.wait_for(lambda: app.refresh()["client"][0] < -300, what="window moved off the screen")
    session.screenshot(keep_as="link_saved_off_screen")

    assert_same_picture(read_bmp(save(app, build)), drawn, "a save with the window partly off the screen")


@pytest.mark.parametrize("share, hold", HELD_WHILE_SAVING)
def test_save_while_another_program_holds_the_picture(start, session, file_holder, share, hold):
    build = QUENLO  # both builds share the saving; Quenlo stands for both here
    app = start(build.program, build.title)
    bare = canvas_at_start(build, face_colour(app, session.screenshot()))
    first = draw(app, bare, [(100, 100), (140, 120), (200, 150)])
    assert_same_picture(read_bmp(save(app, build)), first, "the first save")

    file_holder(app.workdir / build.result_name, share, hold)
    second = draw(app, first, [(300, 300), (330, 310), (380, 330)])
    app.click(*centre("Command7"))

    # The file holds the second drawing, no error box showed, and nothing else is left beside it.
    result_becomes(app, build, second, "the second drawing saved")
    app.wait_for(lambda: [p.name for p in app.workdir.iterdir()] == [build.result_name],
                 what="only the result picture in the directory")
    assert message_boxes(session) == []
    app.assert_running()
