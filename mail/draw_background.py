#!/usr/bin/python3
"""Draws background.jpg, the picture behind the mail-sending exercise.

It shows the "new message" window of a made-up mail program in a blue window
style, 820 x 420 pixels. The exercise window lays real text boxes over its
recipient, copy and subject rows and over its message body, and an invisible
click spot over its send button, so those parts sit at fixed pixels:

    send button     envelope with a blue arrow at x 35-56, y 66-79,
                    caption 发送 from x 34, y 86-96; the click spot covers
                    x 24-72, y 56-104, and every other toolbar button lies
                    right of the separator at x 80
    address rows    labels at the left, plain white right of them from
                    x 97 to 804, y 111 to 188 (the text boxes go over
                    x 94-766 at y 110-131, 138-159 and 166-187)
    message body    white, x 8-795, y 226-393, scroll bar at x 796-812

Everything is drawn from simple shapes and text; no real product's look.
Run it with no arguments from anywhere; it writes background.jpg next to
itself and gives the same bytes on every run.

Needs Debian's python3-pil, fonts-arphic-uming and fonts-dejavu-core.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "art"))

from jpeg_file import check_jpeg, jpeg_bytes  # noqa: E402

CJK_FONT = "/usr/share/fonts/truetype/arphic/uming.ttc"
CJK_FONT_INDEX = 0          # AR PL UMing CN; at 12 pixels it has crisp bitmap glyphs
LATIN_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LATIN_SERIF_ITALIC_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"

SIZE = (820, 420)

# Window style colours.
FACE = (236, 233, 216)
FACE_DARK = (172, 168, 153)
FACE_DARKER = (113, 111, 100)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY_TEXT = (161, 161, 146)
FRAME = (0, 72, 222)
FRAME_OUTER = (0, 36, 150)
FRAME_INNER = (0, 96, 240)
TITLE_TOP = (52, 136, 255)
TITLE_MIDDLE = (4, 88, 232)
TITLE_BOTTOM = (0, 66, 204)
FIELD_EDGE = (127, 157, 185)
DIVIDER = (238, 238, 234)

UI_FONT = ImageFont.truetype(CJK_FONT, 12, index=CJK_FONT_INDEX)
TITLE_FONT = ImageFont.truetype(CJK_FONT, 14, index=CJK_FONT_INDEX)


# ---------------------------------------------------------------------------
# Helpers
# ---------------------------------------------------------------------------

def ink_offset(text, font):
    """Where the first inked pixel of text lies relative to the drawing origin."""
    mask = Image.new("L", (len(text) * 40 + 40, 80), 0)
    ImageDraw.Draw(mask).text((20, 20), text, font=font, fill=255)
    left, top, right, bottom = mask.getbbox()
    return left - 20, top - 20, right - left, bottom - top


def put_text(draw, x, y, text, fill, font=UI_FONT):
    """Draws text with the top-left of its ink at (x, y); gives the ink's right edge."""
    dx, dy, width, _ = ink_offset(text, font)
    draw.text((x - dx, y - dy), text, font=font, fill=fill)
    return x + width - 1


def put_text_centred(draw, centre_x, y, text, fill, font=UI_FONT):
    width = ink_offset(text, font)[2]
    left = centre_x - width // 2
    put_text(draw, left, y, text, fill, font)
    return left


def put_text_greyed(draw, x, y, text, font=UI_FONT):
    """Greyed-out text, the classic way: grey glyphs over a white copy one pixel lower right."""
    put_text(draw, x + 1, y + 1, text, WHITE, font)
    put_text(draw, x, y, text, GREY_TEXT, font)


def hline(draw, x0, x1, y, colour):
    draw.line([(x0, y), (x1, y)], fill=colour)


def vline(draw, x, y0, y1, colour):
    draw.line([(x, y0), (x, y1)], fill=colour)


def vertical_gradient(draw, x0, y0, x1, y1, stops):
    """Fills rows y0..y1 (inclusive) blending through the given colour stops."""
    rows = y1 - y0
    for i in range(rows + 1):
        t = i / rows if rows else 0
        segment = min(int(t * (len(stops) - 1)), len(stops) - 2)
        local = t * (len(stops) - 1) - segment
        a, b = stops[segment], stops[segment + 1]
        colour = tuple(round(p + (q - p) * local) for p, q in zip(a, b))
        hline(draw, x0, x1, y0 + i, colour)


def raised(draw, x0, y0, x1, y1):
    """A thin raised rim: light top and left, dark bottom and right."""
    hline(draw, x0, x1, y0, WHITE)
    vline(draw, x0, y0, y1, WHITE)
    hline(draw, x0, x1, y1, FACE_DARK)
    vline(draw, x1, y0, y1, FACE_DARK)


def triangle_down(draw, cx, top, colour, half=3):
    """A small solid triangle pointing down, `half` pixels either side of cx."""
    for i in range(half + 1):
        hline(draw, cx - half + i, cx + half - i, top + i, colour)


class Icon:
    """A small toolbar picture drawn four times larger and reduced for smooth edges."""

    SCALE = 4

    def __init__(self, width, height):
        self.size = (width, height)
        self.image = Image.new("RGBA", (width * self.SCALE, height * self.SCALE), FACE + (0,))
        self.draw = ImageDraw.Draw(self.image)

    def _b(self, x0, y0, x1, y1):
        s = self.SCALE
        return [round(x0 * s), round(y0 * s), round(x1 * s) - 1, round(y1 * s) - 1]

    def _p(self, points):
        return [(x * self.SCALE, y * self.SCALE) for x, y in points]

    def _w(self, width):
        return max(1, round(width * self.SCALE))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, radius=0):
        if radius:
            self.draw.rounded_rectangle(self._b(x0, y0, x1, y1), radius=radius * self.SCALE,
                                        fill=fill, outline=outline, width=self._w(width))
        else:
            self.draw.rectangle(self._b(x0, y0, x1, y1), fill=fill, outline=outline,
                                width=self._w(width))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0):
        self.draw.ellipse(self._b(x0, y0, x1, y1), fill=fill, outline=outline,
                          width=self._w(width))

    def arc(self, x0, y0, x1, y1, start, end, colour, width=1.0):
        self.draw.arc(self._b(x0, y0, x1, y1), start, end, fill=colour, width=self._w(width))

    def polygon(self, points, fill=None, outline=None):
        self.draw.polygon(self._p(points), fill=fill, outline=outline)

    def line(self, points, colour, width=1.0):
        self.draw.line(self._p(points), fill=colour, width=self._w(width), joint="curve")

    def picture(self, greyed=False):
        small = self.image.reduce(self.SCALE)
        if not greyed:
            return small
        alpha = small.getchannel("A")
        grey = small.convert("RGB").convert("L").point(lambda v: round(130 + v * 0.42))
        return Image.merge("RGBA", (grey, grey, grey, alpha))


def place(base, icon, x, y, greyed=False):
    picture = icon.picture(greyed)
    base.alpha_composite(picture, (x, y))


# ---------------------------------------------------------------------------
# Toolbar pictures, each about 22 x 18 pixels
# ---------------------------------------------------------------------------

def icon_send():
    # An envelope with a blue arrow leaving it to the right: 22 x 14.
    i = Icon(22, 14)
    i.rect(0, 0, 18, 12, fill=WHITE, outline=(90, 90, 100))
    i.line([(0.5, 0.5), (9, 6.5), (17.5, 0.5)], (90, 90, 100))
    i.line([(0.5, 11.5), (6.5, 6.5)], (170, 170, 180))
    i.line([(17.5, 11.5), (11.5, 6.5)], (170, 170, 180))
    i.polygon([(9, 8), (15, 8), (15, 5), (22, 10.5), (15, 16), (15, 13), (9, 13)],
              fill=(30, 110, 230), outline=(10, 50, 150))
    return i


def icon_cut():
    i = Icon(22, 18)
    i.line([(7, 1), (14, 12)], (110, 110, 120), 1.6)
    i.line([(15, 1), (8, 12)], (110, 110, 120), 1.6)
    i.ellipse(3, 11, 10, 18, outline=(40, 40, 160), width=1.6)
    i.ellipse(12, 11, 19, 18, outline=(40, 40, 160), width=1.6)
    return i


def icon_copy():
    i = Icon(22, 18)
    for x, y in ((3, 1), (9, 5)):
        i.polygon([(x, y), (x + 7, y), (x + 10, y + 3), (x + 10, y + 13), (x, y + 13)],
                  fill=WHITE, outline=(60, 70, 110))
        for k in range(3):
            i.line([(x + 2, y + 5 + 2.5 * k), (x + 8, y + 5 + 2.5 * k)], (120, 130, 170), 0.8)
    return i


def icon_paste():
    i = Icon(22, 18)
    i.rect(3, 2, 15, 18, fill=(190, 140, 70), outline=(110, 70, 20), radius=1.5)
    i.rect(6, 0, 12, 4, fill=(200, 200, 200), outline=(80, 80, 80))
    i.rect(9, 6, 20, 18, fill=WHITE, outline=(60, 70, 110))
    for k in range(3):
        i.line([(11, 9.5 + 2.5 * k), (18, 9.5 + 2.5 * k)], (120, 130, 170), 0.8)
    return i


def icon_undo():
    i = Icon(22, 18)
    i.arc(5, 4, 19, 17, 200, 440, (40, 80, 180), 2.2)
    i.polygon([(1, 6), (9, 3), (8, 11)], fill=(40, 80, 180))
    return i


def icon_check_names():
    # A name card with a green tick.
    i = Icon(22, 18)
    i.rect(1, 2, 17, 15, fill=(250, 246, 220), outline=(120, 110, 80), radius=1.5)
    i.ellipse(3, 4, 8, 9, fill=(200, 150, 110))
    i.rect(3, 9, 8, 13, fill=(80, 110, 190))
    for k in range(3):
        i.line([(10, 5 + 2.8 * k), (15, 5 + 2.8 * k)], (130, 120, 90), 0.9)
    i.line([(11, 12), (14.5, 16), (21, 6)], (20, 150, 40), 2.2)
    return i


def icon_spelling():
    # The letters A B C with a tick under them.
    i = Icon(22, 18)
    font = ImageFont.truetype(LATIN_BOLD_FONT, 8 * Icon.SCALE)
    i.draw.text((0, 0), "ABC", font=font, fill=(30, 40, 120))
    i.line([(6, 13), (10, 17), (18, 9)], (20, 150, 40), 2.2)
    return i


def icon_attach():
    # A paper clip, drawn at a slant.
    i = Icon(22, 18)
    c = (90, 90, 100)
    i.line([(8, 16), (17, 3)], c, 1.4)
    i.arc(14, 0, 21, 7, 300, 500, c, 1.4)
    i.line([(18.5, 5.5), (10, 17.5)], c, 1.4)
    i.arc(5, 12, 12, 19, 100, 300, c, 1.4)
    i.line([(6.2, 14.5), (14, 3.5)], c, 1.4)
    return i


def icon_priority():
    # A red exclamation mark; the drop-down arrow is drawn beside it.
    i = Icon(12, 18)
    i.rect(4, 1, 9, 12, fill=(220, 30, 30), outline=(140, 10, 10), radius=2)
    i.ellipse(4, 13, 9, 18, fill=(220, 30, 30), outline=(140, 10, 10))
    return i


def icon_sign():
    # A sheet with a ribbon seal and a pen across it.
    i = Icon(22, 18)
    i.rect(2, 1, 15, 17, fill=WHITE, outline=(90, 90, 110))
    for k in range(3):
        i.line([(4, 4 + 2.5 * k), (13, 4 + 2.5 * k)], (140, 140, 170), 0.8)
    i.polygon([(6, 12), (4.5, 17.5), (7, 16), (9, 17.5), (8, 12)], fill=(200, 40, 40))
    i.ellipse(4, 9, 10, 15, fill=(230, 180, 30), outline=(150, 100, 0))
    i.line([(12, 15), (20, 4)], (40, 40, 120), 2.4)
    i.line([(11, 17), (12.3, 14.6)], (20, 20, 20), 1.2)
    return i


def icon_encrypt():
    # A padlock.
    i = Icon(22, 18)
    i.arc(6, 0, 16, 12, 180, 360, (120, 120, 130), 2.2)
    i.line([(7.1, 6), (7.1, 8)], (120, 120, 130), 2.2)
    i.line([(14.9, 6), (14.9, 8)], (120, 120, 130), 2.2)
    i.rect(4, 8, 18, 18, fill=(240, 190, 40), outline=(150, 100, 0), radius=1.5)
    i.ellipse(9.5, 10.5, 12.5, 13.5, fill=(80, 50, 0))
    i.rect(10.4, 12, 11.6, 16, fill=(80, 50, 0))
    return i


def icon_offline():
    # A globe with a pulled plug in front of it.
    i = Icon(22, 18)
    i.ellipse(1, 0, 17, 16, fill=(90, 150, 230), outline=(20, 60, 150))
    i.ellipse(5, 0, 13, 16, outline=(220, 235, 255), width=0.8)
    i.line([(1, 8), (17, 8)], (220, 235, 255), 0.8)
    i.rect(12, 10, 19, 16, fill=(230, 230, 230), outline=(80, 80, 80))
    i.line([(19, 12), (22, 12)], (80, 80, 80), 1.0)
    i.line([(19, 14.5), (22, 14.5)], (80, 80, 80), 1.0)
    i.line([(9, 13), (12, 13)], (50, 50, 50), 1.6)
    return i


def icon_mail_small():
    # The window's own small icon: an envelope on a blue ground, 16 x 16.
    i = Icon(16, 16)
    i.rect(0, 2, 16, 14, fill=(255, 250, 225), outline=(120, 80, 10))
    i.line([(0.5, 2.5), (8, 8.5), (15.5, 2.5)], (120, 80, 10), 1.0)
    i.line([(0.5, 13.5), (6, 8)], (190, 150, 80), 0.8)
    i.line([(15.5, 13.5), (10, 8)], (190, 150, 80), 0.8)
    return i


def icon_logo():
    # The program's little mark at the right of the menu bar: a wave over a disc.
    i = Icon(20, 20)
    i.ellipse(0, 0, 20, 20, fill=(20, 110, 220), outline=(0, 60, 160))
    i.ellipse(3, 3, 17, 17, fill=(60, 160, 250))
    i.polygon([(4, 7), (16, 7), (16, 14), (4, 14)], fill=WHITE)
    i.line([(4, 7), (10, 11), (16, 7)], (0, 80, 190), 1.0)
    i.arc(-6, 12, 26, 28, 200, 340, (255, 200, 40), 1.6)
    return i


# ---------------------------------------------------------------------------
# The window, region by region
# ---------------------------------------------------------------------------

def draw_frame_and_title(base, draw):
    # Title bar, rows 0-29.
    vertical_gradient(draw, 0, 0, 819, 29, [TITLE_TOP, TITLE_MIDDLE, TITLE_MIDDLE, TITLE_BOTTOM])
    hline(draw, 0, 819, 0, (120, 180, 255))
    place(base, icon_mail_small(), 6, 7)
    put_text(draw, 29, 9, "新邮件", (0, 30, 120), TITLE_FONT)
    put_text(draw, 28, 8, "新邮件", WHITE, TITLE_FONT)
    # Minimise, maximise and close boxes.
    for x, colour in ((747, (40, 110, 245)), (770, (40, 110, 245)), (793, (226, 80, 40))):
        draw.rounded_rectangle([x, 5, x + 20, 25], radius=3, fill=colour, outline=WHITE)
    hline(draw, 752, 759, 19, WHITE)                    # minimise
    hline(draw, 752, 759, 20, WHITE)
    draw.rectangle([775, 10, 785, 20], outline=WHITE)   # maximise
    hline(draw, 775, 785, 11, WHITE)
    hline(draw, 775, 785, 12, WHITE)
    draw.line([(798, 10), (808, 20)], fill=WHITE, width=2)   # close
    draw.line([(808, 10), (798, 20)], fill=WHITE, width=2)
    # The blue edge: 4 pixels at both sides below the title bar and along the bottom.
    for x0, x1 in ((0, 3), (816, 819)):
        draw.rectangle([x0, 30, x1, 419], fill=FRAME)
    draw.rectangle([0, 416, 819, 419], fill=FRAME)
    vline(draw, 0, 30, 419, FRAME_OUTER)
    vline(draw, 819, 30, 419, FRAME_OUTER)
    hline(draw, 0, 819, 419, FRAME_OUTER)
    vline(draw, 3, 30, 416, FRAME_INNER)
    vline(draw, 816, 30, 416, FRAME_INNER)
    hline(draw, 3, 816, 416, FRAME_INNER)


MENU = ["文件(F)", "编辑(E)", "查看(V)", "插入(I)", "格式(O)", "工具(T)", "邮件(M)", "帮助(H)"]


def draw_menu_bar(base, draw):
    draw.rectangle([4, 30, 815, 51], fill=FACE)
    x = 12
    for item in MENU:
        right = put_text(draw, x, 36, item, BLACK)
        x = right + 15
    place(base, icon_logo(), 793, 31)
    hline(draw, 4, 815, 52, WHITE)


def draw_toolbar(base, draw):
    draw.rectangle([4, 53, 815, 103], fill=FACE)
    hline(draw, 4, 815, 104, FACE_DARK)
    # The grip at the left end of the toolbar.
    for y in range(58, 100, 3):
        draw.point([(10, y), (11, y)], fill=FACE_DARKER)
        draw.point([(11, y + 1), (12, y + 1)], fill=WHITE)
    # Lines between the button groups.
    for x in (80, 332, 462, 605):
        vline(draw, x, 56, 100, FACE_DARK)
        vline(draw, x + 1, 56, 100, WHITE)
    # The send button, its rim a little wider than the envelope and caption.
    raised(draw, 17, 57, 74, 101)
    place(base, icon_send(), 35, 66)
    put_text(draw, 34, 86, "发送", BLACK)
    # The other buttons: (centre x, picture, caption, greyed).
    buttons = [
        (113, icon_cut(), "剪切", True),
        (175, icon_copy(), "复制", True),
        (238, icon_paste(), "粘贴", True),
        (300, icon_undo(), "撤销", True),
        (368, icon_check_names(), "检查", False),
        (428, icon_spelling(), "拼写检查", True),
        (500, icon_attach(), "附件", False),
        (565, icon_priority(), "优先级", False),
        (640, icon_sign(), "签名", False),
        (702, icon_encrypt(), "加密", False),
        (764, icon_offline(), "脱机", False),
    ]
    for centre, picture, caption, greyed in buttons:
        width = picture.size[0]
        left = centre - width // 2
        if caption == "优先级":
            left -= 4
            triangle_down(draw, left + width + 5, 73, BLACK, half=2)
        place(base, picture, left, 64, greyed)
        if greyed:
            text_left = centre - ink_offset(caption, UI_FONT)[2] // 2
            put_text_greyed(draw, text_left, 86, caption)
        else:
            put_text_centred(draw, centre, 86, caption, BLACK)


def address_book(draw, x, y):
    """A small address book, 15 x 15, its top-left at (x, y)."""
    draw.rectangle([x + 2, y, x + 14, y + 14], fill=(60, 110, 190), outline=(20, 50, 120))
    draw.rectangle([x + 4, y + 2, x + 12, y + 12], fill=(250, 246, 225))
    draw.ellipse([x + 6, y + 3, x + 10, y + 7], fill=(200, 140, 100))
    draw.rectangle([x + 5, y + 8, x + 11, y + 11], fill=(90, 120, 200))
    for k in (2, 6, 10):
        draw.rectangle([x, y + k, x + 3, y + k + 1], fill=(180, 180, 180))


def draw_address_rows(base, draw):
    draw.rectangle([4, 105, 815, 195], fill=FACE)
    draw.rectangle([97, 111, 804, 188], fill=WHITE)
    # Faint traces of the dividers between the rows.
    for top, profile in ((133, (252, 246, 240, 246, 252)), (160, (252, 247, 241, 241, 247, 252))):
        for k, v in enumerate(profile):
            hline(draw, 97, 804, top + k, (v, v, v - 2))
    # To and copy: an address-book button and an underlined label each.
    for y, label in ((114, "收件人:"), (141, "抄送:")):
        address_book(draw, 16, y - 1)
        right = put_text(draw, 35, y, label, BLACK)
        hline(draw, 35, right, y + 13, BLACK)
    put_text(draw, 35, 168, "主题:", BLACK)


FORMAT_BUTTONS = ["style", "bold", "italic", "underline", "colour", None,
                  "bullets", "numbers", None, "outdent", "indent", None,
                  "left", "centre", "right", "justify", None, "rule", "greyed", "picture"]


def format_glyph(base, draw, kind, x, y):
    """Draws one formatting button's face, 20 x 18 pixels, with top-left (x, y)."""
    ink = (20, 20, 20)
    if kind == "style":
        i = Icon(20, 18)
        font = ImageFont.truetype(LATIN_BOLD_FONT, 10 * Icon.SCALE)
        i.draw.text((2 * Icon.SCALE, 0), "A", font=font, fill=(40, 40, 120))
        i.rect(12, 3, 18, 15, fill=WHITE, outline=(90, 90, 110))
        for k in range(3):
            i.line([(13.5, 6 + 3 * k), (16.5, 6 + 3 * k)], (120, 120, 160), 0.8)
        place(base, i, x, y)
    elif kind in ("bold", "italic", "underline", "colour"):
        text = {"bold": "B", "italic": "I", "underline": "U", "colour": "A"}[kind]
        face = LATIN_SERIF_ITALIC_FONT if kind == "italic" else LATIN_BOLD_FONT
        font = ImageFont.truetype(face, 12)
        put_text_centred(draw, x + 10, y + 3, text, ink, font)
        if kind == "underline":
            hline(draw, x + 6, x + 13, y + 15, ink)
        if kind == "colour":
            draw.rectangle([x + 4, y + 15, x + 15, y + 17], fill=(220, 0, 0))
    elif kind in ("bullets", "numbers"):
        for k in range(3):
            ly = y + 4 + 5 * k
            if kind == "bullets":
                draw.rectangle([x + 4, ly - 1, x + 5, ly], fill=ink)
            else:
                draw.rectangle([x + 3, ly - 1, x + 5, ly + 1], outline=(40, 40, 140))
            hline(draw, x + 8, x + 16, ly, ink)
    elif kind in ("outdent", "indent"):
        for k in range(5):
            ly = y + 3 + 3 * k
            hline(draw, x + (10 if 0 < k < 4 else 3), x + 17, ly, ink)
        tip, back = (x + 3, x + 7) if kind == "outdent" else (x + 7, x + 3)
        draw.polygon([(back, y + 6), (back, y + 12), (tip, y + 9)], fill=(30, 60, 180))
    elif kind in ("left", "centre", "right", "justify"):
        for k in range(5):
            ly = y + 3 + 3 * k
            long_line = k % 2 == 0 or kind == "justify"
            length = 14 if long_line else 9
            start = {"left": x + 3, "centre": x + 10 - length // 2,
                     "right": x + 17 - length, "justify": x + 3}[kind]
            hline(draw, start, start + length - 1, ly, ink)
    elif kind == "rule":
        hline(draw, x + 2, x + 17, y + 8, FACE_DARKER)
        hline(draw, x + 2, x + 17, y + 9, WHITE)
    elif kind == "greyed":
        # A link of two chain rings, greyed out.
        i = Icon(20, 18)
        i.rect(2, 6, 11, 12, outline=(40, 80, 180), width=1.6, radius=3)
        i.rect(9, 6, 18, 12, outline=(40, 80, 180), width=1.6, radius=3)
        place(base, i, x, y, greyed=True)
    elif kind == "picture":
        i = Icon(20, 18)
        i.rect(2, 2, 18, 16, fill=(150, 200, 250), outline=(60, 60, 80))
        i.polygon([(3, 15), (8, 8), (12, 12), (14, 10), (17, 15)], fill=(40, 150, 60))
        i.ellipse(12, 4, 16, 8, fill=(255, 210, 40))
        place(base, i, x, y)


def combo_box(draw, x0, x1, text):
    draw.rectangle([x0, 201, x1, 220], fill=WHITE, outline=FIELD_EDGE)
    put_text(draw, x0 + 4, 206, text, BLACK)
    draw.rectangle([x1 - 15, 203, x1 - 2, 218], fill=(200, 214, 246), outline=(160, 180, 230))
    triangle_down(draw, x1 - 9, 209, (70, 80, 120))


def draw_formatting_bar(base, draw):
    hline(draw, 4, 815, 196, FACE_DARK)
    hline(draw, 4, 815, 197, WHITE)
    draw.rectangle([4, 198, 815, 223], fill=FACE)
    hline(draw, 4, 815, 224, FACE_DARK)
    hline(draw, 4, 815, 225, WHITE)
    combo_box(draw, 10, 128, "宋体")
    combo_box(draw, 134, 178, "10")
    x = 188
    for kind in FORMAT_BUTTONS:
        if kind is None:
            vline(draw, x + 2, 201, 220, FACE_DARK)
            vline(draw, x + 3, 201, 220, WHITE)
            x += 8
            continue
        format_glyph(base, draw, kind, x, 202)
        x += 24


def draw_body(base, draw):
    draw.rectangle([4, 226, 815, 393], fill=FACE)
    draw.rectangle([8, 226, 795, 393], fill=WHITE)
    # The vertical scroll bar with greyed arrows at its ends.
    draw.rectangle([796, 226, 812, 393], fill=(244, 243, 238))
    for top in (226, 377):
        draw.rounded_rectangle([796, top, 812, top + 16], radius=2, fill=(225, 234, 252),
                               outline=(190, 205, 240))
    grey = (190, 190, 190)
    for i in range(4):
        hline(draw, 804 - i, 804 + i, 232 + i, grey)      # up
        hline(draw, 804 - i, 804 + i, 388 - i, grey)      # down


def draw_status_bar(base, draw):
    hline(draw, 4, 815, 394, FACE_DARK)
    draw.rectangle([4, 395, 815, 415], fill=FACE)
    # The size grip: dots stepping down to the lower right corner.
    for row in range(4):
        for col in range(row + 1):
            gx, gy = 812 - col * 4, 412 - (row - col) * 4
            draw.rectangle([gx - 1, gy - 1, gx, gy], fill=WHITE)
            draw.rectangle([gx - 2, gy - 2, gx - 1, gy - 1], fill=FACE_DARK)


def draw_window():
    base = Image.new("RGBA", SIZE, FACE + (255,))
    draw = ImageDraw.Draw(base)
    draw_frame_and_title(base, draw)
    draw_menu_bar(base, draw)
    draw_toolbar(base, draw)
    draw_address_rows(base, draw)
    draw_formatting_bar(base, draw)
    draw_body(base, draw)
    draw_status_bar(base, draw)
    return base.convert("RGB")


def main():
    data = jpeg_bytes(draw_window())
    check_jpeg(data, *SIZE)
    with open(os.path.join(HERE, "background.jpg"), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
