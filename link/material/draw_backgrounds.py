#!/usr/bin/python3
"""Draws the background pictures of the two connection-drawing exercises.

    Quenlo/background.bmp  650 x 450, 24-bit uncompressed Windows bitmap:
                           six logos of kinds of Internet programs and four
                           captions naming what they are used for.
    Varsk/background.jpg   621 x 429 JFIF JPEG: five network devices and
                           their five names.

Everything is drawn from simple shapes and text; the logos are made-up marks,
not those of any real product. Each logo shows the kind of program by its
picture alone: its only word is an invented brand name that says nothing of what
the program does, so that the student matches logos, not words, with the
captions. Run it with no arguments from anywhere; it writes both files next to
itself and gives the same bytes on every run.

Needs Debian's python3-pil, fonts-arphic-uming (Chinese captions) and
fonts-dejavu-core (Latin letters).
"""

import math
import os
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "art"))

from jpeg_file import check_jpeg, jpeg_bytes  # noqa: E402

CJK_FONT = "/usr/share/fonts/truetype/arphic/uming.ttc"
CJK_FONT_INDEX = 0          # AR PL UMing CN
LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
LATIN_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SERIF_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

SUPERSAMPLE = 4             # shapes are drawn this many times larger, then reduced
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------------------
# Drawing surface
# ---------------------------------------------------------------------------

class Sheet:
    """A picture drawn at SUPERSAMPLE times its size for smooth edges.

    All coordinates given to its methods are in pixels of the final picture;
    a box (x0, y0, x1, y1) covers x0 <= x < x1, y0 <= y < y1.
    """

    def __init__(self, width, height, ground):
        self.width = width
        self.height = height
        self.big = Image.new("RGB", (width * SUPERSAMPLE, height * SUPERSAMPLE), ground)
        self.item_box = None

    def item(self, left, top, width, height):
        """Keeps all painting that follows inside the box of one item (None: anywhere)."""
        self.item_box = (left, top, left + width, top + height)

    # -- coordinates --------------------------------------------------------
    @staticmethod
    def _p(points):
        return [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in points]

    @staticmethod
    def _b(x0, y0, x1, y1):
        s = SUPERSAMPLE
        return [round(x0 * s), round(y0 * s), round(x1 * s) - 1, round(y1 * s) - 1]

    @staticmethod
    def _w(width):
        return max(1, round(width * SUPERSAMPLE))

    # -- masks --------------------------------------------------------------
    def _mask(self, draw):
        mask = Image.new("L", self.big.size, 0)
        draw(ImageDraw.Draw(mask))
        return mask

    def rect(self, x0, y0, x1, y1, radius=0):
        if radius:
            return self._mask(lambda d: d.rounded_rectangle(
                self._b(x0, y0, x1, y1), radius=radius * SUPERSAMPLE, fill=255))
        return self._mask(lambda d: d.rectangle(self._b(x0, y0, x1, y1), fill=255))

    def ellipse(self, x0, y0, x1, y1):
        return self._mask(lambda d: d.ellipse(self._b(x0, y0, x1, y1), fill=255))

    def ring(self, x0, y0, x1, y1, width):
        return self._mask(lambda d: d.ellipse(self._b(x0, y0, x1, y1), outline=255,
                                              width=self._w(width)))

    def arc(self, x0, y0, x1, y1, start, end, width):
        return self._mask(lambda d: d.arc(self._b(x0, y0, x1, y1), start, end, fill=255,
                                          width=self._w(width)))

    def polygon(self, points):
        return self._mask(lambda d: d.polygon(self._p(points), fill=255))

    def line(self, points, width, closed=False):
        pts = list(points) + ([points[0], points[1]] if closed else [])
        return self._mask(lambda d: d.line(self._p(pts), fill=255, width=self._w(width),
                                           joint="curve"))

    def outline(self, points, width):
        return self.line(points, width, closed=True)

    def rect_outline(self, x0, y0, x1, y1, width, radius=0):
        box = self._b(x0, y0, x1, y1)
        if radius:
            return self._mask(lambda d: d.rounded_rectangle(
                box, radius=radius * SUPERSAMPLE, outline=255, width=self._w(width)))
        return self._mask(lambda d: d.rectangle(box, outline=255, width=self._w(width)))

    @staticmethod
    def both(a, b):
        return ImageChops.multiply(a, b)

    @staticmethod
    def either(a, b):
        return ImageChops.lighter(a, b)

    @staticmethod
    def without(a, b):
        return ImageChops.subtract(a, b)

    # -- paint --------------------------------------------------------------
    def fill(self, mask, paint, clip=None):
        """Paints the mask with a colour or a gradient, clipped to the item's box."""
        for box in (clip, self.item_box):
            if box is not None:
                mask = self.both(mask, self.rect(*box))
        area = mask.getbbox()
        if area is None:
            return
        if isinstance(paint, tuple):
            self.big.paste(paint, area, mask.crop(area))
        else:
            self.big.paste(paint(area), area, mask.crop(area))

    def shape(self, mask, paint, edge=None, edge_width=1.0):
        """Fills a mask and draws a line of edge colour round its border."""
        self.fill(mask, paint)
        if edge is not None:
            self.fill(self._edge_of(mask, edge_width), edge)

    def _edge_of(self, mask, width):
        """The band of the given width just inside the mask's border."""
        area = mask.getbbox()
        if area is None:
            return mask
        grow = self._w(width) + 2
        area = (max(0, area[0] - grow), max(0, area[1] - grow),
                min(mask.width, area[2] + grow), min(mask.height, area[3] + grow))
        part = mask.crop(area)
        inner = part.filter(ImageFilter.MinFilter(2 * self._w(width) + 1))
        edge = Image.new("L", mask.size, 0)
        edge.paste(self.without(part, inner), area[:2])
        return edge

    # -- text ---------------------------------------------------------------
    def text(self, text, box, colour, font=None, keep_aspect=True, align="center",
             valign="center", stroke=0.0):
        """Draws text so that its ink fills the box (or fits it, keeping its shape).

        The ink box is measured, not the font's advance box, so the glyphs
        themselves touch the edges that the box gives.
        """
        x0, y0, x1, y1 = box
        ink = text_ink(text, font or (CJK_FONT, CJK_FONT_INDEX), stroke)
        w, h = (x1 - x0) * SUPERSAMPLE, (y1 - y0) * SUPERSAMPLE
        if keep_aspect:
            scale = min(w / ink.width, h / ink.height)
            tw, th = max(1, round(ink.width * scale)), max(1, round(ink.height * scale))
        else:
            tw, th = round(w), round(h)
        left = {"left": 0, "center": (w - tw) / 2, "right": w - tw}[align]
        top = {"top": 0, "center": (h - th) / 2, "bottom": h - th}[valign]
        mask = Image.new("L", self.big.size, 0)
        mask.paste(ink.resize((tw, th), Image.LANCZOS),
                   (round(x0 * SUPERSAMPLE + left), round(y0 * SUPERSAMPLE + top)))
        self.fill(mask, colour)

    # -- result -------------------------------------------------------------
    def picture(self):
        return self.big.reduce(SUPERSAMPLE)


def text_ink(text, font_spec, stroke=0.0):
    """The text rendered large as an 8-bit mask, cropped to its ink."""
    path, index = font_spec
    size = 200
    font = ImageFont.truetype(path, size, index=index)
    stroke_px = round(stroke * size)
    left, top, right, bottom = font.getbbox(text, stroke_width=stroke_px)
    pad = 8 + stroke_px
    mask = Image.new("L", (right - left + 2 * pad, bottom - top + 2 * pad), 0)
    ImageDraw.Draw(mask).text((pad - left, pad - top), text, font=font, fill=255,
                              stroke_width=stroke_px, stroke_fill=255)
    return mask.crop(mask.getbbox())


def linear(c0, c1, box, vertical=True):
    """A paint that runs from c0 to c1 across a box given in picture pixels."""
    x0, y0, x1, y1 = [v * SUPERSAMPLE for v in box]

    def paint(area):
        ax0, ay0, ax1, ay1 = area
        width, height = ax1 - ax0, ay1 - ay0
        if vertical:
            ramp = [_mix(c0, c1, _clamp((ay0 + y + 0.5 - y0) / max(1, y1 - y0)))
                    for y in range(height)]
            strip = Image.new("RGB", (1, height))
            strip.putdata(ramp)
        else:
            ramp = [_mix(c0, c1, _clamp((ax0 + x + 0.5 - x0) / max(1, x1 - x0)))
                    for x in range(width)]
            strip = Image.new("RGB", (width, 1))
            strip.putdata(ramp)
        return strip.resize((width, height), Image.NEAREST)
    return paint


def radial(c_in, c_out, centre, radius):
    """A paint that runs from c_in at the centre to c_out at the radius and beyond."""
    cx, cy = centre[0] * SUPERSAMPLE, centre[1] * SUPERSAMPLE
    r = max(1, round(radius * SUPERSAMPLE))

    def paint(area):
        ax0, ay0, ax1, ay1 = area
        ramp = Image.new("L", (ax1 - ax0, ay1 - ay0), 255)
        # Image.radial_gradient reaches 255 at a radius of 128 of its 256 pixels.
        disc = Image.radial_gradient("L").resize((2 * r, 2 * r), Image.BILINEAR)
        ramp.paste(disc, (round(cx - r - ax0), round(cy - r - ay0)))
        return Image.composite(Image.new("RGB", ramp.size, c_out),
                               Image.new("RGB", ramp.size, c_in), ramp)
    return paint


def _clamp(t):
    return 0.0 if t < 0 else 1.0 if t > 1 else t


def _mix(c0, c1, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c0, c1))


def shade(colour, factor):
    """The colour made darker (factor < 1) or lighter (factor > 1)."""
    if factor <= 1:
        return tuple(round(c * factor) for c in colour)
    return tuple(round(c + (255 - c) * (factor - 1)) for c in colour)


# ---------------------------------------------------------------------------
# File writers
# ---------------------------------------------------------------------------

BMP_PIXELS_PER_METRE = 3780          # 96 dots per inch


def bmp_bytes(picture):
    """A bottom-up 24-bit uncompressed Windows bitmap with a 40-byte info header."""
    width, height = picture.size
    row = width * 3
    stride = (row + 3) // 4 * 4
    image_size = stride * height
    file_header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, image_size,
                              BMP_PIXELS_PER_METRE, BMP_PIXELS_PER_METRE, 0, 0)
    raw = picture.convert("RGB").tobytes("raw", "BGR")
    padding = b"\0" * (stride - row)
    rows = [raw[y * row:(y + 1) * row] + padding for y in range(height - 1, -1, -1)]
    return file_header + info_header + b"".join(rows)


def check_bmp(data, width, height):
    """Reads the headers back and fails unless every field is as written."""
    row = (width * 3 + 3) // 4 * 4
    fields = struct.unpack("<2sIHHIIiiHHIIiiII", data[:54])
    expected = (b"BM", 54 + row * height, 0, 0, 54, 40, width, height, 1, 24, 0,
                row * height, BMP_PIXELS_PER_METRE, BMP_PIXELS_PER_METRE, 0, 0)
    if fields != expected or len(data) != 54 + row * height:
        raise AssertionError("bitmap header %r, length %d; wanted %r"
                             % (fields, len(data), expected))


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# The Internet programs picture (Quenlo)
# ---------------------------------------------------------------------------

QUENLO_SIZE = (650, 450)
QUENLO_GROUND = (227, 227, 208)

# Caption texts and the boxes their ink fills: left, top, width, height.
QUENLO_CAPTIONS = [
    ("浏览网页", (79, 211, 101, 28)),
    ("收发邮件", (225, 211, 101, 28)),
    ("下载软件", (370, 211, 101, 28)),
    ("即时通讯", (509, 211, 100, 28)),
]


def globe(sheet, x0, y0, size, light, dark, land, grid=WHITE):
    """A shaded globe with a grid of meridians and parallels and some land."""
    x1, y1 = x0 + size, y0 + size
    r = size / 2
    cx, cy = x0 + r, y0 + r
    ball = sheet.ellipse(x0, y0, x1, y1)
    sheet.fill(ball, radial(light, dark, (cx - 0.3 * r, cy - 0.35 * r), 1.45 * r))
    # Land: a few rounded blobs, kept on the ball.
    blobs = [(-0.62, -0.55, 0.05, 0.0), (-0.35, -0.1, 0.0, 0.62), (0.18, -0.72, 0.68, -0.2),
             (0.25, 0.05, 0.72, 0.55)]
    for bx0, by0, bx1, by1 in blobs:
        sheet.fill(sheet.both(ball, sheet.ellipse(cx + bx0 * r, cy + by0 * r,
                                                  cx + bx1 * r, cy + by1 * r)), land)
    line = max(1.0, size / 55)
    lines = None
    for k in (0.35, 0.72):                       # meridians
        m = sheet.ring(cx - k * r, y0, cx + k * r, y1, line)
        lines = m if lines is None else sheet.either(lines, m)
    lines = sheet.either(lines, sheet.line([(cx, y0), (cx, y1)], line))
    for k in (-0.5, 0.0, 0.5):                   # parallels
        lines = sheet.either(lines, sheet.line([(x0, cy + k * r), (x1, cy + k * r)], line))
    sheet.fill(sheet.both(lines, ball), grid)
    sheet.fill(sheet.ring(x0, y0, x1, y1, line * 1.3), dark)
    # A soft highlight at the upper left.
    sheet.fill(sheet.ellipse(cx - 0.62 * r, cy - 0.72 * r, cx - 0.12 * r, cy - 0.38 * r),
               shade(light, 1.45))


def envelope(sheet, x0, y0, x1, y1, paper, edge, flap, line_width=1.5):
    """A closed envelope seen from the back: paper, two side folds and the flap."""
    body = sheet.rect(x0, y0, x1, y1, radius=min(x1 - x0, y1 - y0) * 0.06)
    sheet.fill(body, linear(shade(paper, 1.0), shade(paper, 0.9), (x0, y0, x1, y1)))
    mid_x, mid_y = (x0 + x1) / 2, y0 + (y1 - y0) * 0.58
    sheet.fill(sheet.both(body, sheet.polygon([(x0, y1), (mid_x, y0 + (y1 - y0) * 0.45),
                                               (x1, y1)])), shade(paper, 0.93))
    sheet.fill(sheet.line([(x0, y1), (mid_x, y0 + (y1 - y0) * 0.45), (x1, y1)],
                          line_width * 0.8), shade(edge, 1.3))
    sheet.fill(sheet.polygon([(x0, y0), (x1, y0), (mid_x, mid_y)]), flap)
    sheet.fill(sheet.line([(x0, y0), (mid_x, mid_y), (x1, y0)], line_width), edge)
    sheet.fill(sheet.rect_outline(x0, y0, x1, y1, line_width,
                                  radius=min(x1 - x0, y1 - y0) * 0.06), edge)


def wordmark(sheet, name, box, colour, font=LATIN_BOLD_FONT, align="left"):
    """The made-up brand name of a logo, filling its box as far as its shape allows."""
    sheet.text(name, box, colour, font=(font, 0), align=align)


def draw_browser_logo(sheet):
    # Box 10, 32, 188 x 81: a blue globe and its brand name.
    sheet.item(10, 32, 188, 81)
    globe(sheet, 10, 32, 81, (120, 190, 255), (16, 64, 168), (60, 150, 80))
    wordmark(sheet, "Ostrano", (99, 52, 198, 92), (20, 60, 150), align="right")


def draw_messenger_logo(sheet):
    # Box 257, 39, 188 x 75: two speech bubbles and the brand name.
    sheet.item(257, 39, 188, 75)
    back = sheet.either(sheet.rect(300, 39, 370, 92, radius=20),
                        sheet.polygon([(350, 84), (368, 104), (340, 90)]))
    sheet.shape(back, linear((150, 220, 120), (60, 160, 60), (300, 39, 370, 104)),
                edge=(40, 120, 40), edge_width=1.2)
    front = sheet.either(sheet.rect(257, 48, 345, 104, radius=22),
                         sheet.polygon([(270, 96), (262, 114), (292, 100)]))
    sheet.shape(front, linear((255, 196, 80), (236, 120, 10), (257, 48, 345, 114)),
                edge=(170, 80, 0), edge_width=1.2)
    for x in (281, 301, 321):
        sheet.fill(sheet.ellipse(x - 6, 70, x + 6, 82), WHITE)
    wordmark(sheet, "kivvo", (374, 56, 445, 96), (200, 90, 0), align="right")


def draw_download_logo(sheet):
    # Box 468, 39, 174 x 66: a green arrow down into a tray, the brand name and a bar under it
    # that runs on past the canvas's right edge.
    sheet.item(468, 39, 174, 66)
    tray = sheet.polygon([(468, 78), (478, 78), (478, 96), (526, 96), (526, 78), (536, 78),
                          (536, 105), (468, 105)])
    sheet.shape(tray, linear((120, 130, 140), (60, 66, 76), (468, 78, 536, 105)),
                edge=(40, 44, 52))
    arrow = sheet.polygon([(490, 39), (514, 39), (514, 64), (528, 64), (502, 93),
                           (476, 64), (490, 64)])
    sheet.shape(arrow, linear((130, 230, 110), (20, 150, 40), (476, 39, 528, 93)),
                edge=(10, 100, 30), edge_width=1.2)
    wordmark(sheet, "Tarrun", (544, 50, 616, 84), (20, 120, 40))
    sheet.fill(sheet.rect(544, 90, 650, 97, radius=3.5),
               linear((130, 230, 110), (20, 150, 40), (544, 90, 642, 97), vertical=False))


def draw_mail_client_logo(sheet):
    # Box 55, 334, 168 x 116, down to the bottom edge: a tile with an envelope and the brand name.
    sheet.item(55, 334, 168, 116)
    tile = sheet.rect(55, 334, 223, 470, radius=18)
    sheet.shape(tile, linear((96, 170, 240), (20, 80, 170), (55, 334, 223, 450)),
                edge=(16, 60, 140), edge_width=1.5)
    envelope(sheet, 82, 346, 196, 400, (255, 255, 250), (30, 70, 150), (214, 230, 250))
    stamp = sheet.rect(174, 350, 190, 368)
    sheet.fill(stamp, (230, 60, 50))
    sheet.fill(sheet.rect_outline(174, 350, 190, 368, 1), WHITE)
    wordmark(sheet, "Orlith", (72, 408, 206, 432), WHITE, font=SERIF_BOLD_FONT, align="center")


def draw_web_mail_logo(sheet):
    # Box 248, 346, 170 x 85: an envelope with an at-sign disc and the brand name.
    sheet.item(248, 346, 170, 85)
    envelope(sheet, 248, 370, 326, 431, (255, 250, 240), (170, 40, 30), (250, 215, 200))
    disc = sheet.ellipse(296, 346, 336, 386)
    sheet.shape(disc, radial((255, 110, 90), (190, 30, 20), (308, 356), 34),
                edge=(140, 20, 10), edge_width=1.2)
    sheet.text("@", (302, 352, 330, 380), WHITE, font=(LATIN_BOLD_FONT, 0))
    wordmark(sheet, "Yulo", (342, 384, 418, 420), (180, 30, 20), font=SERIF_BOLD_FONT,
             align="right")


def draw_second_browser_logo(sheet):
    # Box 468, 325, 152 x 107: a green globe in an orange ring and the brand name.
    sheet.item(468, 325, 152, 107)
    ring_box = (468, 346, 620, 382)
    sheet.fill(sheet.arc(*ring_box, 180, 360, 6), (200, 110, 20))   # back half
    globe(sheet, 507, 325, 74, (150, 235, 200), (0, 110, 90), (240, 200, 90))
    sheet.fill(sheet.arc(*ring_box, 0, 180, 6), (255, 150, 30))     # front half
    sheet.fill(sheet.arc(468.6, 346.6, 619.4, 381.4, 20, 160, 2), (255, 210, 120))
    wordmark(sheet, "Sinqua", (490, 404, 598, 432), (0, 100, 80), align="center")


def draw_quenlo():
    sheet = Sheet(*QUENLO_SIZE, QUENLO_GROUND)
    draw_browser_logo(sheet)
    draw_messenger_logo(sheet)
    draw_download_logo(sheet)
    draw_mail_client_logo(sheet)
    draw_web_mail_logo(sheet)
    draw_second_browser_logo(sheet)
    sheet.item_box = None
    for text, (left, top, width, height) in QUENLO_CAPTIONS:
        sheet.text(text, (left, top, left + width, top + height), BLACK, keep_aspect=False)
    return sheet.picture()


# ---------------------------------------------------------------------------
# The network hardware picture (Varsk)
# ---------------------------------------------------------------------------

VARSK_SIZE = (621, 429)
VARSK_GROUND = (228, 227, 209)

# Caption texts, their font and the boxes their ink fills: left, top, width, height.
VARSK_CAPTIONS = [
    ("ADSL MODEM", (LATIN_FONT, 0), (67, 229, 132, 18)),
    ("无线路由器", None, (246, 225, 96, 21)),
    ("双绞线", None, (370, 225, 59, 21)),
    ("网卡", None, (456, 226, 39, 21)),
    ("交换机", None, (523, 225, 59, 21)),
]


def box_in_view(sheet, front, depth, top_paint, front_paint, side_paint, edge):
    """A box in oblique view: front rectangle, top and right faces going back by depth."""
    x0, y0, x1, y1 = front
    dx, dy = depth
    top = sheet.polygon([(x0, y0), (x1, y0), (x1 + dx, y0 + dy), (x0 + dx, y0 + dy)])
    side = sheet.polygon([(x1, y0), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1)])
    face = sheet.rect(x0, y0, x1, y1)
    sheet.fill(top, top_paint)
    sheet.fill(side, side_paint)
    sheet.fill(face, front_paint)
    for mask in (top, side, face):
        sheet.fill(sheet._edge_of(mask, 0.8), edge)


def led(sheet, cx, cy, radius, colour):
    sheet.fill(sheet.ellipse(cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1),
               (40, 40, 40))
    sheet.fill(sheet.ellipse(cx - radius, cy - radius, cx + radius, cy + radius),
               radial(shade(colour, 1.6), colour, (cx - radius * 0.3, cy - radius * 0.3),
                      radius * 1.2))


def socket(sheet, x0, y0, width, height, body=(30, 30, 34), rim=(150, 150, 150)):
    """A network socket seen from the front: rim, dark opening, latch notch and contacts."""
    x1, y1 = x0 + width, y0 + height
    sheet.fill(sheet.rect(x0, y0, x1, y1), rim)
    sheet.fill(sheet.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1), body)
    notch_w = width * 0.36
    sheet.fill(sheet.rect(x0 + (width - notch_w) / 2, y1 - 1 - height * 0.28,
                          x0 + (width + notch_w) / 2, y1 - 1), rim)
    step = (width - 4) / 8
    for i in range(8):
        cx = x0 + 2 + step * (i + 0.5)
        sheet.fill(sheet.rect(cx - step * 0.22, y0 + 2, cx + step * 0.22, y0 + 2 + height * 0.22),
                   (200, 170, 60))


def draw_modem(sheet):
    # Box 0, 0, 189 x 146, against the top and left edges: a small desktop box.
    sheet.item(0, 0, 189, 146)
    front = (0, 52, 158, 146)
    box_in_view(sheet, front, (31, -52),
                linear((246, 246, 242), (214, 214, 208), (0, 0, 189, 52)),
                linear((236, 236, 232), (190, 190, 186), (0, 52, 158, 146)),
                linear((170, 170, 168), (140, 140, 138), (158, 0, 189, 146), vertical=False),
                (110, 110, 110))
    # Ventilation slots on the top face, following its slant.
    for row in range(4):
        t = 0.18 + row * 0.19
        for col in range(7):
            u = 0.12 + col * 0.11
            x = u * 158 + t * 31
            y = 52 - t * 52
            sheet.fill(sheet.line([(x, y), (x + 10, y)], 2.4), (90, 90, 96))
    # A dark front strip with a row of indicator lights.
    sheet.fill(sheet.rect(10, 96, 150, 118, radius=4), linear((70, 74, 82), (30, 32, 38),
                                                               (0, 96, 158, 118)))
    colours = [(40, 220, 60), (40, 220, 60), (255, 170, 0), (40, 220, 60), (40, 220, 60)]
    for i, colour in enumerate(colours):
        led(sheet, 28 + i * 26, 107, 3.4, colour)
    # Feet and a seam along the front.
    sheet.fill(sheet.line([(0, 126), (158, 126)], 1), (170, 170, 166))
    sheet.fill(sheet.rect(14, 140, 34, 146), (60, 60, 60))
    sheet.fill(sheet.rect(124, 140, 144, 146), (60, 60, 60))


def draw_network_card(sheet):
    # Box 208, 11, 271 x 152: an expansion card with its bracket and one socket.
    sheet.item(208, 11, 271, 152)
    board = sheet.polygon([(232, 20), (479, 20), (479, 138), (446, 138), (446, 148),
                           (298, 148), (298, 138), (232, 138)])
    sheet.shape(board, linear((40, 140, 80), (14, 96, 50), (232, 20, 479, 148)),
                edge=(8, 60, 30))
    # Gold contact fingers along the lower edge, with the key notch.
    for i in range(34):
        x = 302 + i * 4.25
        if 360 <= x < 368:
            continue
        sheet.fill(sheet.rect(x, 141, x + 2.6, 160), linear((250, 220, 110), (200, 150, 40),
                                                            (0, 141, 1, 160)))
    sheet.fill(sheet.rect(359, 138, 369, 163), VARSK_GROUND)
    # Copper traces.
    trace = (60, 170, 100)
    for i in range(7):
        y = 60 + i * 9
        sheet.fill(sheet.line([(300, y), (335 - i * 2, y), (352, y + 18)], 1), trace)
    for i in range(6):
        x = 318 + i * 12
        sheet.fill(sheet.line([(x, 138), (x, 118), (x + 40, 104)], 1), trace)
    # The controller chip, a smaller chip, crystal and parts.
    sheet.fill(sheet.rect(340, 44, 402, 106), (200, 200, 190))
    sheet.fill(sheet.rect(343, 47, 399, 103), linear((60, 60, 64), (20, 20, 24),
                                                     (343, 47, 399, 103)))
    for i in range(12):
        for side in (0, 1):
            x = 346 + i * 4.4
            sheet.fill(sheet.rect(x, 41 + side * 64, x + 2, 44 + side * 64), (210, 210, 210))
            y = 50 + i * 4.4
            sheet.fill(sheet.rect(337 + side * 65, y, 340 + side * 65, y + 2), (210, 210, 210))
    sheet.fill(sheet.ellipse(362, 66, 370, 74), (70, 70, 76))
    sheet.fill(sheet.rect(420, 40, 452, 62), (28, 28, 30))
    sheet.fill(sheet.rect(420, 74, 448, 88, radius=6), linear((230, 230, 230), (150, 150, 150),
                                                              (420, 74, 448, 88)))
    for i, colour in enumerate([(30, 30, 30), (160, 110, 40), (30, 30, 30), (40, 60, 150)]):
        sheet.fill(sheet.rect(418 + i * 12, 100, 426 + i * 12, 108), colour)
    sheet.fill(sheet.ellipse(456, 100, 470, 114), (40, 40, 120))
    sheet.fill(sheet.ellipse(459, 103, 467, 111), (150, 160, 200))
    for i in range(3):
        sheet.fill(sheet.ellipse(300 + i * 12, 30, 308 + i * 12, 38), (230, 230, 230))
    # The socket's metal shield next to the bracket.
    shield = sheet.rect(234, 52, 284, 112, radius=2)
    sheet.shape(shield, linear((236, 236, 240), (150, 150, 156), (234, 52, 284, 112),
                               vertical=False), edge=(90, 90, 96))
    sheet.fill(sheet.rect(240, 58, 278, 64), (200, 200, 206))
    led(sheet, 244, 102, 2.5, (40, 220, 60))
    led(sheet, 274, 102, 2.5, (255, 170, 0))
    # The metal bracket, with its bent-over top and the tongue below.
    bracket = sheet.polygon([(208, 11), (242, 11), (242, 18), (228, 18), (228, 150),
                             (222, 163), (216, 163), (214, 150), (214, 18), (208, 18)])
    sheet.shape(bracket, linear((240, 240, 244), (160, 160, 168), (208, 11, 228, 163),
                                vertical=False), edge=(100, 100, 108))
    sheet.fill(sheet.ellipse(234, 12, 240, 17), (120, 120, 126))
    # The socket's opening in the bracket, its latch notch facing outwards.
    sheet.fill(sheet.rect(214.5, 62, 227.5, 102), (70, 70, 76))
    sheet.fill(sheet.rect(216, 64, 226, 100), (24, 24, 28))
    sheet.fill(sheet.rect(216, 76, 220, 88), (90, 90, 96))
    for i in range(8):
        sheet.fill(sheet.rect(223, 66 + i * 4.2, 226, 67.6 + i * 4.2), (210, 180, 70))


def draw_twisted_pair(sheet):
    # Box 497, 11, 111 x 113: a cut cable end with its four wire pairs fanned out.
    sheet.item(497, 11, 111, 113)
    clip = (497, 11, 608, 124)
    cut = (542, 80)
    # The outer jacket, coming in from the lower left corner.
    direction = (-0.70, 0.71)
    normal = (direction[1], -direction[0])
    half = 13
    far = (cut[0] + direction[0] * 90, cut[1] + direction[1] * 90)

    def along(offset):
        return [(cut[0] + normal[0] * offset, cut[1] + normal[1] * offset),
                (far[0] + normal[0] * offset, far[1] + normal[1] * offset)]
    jacket = sheet.polygon(along(half) + list(reversed(along(-half))))
    sheet.fill(jacket, (110, 130, 170), clip=clip)
    sheet.fill(sheet.line(along(6), 5), (160, 178, 214), clip=clip)
    sheet.fill(sheet.line(along(-9), 4), (80, 96, 130), clip=clip)
    # Four pairs, each two wires twisted round each other, fanning out to the upper right.
    pairs = [(245, 130, 30), (40, 160, 70), (40, 90, 200), (130, 80, 40)]
    ends = [(503, 14), (552, 13), (600, 24), (605, 74)]
    for colour, end in zip(pairs, ends):
        start = cut
        length = math.hypot(end[0] - start[0], end[1] - start[1])
        ux, uy = (end[0] - start[0]) / length, (end[1] - start[1]) / length
        nx, ny = -uy, ux

        def point(t, wire):
            wave = 3.0 * math.sin(t * length / 5.5 + wire * math.pi) * min(1.0, t * 6)
            return (start[0] + ux * length * t + nx * wave, start[1] + uy * length * t + ny * wave)
        steps = 60
        for wire, paint in ((0, colour), (1, WHITE)):
            pts = [point(i / steps, wire) for i in range(steps + 1)]
            sheet.fill(sheet.line(pts, 4.2), shade(colour, 0.6), clip=clip)
            sheet.fill(sheet.line(pts, 3.0), paint, clip=clip)
        # The white wire of each pair carries stripes of the pair's colour.
        for i in range(4, steps, 5):
            px, py = point(i / steps, 1)
            sheet.fill(sheet.ellipse(px - 1.4, py - 1.4, px + 1.4, py + 1.4), colour, clip=clip)
        # A bright copper tip at the cut end of each wire.
        for wire in (0, 1):
            px, py = point(1.0, wire)
            sheet.fill(sheet.ellipse(px - 1.6, py - 1.6, px + 1.6, py + 1.6), (214, 140, 70),
                       clip=clip)
    # The cut face of the jacket.
    sheet.fill(sheet.ellipse(cut[0] - 9, cut[1] - 9, cut[0] + 9, cut[1] + 9), (90, 108, 148))
    sheet.fill(sheet.ellipse(cut[0] - 6, cut[1] - 6, cut[0] + 6, cut[1] + 6), (60, 64, 80))


def draw_switch(sheet):
    # Box 5, 314, 329 x 111: a flat rack-mount unit with a row of sockets on its front.
    sheet.item(5, 314, 329, 111)
    front = (5, 372, 304, 425)
    box_in_view(sheet, front, (30, -58),
                linear((200, 204, 210), (160, 166, 174), (5, 314, 334, 372)),
                linear((70, 74, 82), (40, 42, 48), (5, 372, 304, 425)),
                linear((120, 124, 132), (90, 94, 100), (304, 314, 334, 425), vertical=False),
                (30, 30, 34))
    # Vent lines on the top face.
    for i in range(10):
        t = 0.2 + i * 0.06
        sheet.fill(sheet.line([(60 + t * 30, 372 - t * 58), (250 + t * 30, 372 - t * 58)], 0.8),
                   (150, 154, 162))
    # Rack ears with their screw holes.
    for x in (5, 290):
        sheet.fill(sheet.rect(x, 372, x + 14, 425), linear((150, 154, 160), (110, 114, 120),
                                                           (x, 372, x + 14, 425)))
        for y in (380, 412):
            sheet.fill(sheet.ellipse(x + 4, y, x + 10, y + 6), (30, 30, 30))
    # Status lights and sixteen sockets.
    for i in range(16):
        x = 30 + i * 16
        led(sheet, x + 6, 381, 1.8, (40, 220, 60) if i % 3 else (255, 170, 0))
        socket(sheet, x, 388, 13, 13)


def draw_router(sheet):
    # Box 448, 305, 171 x 113: a small box with sockets and one antenna.
    sheet.item(448, 305, 171, 113)
    antenna = sheet.rect(597, 305, 607, 352, radius=5)
    sheet.shape(antenna, linear((90, 90, 96), (30, 30, 34), (597, 305, 607, 352),
                                vertical=False), edge=(20, 20, 20))
    front = (448, 370, 590, 418)
    box_in_view(sheet, front, (29, -28),
                linear((250, 250, 250), (222, 224, 228), (448, 342, 619, 370)),
                linear((240, 240, 242), (200, 202, 206), (448, 370, 590, 418)),
                linear((190, 192, 196), (160, 162, 166), (590, 342, 619, 418), vertical=False),
                (110, 110, 116))
    sheet.fill(sheet.rect(594, 344, 610, 356, radius=3), (50, 50, 54))   # antenna hinge
    sheet.fill(sheet.rect(452, 382, 586, 412, radius=3), (60, 62, 68))
    for i in range(4):
        socket(sheet, 458 + i * 22, 388, 17, 17, rim=(230, 200, 60))
    socket(sheet, 550, 388, 17, 17, rim=(70, 120, 220))
    for i in range(6):
        led(sheet, 470 + i * 16, 376, 1.8, (40, 220, 60))


def draw_varsk():
    sheet = Sheet(*VARSK_SIZE, VARSK_GROUND)
    draw_modem(sheet)
    draw_network_card(sheet)
    draw_twisted_pair(sheet)
    draw_switch(sheet)
    draw_router(sheet)
    sheet.item_box = None
    for text, font, (left, top, width, height) in VARSK_CAPTIONS:
        sheet.text(text, (left, top, left + width, top + height), BLACK, font=font,
                   keep_aspect=False)
    return sheet.picture()


def main():
    quenlo = bmp_bytes(draw_quenlo())
    check_bmp(quenlo, *QUENLO_SIZE)
    write(os.path.join(HERE, "Quenlo", "background.bmp"), quenlo)

    varsk = jpeg_bytes(draw_varsk())
    check_jpeg(varsk, *VARSK_SIZE)
    write(os.path.join(HERE, "Varsk", "background.jpg"), varsk)


if __name__ == "__main__":
    main()
