"""Both exercise windows on a screen of 120 dots per inch (Windows at 125 %), in a Wine prefix of
their own: each window lays out in pixels as at 96 dots per inch, looks the same pixel for pixel
as it does there (task texts, picture, the boxes over their rows), and its result comes out as
there: the drawing saves at 621 x 437, and a click in the middle of the mail's send spot sends."""

from dataclasses import dataclass

import pytest

import link_layout
import test_mail as mail
from harness import SCREENSHOTS, Session, client_on_screen, read_bmp

DPI = 120
LOG_PIXELS = ("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", DPI)


def link_places():
    """Control id to [place, inner area] of the drawing window, from its layout table."""
    places = {link_layout.control_id(row.name): [link_layout.client_rect(row.name), None] for row in link_layout.LAYOUT}
    places[link_layout.control_id("Picture11")][1] = link_layout.CANVAS_INNER
    return places


def mail_places():
    places = {mail.control_id(r.name, r.index): [mail.client_rect(r.name, r.index), None] for r in mail.LAYOUT}
    places[mail.control_id("Picture1")][1] = mail.PICTURE_INNER
    return places


def drawing_saves_as_at_96_dpi(app, build):
    """Dots land under the pointer, the read-outs count 15 twips a pixel, and the save writes the
    canvas at 621 x 437."""
    shot = app.session.screenshot()
    bare = link_layout.canvas_at_start(build, link_layout.face_colour(app, shot))
    drawn = link_layout.draw(app, bare, [(100, 50), (110, 60), (300, 200), (620, 436)])
    assert link_layout.readouts(app) == (link_layout.coordinate_text("X", 620),
                                         link_layout.coordinate_text("Y", 436), "8")
    saved = read_bmp(link_layout.save(app, build))
    assert saved.size == link_layout.CANVAS_SIZE == (621, 437)
    assert link_layout.differences(saved, drawn) == []


def mail_sends_as_at_96_dpi(app, _):
    """A click in the middle of the send spot sends: the whole screen as it was, then the box."""
    session = app.session
    focus = mail.focused_box(app)
    before = app.settled_screenshot()
    app.click(*mail.centre("Label1"))
    box = mail.wait_for_box(app, "Ostrel Mail")
    picture = read_bmp((app.workdir / mail.RESULT_NAME).read_bytes())
    assert picture.size == session.screen_size
    mail.only_the_caret_differs(picture, before, app, focus)
    mail.close_box(app, box)
    assert app.wait_exit(), "the program goes on after the confirmation"


@dataclass(frozen=True)
class Window:
    program: str
    title: str
    client: list  # where the client area opens and its size, in pixels
    places: callable
    result: callable  # does the exercise's own work and checks its result
    build: object = None

    def __str__(self):
        return self.program


WINDOWS = [
    Window("Quenlo", link_layout.QUENLO.title, [15, 63, 767, 613], link_places, drawing_saves_as_at_96_dpi,
           link_layout.QUENLO),
    Window("Varsk", link_layout.VARSK.title, [15, 63, 767, 613], link_places, drawing_saves_as_at_96_dpi,
           link_layout.VARSK),
    Window("mail", mail.TITLE, [342, 188, 869, 526], mail_places, mail_sends_as_at_96_dpi),
]


@pytest.fixture(scope="module")
def scaled():
    running = Session(prefix=f"{DPI}dpi", settings=[LOG_PIXELS])
    yield running
    running.close()


def client_picture(app, shot):
    return client_on_screen(app, shot, [0, 0, *app.info["client"][2:]])


@pytest.fixture(scope="module", params=WINDOWS, ids=str)
def opened(request, session, scaled, tmp_path_factory):
    """The window just after start at 120 dots per inch, with a picture of its client area then, and
    a picture of its client area just after start at 96 dots per inch to hold it against."""
    window = request.param
    reference = session.start(window.program, tmp_path_factory.mktemp(window.program), window.title)
    at_96 = client_picture(reference, reference.settled_screenshot())
    reference.kill()
    session.park_pointer()

    app = scaled.start(window.program, tmp_path_factory.mktemp(window.program), window.title)
    shot = app.settled_screenshot()
    shot.save(SCREENSHOTS / f"{window.program}_at_{DPI}_dpi.png")
    yield window, app, client_picture(app, shot), at_96
    app.kill()
    scaled.park_pointer()


def test_the_screen_reports_120_dots_per_inch(scaled, session):
    assert scaled.screen()["dpi"] == DPI
    assert session.screen()["dpi"] == 96


def test_client_area_and_every_control_in_pixels_as_at_96_dpi(opened):
    window, app, _, _ = opened
    assert app.info["client"] == window.client
    shown = {c["id"]: [c["rect"], c["inner"] if c["class"] == "TkPictureBox" else None] for c in app.controls()}
    assert shown == window.places()


def test_window_looks_as_at_96_dpi(opened):
    """Pixel for pixel the same client area: frame captions, task texts, buttons, picture and boxes;
    only the control that has the focus may differ, where its caret or thumb blinks."""
    _, app, shown, at_96 = opened
    assert shown.size == at_96.size
    focused = app.focused()
    x, y, w, h = focused["rect"]
    differing = mail.differing(shown, at_96)
    assert [(i, j) for i, j in differing if not (x <= i < x + w and y <= j < y + h)][:8] == []


def test_the_exercise_gives_its_result_as_at_96_dpi(opened):
    window, app, _, _ = opened
    window.result(app, window.build)
