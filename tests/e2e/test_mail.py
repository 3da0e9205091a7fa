"""The mail exercise, driven as a student would: the window as it opens (title, frame, task text,
every control at its place, stacking and keyboard order), then the send spot: typed texts, a
click on the spot, the picture of the screen in 发送邮件.jpg (also while another program holds an
older one open), the confirmation and the end; clicks that do nothing; a working directory where
the picture cannot be written. A stand-in for the system's answer to the print-screen key (Wine
gives none) shows which key event is sent, whose picture becomes the result, and when the key is
not pressed at all because it would open the system's snipping tool."""

import re
from dataclasses import dataclass

import pytest
from PIL import Image, ImageChops

from harness import (HELD_WHILE_SAVING, REPO, SCREEN_SIZE, ReadOnlyDirectory, box_text, client_on_screen, close_box,
                     find_control, message_boxes, read_bmp)

PROGRAM = "mail"
TITLE = "写邮件"
RESULT_NAME = "发送邮件.jpg"
BACKGROUND = REPO / "mail" / "background.jpg"
TWIPS_PER_PIXEL = 15
WHITE = (255, 255, 255)
TASK_TEXT = re.compile(r"    请给[a-z0-9.]+@example\.com写一封Email，主题为“新年快乐”；"
                       r"邮件内容文字为“happy new year to you!”。完成后请单击“发送”按钮。")


@dataclass(frozen=True)
class Row:
    """One control of the layout table, in twips from its container's top-left corner (for a child
    of Picture1, the corner inside its border); `tab` is its tab index."""
    name: str
    index: int
    cls: str
    container: str
    left: int
    top: int
    width: int
    height: int
    tab: int


# In the order of the layout table, which is also the order of the control ids (row number + 1).
LAYOUT = [
    Row("Frame7", None, "TkFrame", None, 360, 480, 12615, 735, 3),
    Row("Label22", None, "TkLabel", "Frame7", 840, 240, 11415, 375, 4),
    Row("Text1", 0, "Edit", None, 1920, 2880, 10095, 320, 2),
    Row("Text1", 2, "Edit", None, 1920, 3720, 10095, 320, 1),
    Row("Text1", 1, "Edit", None, 1920, 3300, 10095, 320, 0),
    Row("Picture1", None, "TkPictureBox", None, 480, 1200, 12375, 6495, 5),
    Row("Text2", None, "Edit", "Picture1", 120, 3360, 11775, 2535, 6),
    Row("Label1", None, "TkLabel", "Picture1", 360, 840, 735, 735, 7),
]
PICTURE_BORDER = 2


def row(name, index=None):
    return next(r for r in LAYOUT if (r.name, r.index) == (name, index))


def control_id(name, index=None):
    return LAYOUT.index(row(name, index)) + 1


def origin(container):
    """Where a container's children are measured from, in client pixels."""
    if container is None:
        return 0, 0
    x, y, _, _ = client_rect(container)
    inset = PICTURE_BORDER if container == "Picture1" else 0
    return x + inset, y + inset


def client_rect(name, index=None):
    """[x, y, w, h] of a control in pixels from the client area's top-left corner."""
    r = row(name, index)
    ox, oy = origin(r.container)
    return [ox + round(r.left / TWIPS_PER_PIXEL), oy + round(r.top / TWIPS_PER_PIXEL),
            round(r.width / TWIPS_PER_PIXEL), round(r.height / TWIPS_PER_PIXEL)]


PICTURE = client_rect("Picture1")
PICTURE_INNER = [PICTURE[0] + PICTURE_BORDER, PICTURE[1] + PICTURE_BORDER,
                 PICTURE[2] - 2 * PICTURE_BORDER, PICTURE[3] - 2 * PICTURE_BORDER]
TEXT_BOXES = [("Text1", 0), ("Text1", 1), ("Text1", 2), ("Text2", None)]


def on_picture(x, y):
    """A point in picture pixels as a point in the client area."""
    return PICTURE_INNER[0] + x, PICTURE_INNER[1] + y


def centre(name, index=None):
    x, y, w, h = client_rect(name, index)
    return x + w // 2, y + h // 2


# Reading the running program -------------------------------------------------------------------

def control(app, name, index=None):
    wanted = control_id(name, index)
    found = find_control(app.info, lambda c: c["id"] == wanted)
    assert found, f"no control {name}({index}) in {app.title}"
    return found


def texts(app):
    app.refresh()
    return {box: control(app, *box)["text"] for box in TEXT_BOXES}


def focused_id(app):
    found = app.focused()
    return found and found["id"]


def focused_box(app):
    return next(box for box in TEXT_BOXES if control_id(*box) == focused_id(app))


def wait_for_box(app, caption):
    return app.wait_for(lambda: next((b for b in message_boxes(app.session) if b["text"] == caption), None),
                        interval=0.2, what=f"a message box {caption}")


# Pictures --------------------------------------------------------------------------------------

def face_colour(app, shot):
    """The window's face colour, read from a bare spot of the client area left of the frame."""
    return shot.getpixel(app.screen_point(8, 300))


def differing(actual, expected, tolerance=0):
    """The pixels where two pictures of one size differ by more than `tolerance` in a channel."""
    assert actual.size == expected.size, (actual.size, expected.size)
    box = ImageChops.difference(actual, expected).getbbox()
    if not box:
        return []
    a, e = actual.load(), expected.load()
    return [(x, y) for y in range(box[1], box[3]) for x in range(box[0], box[2])
            if max(abs(p - q) for p, q in zip(a[x, y], e[x, y])) > tolerance]


def ink_in(shot, app, box):
    """How many pixels inside a text box (within its edge, if it has one) are not white: none in an
    empty box but for the caret, many where text has been typed."""
    x, y, w, h = client_rect(*box)
    edge = 2 if box[0] == "Text1" else 0
    inside = client_on_screen(app, shot, [x + edge, y + edge, w - 2 * edge, h - 2 * edge])
    return sum(1 for p in inside.getdata() if p != WHITE)


def only_the_caret_differs(result, shot, app, box):
    """The result shows the screen as it was before the click; only the text caret, which blinks
    in the box that has the focus, may stand in one and not the other: a line at most 2 pixels
    wide inside that box."""
    found = differing(result, shot)
    if not found:
        return
    left, top = app.screen_point(*client_rect(*box)[:2])
    _, _, width, height = client_rect(*box)
    outside = [(x, y) for x, y in found if not (left <= x < left + width and top <= y < top + height)]
    assert outside == [], outside[:8]
    columns = {x for x, _ in found}
    assert max(columns) - min(columns) < 2, sorted(columns)


# The window as it opens ------------------------------------------------------------------------

@pytest.fixture(scope="class")
def opened(session, tmp_path_factory):
    """The window just after start, with a picture of the screen taken then; one program serves
    every test of the class, which only look, but for Tab keys that end where they began."""
    app = session.start(PROGRAM, tmp_path_factory.mktemp(PROGRAM), TITLE)
    shot = session.screenshot(keep_as="mail_window")
    yield app, shot
    app.kill()
    session.park_pointer()


class TestWindowAsItOpens:
    """The window as it opens: title, frame, task text, controls, picture and keyboard order."""

    def test_title_place_frame_caption_and_task_text(self, opened):
        app, shot = opened
        assert app.info["text"] == TITLE
        # The client area opens 5130 twips from the left and 2820 from the top, 13035 x 7890 twips.
        assert app.info["client"] == [342, 188, 869, 526]
        assert control(app, "Frame7")["text"] == "操作说明"
        assert TASK_TEXT.fullmatch(control(app, "Label22")["text"])

        # The caption stands in red on the frame's top line (its edges smoothed into the face colour).
        caption = client_on_screen(app, shot, [client_rect("Frame7")[0], client_rect("Frame7")[1], 80, 13])
        assert sum(1 for p in caption.getdata() if p[0] > p[1] + 100 and p[1] == p[2]) > 30

        # The task text shows on one line, whole: ink in the first line's rows only, from the start
        # of the label to near its right end, none in the second line's rows.
        x, y, w, h = client_rect("Label22")
        label = client_on_screen(app, shot, [x, y, w, h])
        face = face_colour(app, shot)
        ink = [(i, j) for j in range(h) for i in range(w) if label.getpixel((i, j)) != face]
        assert ink, "no task text"
        assert max(j for _, j in ink) < 13, "the task text wraps onto a second line"
        columns = [i for i, _ in ink]
        assert min(columns) < 30 and 700 < max(columns) < w - 1, (min(columns), max(columns))

    def test_every_control_at_its_place_and_in_its_container(self, opened):
        app, _ = opened
        assert len(app.controls()) == len(LAYOUT)
        for r in LAYOUT:
            found = control(app, r.name, r.index)
            assert (found["class"], found["rect"]) == (r.cls, client_rect(r.name, r.index)), (r.name, r.index)
            assert found["visible"] and found["enabled"], (r.name, r.index)
        for name, index in TEXT_BOXES:
            assert control(app, name, index)["text"] == ""
        assert control(app, "Label1")["text"] == ""
        assert control(app, "Picture1")["inner"] == PICTURE_INNER

        def children(parent):
            return [c["id"] for c in parent["children"]]

        # The window holds the frame, the three boxes and the picture; the frame the task text; the
        # picture the body box and the send spot; each list from the top of the stack down.
        assert children(app.info) == [control_id("Frame7"), control_id("Text1", 0), control_id("Text1", 2),
                                      control_id("Text1", 1), control_id("Picture1")]
        assert children(control(app, "Frame7")) == [control_id("Label22")]
        assert children(control(app, "Picture1")) == [control_id("Text2"), control_id("Label1")]
        WS_EX_CLIENTEDGE = 0x200
        assert control(app, "Text2")["exstyle"] & WS_EX_CLIENTEDGE == 0, "the body box has a border"

    def test_picture_with_the_boxes_over_it(self, opened):
        app, shot = opened
        face = face_colour(app, shot)
        # The picture from the inner corner, the box's face colour to its right and below it.
        expected = Image.new("RGB", tuple(PICTURE_INNER[2:]), face)
        expected.paste(Image.open(BACKGROUND).convert("RGB"))
        shown = client_on_screen(app, shot, PICTURE_INNER)

        # The three boxes lie above the picture: their sunken edges show where the picture's rows are
        # white, and inside they are white (the copy row's box has the focus, with its caret).
        for index in (0, 1, 2):
            x, y, w, h = client_rect("Text1", index)
            box = client_on_screen(app, shot, [x, y, w, h])
            assert sum(1 for i in range(w) if box.getpixel((i, 0)) != WHITE) > w - 5, index
            assert ink_in(shot, app, ("Text1", index)) <= (h if index == 1 else 0), index
            expected.paste(box, (x - PICTURE_INNER[0], y - PICTURE_INNER[1]))
        # The borderless body box is white; the send spot draws nothing, so the picture shows there.
        x, y, w, h = client_rect("Text2")
        body = client_on_screen(app, shot, [x, y, w, h])
        assert set(body.getdata()) == {WHITE}
        expected.paste(body, (x - PICTURE_INNER[0], y - PICTURE_INNER[1]))

        # Everything else is the picture itself (the system's JPEG decoder may differ by a shade).
        assert differing(shown, expected, tolerance=3)[:8] == []

    def test_tab_order_starts_in_the_copy_row(self, opened):
        """Copy row → subject → recipient → picture → body → copy row, and back with Shift+Tab. The
        frame, the task text and the send spot never take the focus."""
        app, _ = opened
        order = [control_id("Text1", 1), control_id("Text1", 2), control_id("Text1", 0), control_id("Picture1"),
                 control_id("Text2"), control_id("Text1", 1)]
        assert focused_id(app) == order[0]
        for wanted in order[1:]:
            app.keys("Tab")
            app.wait_for(lambda: focused_id(app) == wanted, what=f"focus on control {wanted}")
        app.keys("shift+Tab")
        app.wait_for(lambda: focused_id(app) == order[-2], what="focus back on the body")
        app.keys("Tab")
        app.wait_for(lambda: focused_id(app) == order[0], what="focus back on the copy row")


# Sending ---------------------------------------------------------------------------------------

def type_into(app, typed):
    for box, text in typed.items():
        app.click(*centre(*box))
        app.wait_for(lambda: focused_id(app) == control_id(*box), what=f"focus in {box}")
        app.type(text)
    if typed:
        app.wait_for(lambda: {b: t for b, t in texts(app).items() if b in typed} == typed,
                     what="the typed texts in their boxes")


AS_ASKED = {("Text1", 0): "wang@example.com", ("Text1", 1): "li@example.com",
            ("Text1", 2): "xinnian kuaile", ("Text2", None): "happy new year to you!"}

# Each case: what is typed, what lies in the working directory and on the clipboard before the
# click, how another program holds that older result while the send writes it (sharing, hold; see
# HELD_WHILE_SAVING), the point of the send spot's square (picture pixels x 24-72, y 56-104)
# clicked, and how often: a second click, handled while the first waits for the screen picture,
# starts a send of its own that ends the program, so the file is still written once and the box
# shown once.
SEND_CASES = [
    pytest.param(AS_ASKED, b"an older result", None, None, (24, 56), 1, id="typed-as-asked-over-an-older-result"),
    pytest.param({}, None, (64, 48, 0x3366CC), None, (72, 104), 2,
                 id="empty-boxes-older-bitmap-on-the-clipboard-double-click"),
    *(pytest.param(AS_ASKED, b"an older result", None, held.values, (48, 80), 1,
                   id=f"over-an-older-result-held-by-a-{held.id}") for held in HELD_WHILE_SAVING),
]


@pytest.mark.parametrize("typed, older_file, older_bitmap, held, spot, clicks", SEND_CASES)
def test_send_writes_the_screen_then_confirms_and_ends(start, session, file_holder, typed, older_file, older_bitmap,
                                                      held, spot, clicks):
    app = start(PROGRAM, TITLE)
    result = app.workdir / RESULT_NAME
    if older_file:
        result.write_bytes(older_file)
    type_into(app, typed)
    if older_bitmap:
        assert session.put_bitmap_on_clipboard(*older_bitmap)
        assert session.clipboard()["bitmap"]
    if held:
        file_holder(result, *held)
    focus = focused_box(app)
    before = app.settled_screenshot()

    session.xdotool("mousemove", *app.screen_point(*on_picture(*spot)), "click", "--repeat", clicks,
                    "--delay", 150, 1)
    box = wait_for_box(app, "Ostrel Mail")
    assert box_text(box) == "发送成功"
    assert len(message_boxes(session)) == 1
    # An OK button alone, and no icon: nothing in the box has a colour.
    assert [c["class"] for c in box["children"] if c["class"] == "Button"] == ["Button"]
    x, y, w, h = box["client"]
    assert {p for p in session.screenshot().crop((x, y, x + w, y + h)).getdata() if len(set(p)) > 1} == set()

    # Written before the box showed: the whole screen as it was, the typed texts in their boxes.
    picture = read_bmp(result.read_bytes())
    assert picture.size == SCREEN_SIZE
    only_the_caret_differs(picture, before, app, focus)
    for text_box in TEXT_BOXES:
        assert (ink_in(picture, app, text_box) > 30) == (text_box in typed), text_box

    close_box(app, box)
    assert app.wait_exit(), "the program goes on after the confirmation"
    assert sorted(p.name for p in app.workdir.iterdir()) == [RESULT_NAME]


# Picture pixels off the send spot's square: the menus, the title bar's close box, an address-book
# icon, the toolbar's other buttons, the scroll bar, and the rim of the pictured send button.
OFF_THE_SPOT = [(30, 41), (805, 15), (23, 120), (113, 78), (500, 78), (804, 240),
                (12, 80), (23, 80), (73, 80), (48, 55), (48, 105), (23, 55), (73, 105)]


def test_clicks_off_the_spot_and_keys_do_nothing_and_closing_writes_nothing(start, session):
    app = start(PROGRAM, TITLE)
    for point in OFF_THE_SPOT:
        app.click(*on_picture(*point))
    # Enter neither sends nor breaks the line; Escape does nothing.
    type_into(app, {("Text2", None): "ab"})
    app.keys("Return", "Escape")
    app.type("cd")
    app.wait_for(lambda: texts(app)[("Text2", None)] == "abcd", what="the body's text")
    assert message_boxes(session) == []
    assert list(app.workdir.iterdir()) == []
    app.assert_running()

    assert app.close_window()
    assert app.wait_exit(), "the program goes on after its window closed"
    assert list(app.workdir.iterdir()) == []


def directory_in_the_way(workdir):
    (workdir / RESULT_NAME).mkdir()
    return lambda: None


def read_only_directory(workdir):
    lock = ReadOnlyDirectory(workdir)
    lock.apply()
    return lambda: lock.undo(lazily=True)


@pytest.mark.parametrize("unwritable", [directory_in_the_way, read_only_directory], ids=lambda f: f.__name__)
def test_unwritable_directory_shows_an_error_and_keeps_the_window(start, session, tmp_path, unwritable):
    workdir = tmp_path / "work"
    workdir.mkdir()
    undo = unwritable(workdir)
    try:
        app = start(PROGRAM, TITLE, workdir)
        type_into(app, {("Text1", 0): "wang@example.com", ("Text2", None): "happy"})
        typed = texts(app)

        app.click(*centre("Label1"))
        box = wait_for_box(app, PROGRAM)
        assert RESULT_NAME in box_text(box)
        assert [b for b in message_boxes(session) if b["text"] == "Ostrel Mail"] == []
        close_box(app, box)

        # The window stays as it was, no confirmation follows, and no file or part of one is left.
        app.assert_running()
        assert texts(app) == typed
        assert message_boxes(session) == []
        leftovers = sorted(p.name for p in workdir.iterdir())
        assert leftovers == ([RESULT_NAME] if unwritable is directory_in_the_way else []), leftovers
        assert not (workdir / RESULT_NAME).is_file()
    finally:
        undo()


# The system's answer to the print-screen key ---------------------------------------------------

LLKHF_EXTENDED, LLKHF_UP = 0x01, 0x80
PRINT_SCREEN_DOWN = ("keydown", 44, 1)

SNIPPING_SETTING = (r"HKCU\Control Panel\Keyboard", "PrintScreenKeyForSnippingEnabled")
# The Windows that Wine reports to RtlGetVersion: the version and build in the prefix's registry.
CURRENT_VERSION = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion"


def windows(build):
    return {(CURRENT_VERSION, "CurrentVersion"): ("REG_SZ", "10.0"),
            (CURRENT_VERSION, "CurrentBuildNumber"): ("REG_SZ", str(build))}


WINDOWS_10, WINDOWS_11 = windows(19045), windows(22000)


def snipping(setting):
    return {SNIPPING_SETTING: None if setting is None else ("REG_DWORD", str(setting))}


def only_the_print_screen_key_down(events):
    """The events hold one key event alone: a key-down of print screen, scan code 1, not extended."""
    assert [event[:3] for event in events] == [PRINT_SCREEN_DOWN], events
    assert events[0][3] & (LLKHF_EXTENDED | LLKHF_UP) == 0, events


def send_and_confirm(app, session, stand_in):
    """Clicks the send spot; once the confirmation shows, gives the result picture, the screen and
    the key events seen (before the key that closes the box), then closes it and sees the program
    end."""
    app.click(*centre("Label1"))
    box = wait_for_box(app, "Ostrel Mail")
    picture = read_bmp((app.workdir / RESULT_NAME).read_bytes())
    shot = session.screenshot()
    events = stand_in.key_events()
    close_box(app, box)
    assert app.wait_exit(), "the program goes on after the confirmation"
    return picture, shot, events


# The system's picture: a plain bitmap, unlike any screen.
ANSWER_SIZE, ANSWER_COLOUR = (200, 120), (0x2E, 0x8B, 0x57)


def answer(size=ANSWER_SIZE):
    """The stand-in's arguments for answering with the system's picture, of that size."""
    return (*size, "%02x%02x%02x" % ANSWER_COLOUR)


def is_the_answer(picture, size=ANSWER_SIZE):
    """Whether a result is the stand-in's answer: a picture of that size, all in its colour."""
    return (picture.size, picture.getextrema()) == (size, tuple(zip(ANSWER_COLOUR, ANSWER_COLOUR)))

# Each case: the snipping-tool setting (None: there is none), the Windows, and whether the key is
# pressed: not where it would open the snipping tool, which Windows 11 does where nothing is set.
KEY_CASES = [
    pytest.param(1, WINDOWS_10, False, id="snipping-on-windows-10"),
    pytest.param(1, WINDOWS_11, False, id="snipping-on-windows-11"),
    pytest.param(0, WINDOWS_10, True, id="snipping-off-windows-10"),
    pytest.param(0, WINDOWS_11, True, id="snipping-off-windows-11"),
    pytest.param(None, WINDOWS_10, True, id="unset-windows-10"),
    pytest.param(None, WINDOWS_11, False, id="unset-windows-11"),
]


@pytest.mark.parametrize("setting, system, key_pressed", KEY_CASES)
def test_the_system_answers_the_key_unless_it_would_open_the_snipping_tool(start, session, print_screen_stand_in,
                                                                           setting, system, key_pressed):
    with session.registry_changed({**system, **snipping(setting)}):
        app = start(PROGRAM, TITLE)
        stand_in = print_screen_stand_in("answer", *answer())
        focus = focused_box(app)
        before = app.settled_screenshot()
        picture, _, events = send_and_confirm(app, session, stand_in)

    if key_pressed:
        only_the_print_screen_key_down(events)
        assert is_the_answer(picture)
    else:
        # No key, so no snipping tool: the program takes the whole screen itself.
        assert events == []
        assert picture.size == SCREEN_SIZE
        only_the_caret_differs(picture, before, app, focus)


# Where the stand-in shows a window on the key (the screen changes after the click), in screen pixels.
COVER, COVER_COLOUR = (20, 20, 240, 120), (0xC7, 0x15, 0x85)


def test_without_an_answer_the_result_is_the_screen_at_the_click(start, session, print_screen_stand_in):
    app = start(PROGRAM, TITLE)
    type_into(app, {("Text2", None): "happy new year to you!"})
    stand_in = print_screen_stand_in("cover", *COVER, "%02x%02x%02x" % COVER_COLOUR)
    focus = focused_box(app)
    before = app.settled_screenshot()
    picture, after, events = send_and_confirm(app, session, stand_in)

    only_the_print_screen_key_down(events)
    x, y, w, h = COVER
    assert set(after.crop((x, y, x + w, y + h)).getdata()) == {COVER_COLOUR}, "the screen did not change"
    assert picture.size == SCREEN_SIZE
    only_the_caret_differs(picture, before, app, focus)


def test_the_clipboard_picture_is_let_go_once_written(start, session, print_screen_stand_in):
    """A large picture from the system makes the memory that holds it stand out: with the box open,
    the program holds the two copies that Wine keeps of a clipboard bitmap once read (measured),
    and its own copy, written to the file, is gone."""
    size = (4000, 3000)
    picture_bytes = size[0] * size[1] * 4
    app = start(PROGRAM, TITLE)
    print_screen_stand_in("answer", *answer(size))
    app.settled_screenshot()
    before = session.private_memory(TITLE)

    app.click(*centre("Label1"))
    box = wait_for_box(app, "Ostrel Mail")
    grown = session.private_memory("Ostrel Mail") - before
    assert grown < 2.5 * picture_bytes, (grown, picture_bytes)
    picture = read_bmp((app.workdir / RESULT_NAME).read_bytes())
    assert is_the_answer(picture, size)
    close_box(app, box)
    assert app.wait_exit()


# Each case: whether the system answers the key, and whether X's input focus is moved to Wine's
# desktop before Enter: there Wine leaves it now and then when the box opens after the window that
# had it closed (in one run of three to thirty, on different machines), so that only the pointer
# resting on the box brings a key to it (see keys_reach_program).
CLOSE_CASES = [pytest.param(True, False, id="the-system-answers"),
               pytest.param(False, False, id="no-answer"),
               pytest.param(False, True, id="no-answer-x-focus-left-on-the-desktop")]


@pytest.mark.parametrize("answers, x_focus_on_desktop", CLOSE_CASES)
def test_closing_the_window_while_the_send_waits_still_sends(start, session, print_screen_stand_in, answers,
                                                             x_focus_on_desktop):
    """The student closes the window just after the click, while the send waits for the system's
    picture. The send runs to its end all the same and shows no error: the result is the system's
    picture, or where none comes the screen at the click, and the confirmation stands on its own
    until the student closes it."""
    app = start(PROGRAM, TITLE)
    type_into(app, {("Text2", None): "happy new year to you!"})
    stand_in = print_screen_stand_in(*(("close-and-answer", TITLE, *answer()) if answers else ("close", TITLE)))
    focus = focused_box(app)
    before = app.settled_screenshot()

    app.click(*centre("Label1"))
    box = wait_for_box(app, "Ostrel Mail")
    assert [(b["text"], b["pid"]) for b in message_boxes(session)] == [("Ostrel Mail", app.info["pid"])]
    assert session.window(TITLE) is None, "the window is still open"
    only_the_print_screen_key_down(stand_in.key_events())
    picture = read_bmp((app.workdir / RESULT_NAME).read_bytes())
    if answers:
        assert is_the_answer(picture)
    else:
        assert picture.size == SCREEN_SIZE
        only_the_caret_differs(picture, before, app, focus)
        # The send's own picture went on the clipboard from a window of the program: Windows keeps
        # nothing put there without one.
        assert session.clipboard()["owner"] == app.info["pid"]
    if x_focus_on_desktop:
        # Once the box is drawn, Wine has made its own request for the focus, which came as the box
        # was mapped.
        session.settled_screenshot("Ostrel Mail")
        desktop = session.move_x_focus_to_desktop(box)
        assert session.x_focus() == desktop
    close_box(app, box)
    assert app.wait_exit() and app.process.returncode == 0
    assert [p.name for p in app.workdir.iterdir()] == [RESULT_NAME]
