"""Both exercises on a screen of 1024 x 768 pixels, in a Wine prefix of its own: each window opens
wholly on the screen, at its design place where it fits there and moved left just enough where it
does not; and the mail's picture of the screen then holds its whole window with what was typed."""

import pytest

import test_mail as mail
from harness import SCREENSHOTS, Session, programs_started, read_bmp
from link_layout import QUENLO

SMALL = (1024, 768)


@pytest.fixture(scope="module")
def small():
    running = Session(screen_size=SMALL, prefix="1024x768")
    yield running
    running.close()


@pytest.fixture
def start_small(small, tmp_path):
    yield from programs_started(small, tmp_path)


def inside(rect, area):
    x, y, w, h = rect
    left, top, width, height = area
    return left <= x and top <= y and x + w <= left + width and y + h <= top + height


def test_the_screen_and_its_work_area_are_1024_by_768(small):
    screen = small.screen()
    assert screen["size"] == [0, 0, *SMALL]
    assert screen["work"] == [0, 0, *SMALL]


# Each case: the program, its title, where its client area lies at design, and whether the window,
# frame included, reaches past the right edge of a 1024-pixel screen from there.
PLACES = [
    pytest.param("Quenlo", QUENLO.title, (15, 63), False, id="drawing-window-at-its-design-place"),
    pytest.param(mail.PROGRAM, mail.TITLE, (342, 188), True, id="mail-window-moved-left-just-enough"),
]


@pytest.mark.parametrize("program, title, design, too_wide_there", PLACES)
def test_window_opens_wholly_on_the_screen(small, start_small, program, title, design, too_wide_there):
    app = start_small(program, title)
    small.screenshot(keep_as=f"{program}_on_1024x768")
    window = app.info["window"]
    assert inside(window, [0, 0, *SMALL]), window
    client_x, client_y = app.client_origin
    # High enough there: it keeps its design top; moved left only as far as the screen's edge asks.
    assert client_y == design[1]
    if too_wide_there:
        assert window[0] + window[2] == SMALL[0]
        assert client_x < design[0]
    else:
        assert client_x == design[0]


def test_the_picture_of_the_screen_holds_the_whole_mail_window(small, start_small):
    app = start_small(mail.PROGRAM, mail.TITLE)
    mail.type_into(app, mail.AS_ASKED)
    focus = mail.focused_box(app)
    before = app.settled_screenshot()

    app.click(*mail.centre("Label1"))
    box = mail.wait_for_box(app, "Ostrel Mail")
    picture = read_bmp((app.workdir / mail.RESULT_NAME).read_bytes())
    picture.save(SCREENSHOTS / "mail_sent_on_1024x768.png")
    assert picture.size == SMALL
    assert inside(app.info["window"], [0, 0, *picture.size])
    mail.only_the_caret_differs(picture, before, app, focus)
    for typed in mail.TEXT_BOXES:
        assert mail.ink_in(picture, app, typed) > 30, typed
    mail.close_box(app, box)
    assert app.wait_exit(), "the program goes on after the confirmation"
