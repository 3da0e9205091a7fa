"""What the connection-drawing window (Quenlo and Varsk) is made of, as its tests expect it: the two
builds, the window's layout table, the canvas with its picture, the shape of a dot, the read-out
texts and the result picture; and small helpers that read these back from a running program."""

import pathlib
from dataclasses import dataclass

from PIL import Image, ImageChops

from harness import REPO, client_on_screen, find_control, is_whole_bmp, read_bmp

TWIPS_PER_PIXEL = 15
MATERIAL = REPO / "link" / "material"
RED = (255, 0, 0)
ORANGE = (255, 128, 0)


@dataclass(frozen=True)
class Build:
    program: str
    title: str
    frame_caption: str
    background: pathlib.Path
    result_name: str

    def __str__(self):
        return self.program


QUENLO = Build("Quenlo", "网络应用", "Quenlo", MATERIAL / "Quenlo" / "background.bmp", "Quenlo图.jpg")
VARSK = Build("Varsk", "ADSL连接图", "网络操作", MATERIAL / "Varsk" / "background.jpg", "Varsk图.jpg")
BUILDS = [QUENLO, VARSK]

TASK_TEXT = ("    按住鼠标左键可以画线，请用线条将图中的设备连接起来。单击“重画”按钮可清除已画的线，"
             "完成后可按“保存”按钮将连线结果保存起来。")


@dataclass(frozen=True)
class Row:
    """One control of the window's layout table: left, top, width and height in twips, measured
    from its container (the client area, or the top-left corner of Frame7)."""
    name: str
    cls: str
    in_frame: bool
    left: int
    top: int
    width: int
    height: int
    text: str  # None: the frame caption of the build

    @property
    def is_label(self):
        return self.cls == "TkLabel"


# In the order of the layout table, which is also the order of the control ids (row number + 1).
LAYOUT = [
    Row("Command1", "Button", False, 5280, 8640, 1095, 375, "退出"),
    Row("Frame7", "TkFrame", False, 360, 360, 11055, 8175, None),
    Row("Picture11", "TkPictureBox", True, 120, 720, 9375, 6615, ""),
    Row("Command7", "Button", True, 8400, 7560, 1095, 375, "保存"),
    Row("Command6", "Button", True, 6960, 7560, 1095, 375, "重画"),
    Row("HScroll1", "ScrollBar", True, 3240, 7560, 3015, 255, ""),
    Row("Label22", "TkLabel", True, 840, 240, 9615, 375, TASK_TEXT),
    Row("Label21", "TkLabel", True, 2400, 7560, 735, 255, "线条粗细"),
    Row("Label20", "TkLabel", True, 6480, 7560, 615, 255, "8"),
    Row("Label19", "TkLabel", True, 1200, 7560, 855, 255, "Label19"),
    Row("Label18", "TkLabel", True, 240, 7560, 855, 255, "Label18"),
]
ROWS = {row.name: row for row in LAYOUT}
FRAME = ROWS["Frame7"]


def pixels(twips):
    assert twips % TWIPS_PER_PIXEL == 0, twips
    return twips // TWIPS_PER_PIXEL


def client_rect(name):
    """Where the layout puts a control: [x, y, w, h] in pixels relative to the client area."""
    row = ROWS[name]
    left, top = row.left, row.top
    if row.in_frame:
        left, top = left + FRAME.left, top + FRAME.top
    return [pixels(left), pixels(top), pixels(row.width), pixels(row.height)]


def control_id(name):
    return LAYOUT.index(ROWS[name]) + 1


# The canvas has a sunken border 2 pixels wide; inside it lies the drawing, 621 x 437 pixels.
CANVAS_BORDER = 2
CANVAS = client_rect("Picture11")
CANVAS_INNER = [CANVAS[0] + CANVAS_BORDER, CANVAS[1] + CANVAS_BORDER,
                CANVAS[2] - 2 * CANVAS_BORDER, CANVAS[3] - 2 * CANVAS_BORDER]
CANVAS_SIZE = tuple(CANVAS_INNER[2:])


def on_canvas(x, y):
    """A point given in canvas pixels (from the inner top-left corner) in client coordinates."""
    return CANVAS_INNER[0] + x, CANVAS_INNER[1] + y


def centre(name, dx=0, dy=0):
    x, y, w, h = client_rect(name)
    return x + w // 2 + dx, y + h // 2 + dy


# The pen-width scroll bar: arrows as wide as the bar is high, the track between them.
SCROLL = client_rect("HScroll1")
SCROLL_ARROW = SCROLL[3]
LEFT_ARROW = (SCROLL[0] + SCROLL_ARROW // 2, SCROLL[1] + SCROLL[3] // 2)
RIGHT_ARROW = (SCROLL[0] + SCROLL[2] - SCROLL_ARROW // 2 - 1, SCROLL[1] + SCROLL[3] // 2)
# The ends of the track, just inside the arrows: left and right of the thumb unless it stands there.
TRACK_LEFT_END = (SCROLL[0] + SCROLL_ARROW + 2, SCROLL[1] + SCROLL[3] // 2)
TRACK_RIGHT_END = (SCROLL[0] + SCROLL[2] - SCROLL_ARROW - 3, SCROLL[1] + SCROLL[3] // 2)


# Pictures ------------------------------------------------------------------------------------

def background(build):
    return Image.open(build.background).convert("RGB")


def canvas_at_start(build, face):
    """The drawing before any dot: the picture from the inner top-left corner, cut at the inner
    area's edges, and the face colour where it does not reach."""
    image = Image.new("RGB", CANVAS_SIZE, face)
    picture = background(build)
    image.paste(picture.crop((0, 0, min(picture.width, CANVAS_SIZE[0]), min(picture.height, CANVAS_SIZE[1]))))
    return image


def dot_offsets(width):
    """The pixels of a dot `width` pixels across, as offsets from the pixel it is centred on: the
    square from -(width // 2), and in it the pixels whose centres lie within the dot's circle
    widened by half a pixel's area (full squares up to width 4, discs above)."""
    radius = width / 2
    reach = radius * radius + 0.5
    start = -(width // 2)
    return [(start + i, start + j) for j in range(width) for i in range(width)
            if (i + 0.5 - radius) ** 2 + (j + 0.5 - radius) ** 2 <= reach]


def with_dots(image, dots):
    """A copy of `image` with red dots (x, y, width) in its pixel coordinates, cut at its edges."""
    drawn = image.copy()
    for x, y, width in dots:
        for dx, dy in dot_offsets(width):
            if 0 <= x + dx < drawn.width and 0 <= y + dy < drawn.height:
                drawn.putpixel((x + dx, y + dy), RED)
    return drawn


def same_picture(a, b):
    return a.size == b.size and a.tobytes() == b.tobytes()


def differences(actual, expected, limit=8):
    """Where two pictures of one size differ: a short list of (x, y, actual, expected)."""
    assert actual.size == expected.size, (actual.size, expected.size)
    found = []
    box = ImageChops.difference(actual, expected).getbbox()
    if box:
        for y in range(box[1], box[3]):
            for x in range(box[0], box[2]):
                a, e = actual.getpixel((x, y)), expected.getpixel((x, y))
                if a != e:
                    found.append((x, y, a, e))
                    if len(found) >= limit:
                        return found
    return found


# Read-outs -----------------------------------------------------------------------------------

def coordinate_text(axis, pixel_offset):
    """What a read-out shows for a pointer `pixel_offset` pixels from the canvas's inner corner:
    twips, one blank before values of 0 and more, a minus sign before negative ones."""
    twips = pixel_offset * TWIPS_PER_PIXEL
    return f"{axis}:{' ' if twips >= 0 else ''}{twips}"


def readouts(app, refresh=True):
    """The texts of the X, Y and pen-width read-outs, freshly read unless told."""
    if refresh:
        app.refresh()
    return tuple(text_of(app, name) for name in ("Label18", "Label19", "Label20"))


def readouts_become(app, expected, what):
    """Waits until the read-outs show `expected` (X, Y and pen width); fails with what they show."""
    try:
        app.wait_for(lambda: readouts(app) == expected, what=what)
    except AssertionError:
        assert readouts(app) == expected, what
        raise


def text_of(app, name):
    return control(app, name)["text"]


def control(app, name):
    wanted = control_id(name)
    found = find_control(app.info, lambda c: c["id"] == wanted)
    assert found, f"no control {name} in {app.title}"
    return found


def scroll_value(app, refresh=True):
    if refresh:
        app.refresh()
    return control(app, "HScroll1")["scroll"][2]


# The screen ----------------------------------------------------------------------------------

def canvas_on_screen(app, shot):
    return client_on_screen(app, shot, CANVAS_INNER)


def face_colour(app, shot):
    """The window's face colour, read from a bare spot of the client area left of the frame."""
    return shot.getpixel(app.screen_point(12, 300))


# The result picture --------------------------------------------------------------------------

def result_path(app, build):
    return app.workdir / build.result_name


def save(app, build):
    """Clicks "保存" and waits until the result picture has been put in place (a new file under the
    name: the save writes a new file and puts it in place of the old one; where another program
    holds the old one, it writes in place, and result_becomes waits for that); gives its bytes."""
    path = result_path(app, build)
    before = path.stat().st_ino if path.exists() else None
    app.click(*centre("Command7"))
    app.wait_for(lambda: path.exists() and path.stat().st_ino != before, what=f"{path.name} written")
    return path.read_bytes()


def result_becomes(app, build, expected, what):
    """Waits until the result picture is a whole bitmap of `expected`, for a save that writes the
    file in place, where no new file shows when it is done; fails with the first differences."""
    path = result_path(app, build)

    def holds_expected():
        data = path.read_bytes() if path.exists() else b""
        return is_whole_bmp(data) and same_picture(read_bmp(data), expected)

    try:
        app.wait_for(holds_expected, what=what)
    except AssertionError:
        assert differences(read_bmp(path.read_bytes()), expected) == [], what
        raise


def canvas_becomes(app, expected, what):
    """Waits until the canvas on the screen shows `expected`; fails with the first differences."""
    session = app.session
    try:
        app.wait_for(lambda: same_picture(canvas_on_screen(app, session.screenshot()), expected), what=what)
    except AssertionError:
        shown = canvas_on_screen(app, session.screenshot())
        assert differences(shown, expected) == [], what
        raise


# Drawing -------------------------------------------------------------------------------------

def draw(app, canvas, path, width=8):
    """Draws along `path` (canvas points) as a hand does and gives `canvas` with the dots drawn: the
    left button pressed at the first point (a press sets no dot), then one move to each further
    point, each once the dot of the move before shows on the screen; fails where a dot does not show
    as expected. The system merges pointer moves that a program has not taken yet into one, so moves
    at a fixed pace would lose dots on a machine slower than the pace."""
    session = app.session
    session.xdotool("mousemove", *app.screen_point(*on_canvas(*path[0])), "mousedown", 1)
    for x, y in path[1:]:
        app.move(*on_canvas(x, y))
        canvas = with_dots(canvas, [(x, y, width)])
        canvas_becomes(app, canvas, f"the dot at {x}, {y}")
    session.xdotool("mouseup", 1)
    return canvas
