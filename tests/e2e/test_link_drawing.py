"""Freehand drawing on the canvas: red dots of the pen width exactly where the pointer went while
the left button, pressed on the canvas, was held; the pointer's place in the read-outs."""

from link_layout import (QUENLO, canvas_becomes, canvas_on_screen, coordinate_text, differences, draw, on_canvas,
                         readouts, readouts_become, same_picture, with_dots)

BUILD = QUENLO  # both builds share the drawing; Quenlo stands for both here
PAUSE = 0.1     # between the steps of a gesture, as a hand pauses


def start_drawing_window(start, session):
    app = start(BUILD.program, BUILD.title)
    return app, canvas_on_screen(app, session.screenshot())


def xy_text(x, y):
    return coordinate_text("X", x), coordinate_text("Y", y)


def test_left_drag_leaves_dots_where_the_pointer_went_and_they_survive_repaints(start, session):
    app, at_start = start_drawing_window(start, session)
    # Slow at first (the dots overlap into a trail), then fast (separate dots with gaps between),
    # then the corner pixels, where only the dot's inner part lies on the canvas.
    path = [(100, 100), (103, 101), (106, 103), (109, 106), (112, 110), (140, 150), (190, 160),
            (260, 240), (261, 300), (400, 305), (620, 436), (0, 0)]
    # The press sets no dot: the moves after it do, one each.
    expected = draw(app, at_start, path)
    assert readouts(app) == (*xy_text(*path[-1]), "8")
    session.screenshot(keep_as="link_drawing")

    # The window paints itself again from what it keeps: the dots stay.
    assert session.probe("redraw", app.title)
    canvas_becomes(app, expected, "the dots after the window painted itself again")

    assert session.probe("minimize", app.title)
    app.wait_for(lambda: not same_picture(canvas_on_screen(app, session.screenshot()), expected),
                 what="window minimised")
    assert session.probe("restore", app.title)
    canvas_becomes(app, expected, "the dots after minimising and restoring the window")


def test_readouts_wait_for_the_pointer_also_where_wines_desktop_ended_before_the_start(start, session):
    """Wine's desktop ends a few seconds after the last program of the prefix, and the next program
    starts a new one: on a slow machine, that happens between any two programs. The pointer stays
    where it was left meanwhile, away from the window, so the read-outs show their start texts."""
    app = start(BUILD.program, BUILD.title, after_desktop_ends=True)
    assert readouts(app) == ("Label18", "Label19", "8")
    assert session.pointer() == session.parking_place


# Each case: the gesture, done with the pointer at canvas points; the last point is where the
# read-outs end.
NO_DOT_GESTURES = [
    ("pointer moves with no button held", "moves", 0, [(50, 60), (80, 90), (120, 95)]),
    ("right-button drag", "drag", 3, [(150, 150), (160, 155), (175, 170), (220, 200)]),
    ("middle-button drag", "drag", 2, [(300, 150), (305, 160), (330, 170)]),
    ("left click with no move between press and release", "drag", 1, [(350, 250)]),
    # Pressed on the frame left of the canvas, the button then held over the canvas.
    ("left drag begun off the canvas", "drag", 1, [(-20, 300), (5, 300), (40, 302), (90, 310), (150, 330)]),
]


def test_gestures_that_set_no_dot(start, session):
    app, at_start = start_drawing_window(start, session)
    for name, kind, button, path in NO_DOT_GESTURES:
        points = [on_canvas(*p) for p in path]
        if kind == "moves":
            for point in points:
                app.move(*point)
        else:
            app.drag(points, button=button, pause=PAUSE)
        # The read-outs follow the pointer; by then every move before has been handled.
        app.wait_for(lambda: readouts(app)[:2] == xy_text(*path[-1]), what=f"read-outs after {name}")
        shown = canvas_on_screen(app, session.screenshot())
        assert differences(shown, at_start) == [], name


def press(app, point, button=1):
    app.session.xdotool("mousemove", *app.screen_point(*point), "sleep", PAUSE, "mousedown", button, "sleep", PAUSE)


def release(app, button=1):
    app.session.xdotool("mouseup", button, "sleep", PAUSE)


# Canvas points; with the left button pressed on the canvas, the canvas follows the pointer
# wherever it goes: left of the canvas (negative X), above it (negative Y), past its right edge,
# out of the window. Released outside, the drawing stops.
READOUT_STEPS = [
    ("move", (0, 0)),
    ("move", (23, 40)),
    ("press", (10, 200)),
    ("move", (-1, 200)),      # the right part of the dot shows at the left edge
    ("move", (-30, 210)),     # no mark: the whole dot lies outside
    ("move", (300, -2)),      # the lower part of the dot shows at the top edge
    ("move", (622, 100)),     # the left part shows at the right edge
    ("move", (623, 439)),     # past the bottom-right corner: one pixel of the dot shows
    ("move", (760, 120)),     # out of the window
    ("release", None),
    ("move", (200, 300)),
    ("move", (210, 305)),
]


def test_readouts_follow_the_pointer_and_the_drawing_the_press(start, session):
    app, at_start = start_drawing_window(start, session)
    dots = []
    held = False
    last = None
    for step, point in READOUT_STEPS:
        if step == "press":
            press(app, on_canvas(*point))
            held = True
        elif step == "release":
            release(app)
            held = False
            continue
        else:
            app.move(*on_canvas(*point))
            if held:
                dots.append((*point, 8))
        last = point
        # Each move is handled before the next is made: the system merges moves not yet taken.
        readouts_become(app, (*xy_text(*point), "8"), (step, point))
    assert last == READOUT_STEPS[-1][1]
    canvas_becomes(app, with_dots(at_start, dots), "dots of the held moves only")
    session.screenshot(keep_as="link_drawing_edges")
