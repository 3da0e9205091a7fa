"""The pen width: set with the scroll bar from 1 to 18 (8 at start), shown in its read-out, and
taken by every dot set after the change, while dots set before keep theirs."""

from harness import read_bmp
from link_layout import (LEFT_ARROW, QUENLO, RIGHT_ARROW, SCROLL, SCROLL_ARROW, TRACK_LEFT_END, TRACK_RIGHT_END,
                         canvas_at_start, canvas_becomes, centre, control, control_id, coordinate_text, differences,
                         draw, face_colour, on_canvas, readouts, save, scroll_value)

BUILD = QUENLO  # both builds share the pen width; Quenlo stands for both here


def keys(*names):
    return ("keys", names)


def click(point):
    return ("click", point)


# Each step, and the pen width after it. The scroll bar has the focus from start, so the arrow
# keys move it; the arrows step by 1, a click in the track beside the thumb by 3; no step goes
# past 1 or 18.
PEN_WIDTH_STEPS = [
    ("right arrow key at start", keys("Right"), 9),
    ("track right of the thumb", click(TRACK_RIGHT_END), 12),
    ("track left of the thumb", click(TRACK_LEFT_END), 9),
    ("right arrow", click(RIGHT_ARROW), 10),
    ("left arrow", click(LEFT_ARROW), 9),
    ("right arrow key up to 17", keys(*["Right"] * 8), 17),
    ("track right of the thumb at 17", click(TRACK_RIGHT_END), 18),
    ("right arrow key at 18", keys("Right"), 18),
    ("right arrow at 18", click(RIGHT_ARROW), 18),
    ("left arrow key down to 2", keys(*["Left"] * 16), 2),
    ("track left of the thumb at 2", click(TRACK_LEFT_END), 1),
    ("left arrow key at 1", keys("Left"), 1),
    ("left arrow at 1", click(LEFT_ARROW), 1),
]


def do(app, action):
    kind, what = action
    if kind == "keys":
        app.keys(*what)
    else:
        app.click(*what)


def handled(app, mark):
    """Moves the pointer over the canvas to a place of its own and waits until the read-out shows
    it: then every key and click before has been handled. Gives the pen width the scroll bar and
    its read-out show then."""
    point = (10 + mark, 10)
    app.move(*on_canvas(*point))
    app.wait_for(lambda: readouts(app)[0] == coordinate_text("X", point[0]), what="pointer move handled")
    return scroll_value(app, refresh=False), readouts(app, refresh=False)[2]


def test_pen_width_follows_the_scroll_bar(start):
    app = start(BUILD.program, BUILD.title)
    assert handled(app, 0) == (8, "8")
    for mark, (name, action, width) in enumerate(PEN_WIDTH_STEPS, start=1):
        do(app, action)
        assert handled(app, mark) == (width, str(width)), name
        assert control(app, "HScroll1")["scroll"][:2] == [1, 18]


def thumb_centre(value):
    """Where the thumb of the scroll bar (as wide as an arrow) stands at `value`, in client pixels."""
    track = SCROLL[2] - 2 * SCROLL_ARROW - SCROLL_ARROW
    left = SCROLL[0] + SCROLL_ARROW + round((value - 1) * track / (18 - 1))
    return left + SCROLL_ARROW // 2, SCROLL[1] + SCROLL[3] // 2


def test_dragged_thumb_applies_its_value_once_let_go(start):
    """While the thumb is dragged neither the scroll bar's value nor the read-out follows it; when
    it is let go both take the value where it stands, once."""
    app = start(BUILD.program, BUILD.title)
    x, y = thumb_centre(8)
    app.session.xdotool("mousemove", *app.screen_point(x, y), "sleep", 0.2, "mousedown", 1, "sleep", 0.2,
                        "mousemove", *app.screen_point(x + 30, y), "sleep", 0.2,
                        "mousemove", *app.screen_point(x + 60, y), "sleep", 0.5)
    try:
        assert (scroll_value(app), readouts(app, refresh=False)[2]) == (8, "8"), "the value moved with the thumb"
    finally:
        app.session.xdotool("mouseup", 1)
    dropped = app.wait_for(lambda: readouts(app)[2] != "8" and int(readouts(app, refresh=False)[2]),
                           what="the value of the dropped thumb")
    assert dropped > 8
    assert scroll_value(app, refresh=False) == dropped
    assert handled(app, 1) == (dropped, str(dropped))


def test_thumb_takes_the_place_where_the_scroll_bar_says_it_was_let_go(start, session):
    """The scroll bar names the thumb's place in its message. With its "Scroll Here" command the
    thumb is never dragged, so no other record of the place exists; the value, the read-out and
    the next dot take it all the same."""
    app = start(BUILD.program, BUILD.title)
    bare = canvas_at_start(BUILD, face_colour(app, session.screenshot()))
    assert session.thumb_position(BUILD.title, control_id("HScroll1"), 15)
    assert handled(app, 1) == (15, "15")
    draw_dots(app, bare, [(200, 200)], 15)  # waits until a dot of width 15 shows there


def set_width(app, width, current):
    """Moves the scroll bar from `current` to `width` by clicks on its arrows."""
    steps = width - current
    for _ in range(abs(steps)):
        app.click(*(RIGHT_ARROW if steps > 0 else LEFT_ARROW))
    app.wait_for(lambda: readouts(app)[2] == str(width), what=f"pen width {width}")
    assert scroll_value(app, refresh=False) == width


def draw_dots(app, canvas, points, width):
    """One dot at each point: pressed beside the first, then moved from dot to dot; gives the canvas
    with the dots."""
    x, y = points[0]
    return draw(app, canvas, [(x - 30, y), *points], width)


def test_dots_keep_the_width_they_were_drawn_with(start, session):
    app = start(BUILD.program, BUILD.title)
    bare = canvas_at_start(BUILD, face_colour(app, session.screenshot()))
    drawn = bare
    current = 8
    # Width, then the dots drawn with it; 8 first, as the canvas starts. Each dot shows with the
    # width it was drawn with while the dots after it are drawn.
    for width, points in [(8, [(60, 60), (64, 62)]), (9, [(120, 60), (125, 64)]), (18, [(200, 80), (230, 95)]),
                          (1, [(300, 60), (301, 60), (302, 61), (310, 70)]), (4, [(400, 60)]), (5, [(450, 60)])]:
        set_width(app, width, current)
        current = width
        drawn = draw_dots(app, drawn, points, width)
    session.screenshot(keep_as="link_pen_width")
    assert differences(read_bmp(save(app, BUILD)), drawn) == []

    # "重画" keeps the pen width: the next dots take the last one chosen.
    app.click(*centre("Command6"))
    canvas_becomes(app, bare, "the bare picture after 重画")
    assert (scroll_value(app), readouts(app)[2]) == (5, "5")
    draw_dots(app, bare, [(500, 300)], 5)  # waits until a dot of width 5 shows there
