#!/usr/bin/python3
"""Draws link.ico, the icon of the connection-drawing exercise.

A pencil drawing a red line that connects two small boxes. The icon holds
three classic images, in this order: 32 x 32 black and white, 32 x 32 in the
16 VGA colours, 16 x 16 in the 16 VGA colours. Each is drawn pixel by pixel
with palette indexes (no smoothing), so the small sizes stay crisp.

Run it with no arguments from anywhere; it writes link.ico next to itself
and gives the same bytes on every run. Needs Debian's python3-pil.
"""

import math
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "art"))

from icon_file import BLACK_WHITE, VGA16, IconImage, write_icon  # noqa: E402

CLEAR = 16                  # drawing index for "transparent", outside the palette

# VGA colour indexes.
BLACK, DARK_RED, DARK_GREEN, DARK_YELLOW, DARK_BLUE = 0, 1, 2, 3, 4
LIGHT_GREY, DARK_GREY, RED, YELLOW, BLUE, MAGENTA, CYAN, WHITE = 7, 8, 9, 11, 12, 13, 14, 15


def canvas(size):
    image = Image.new("P", (size, size), CLEAR)
    return image, ImageDraw.Draw(image)


def pencil_axis(tip, angle=-45):
    """A function giving the point d along the pencil's axis and s across it."""
    ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    nx, ny = -uy, ux

    def at(d, s):
        return (tip[0] + ux * d + nx * s, tip[1] + uy * d + ny * s)
    return at


def draw_pencil(draw, tip, scale, colours):
    """A pencil lying from its tip up to the right; scale 1 suits 32 x 32 pictures.

    colours: graphite, wood, body, body shade, ferrule, eraser, outline (None: no outline).
    """
    graphite, wood, body, body_shade, ferrule, eraser, outline = colours
    at = pencil_axis(tip)
    h = 3.0 * scale
    cone, body_end, ferrule_end, end = 5.5 * scale, 16 * scale, 18 * scale, 20 * scale
    parts = [
        ([at(0, 0), at(cone, -h), at(body_end, -h), at(body_end, h), at(cone, h)], body),
        ([at(cone, 0), at(body_end, 0), at(body_end, h), at(cone, h)], body_shade),
        ([at(0, 0), at(cone, -h), at(cone, h)], wood),
        ([at(0, 0), at(2.2 * scale, -1.2 * scale), at(2.2 * scale, 1.2 * scale)], graphite),
        ([at(body_end, -h), at(ferrule_end, -h), at(ferrule_end, h), at(body_end, h)], ferrule),
        ([at(ferrule_end, -h), at(end, -h), at(end, h), at(ferrule_end, h)], eraser),
    ]
    for points, colour in parts:
        if colour is not None:
            draw.polygon(points, fill=colour)
    if outline is not None:
        draw.polygon([at(0, 0), at(cone, -h), at(end, -h), at(end, h), at(cone, h)],
                     outline=outline)
        draw.line([at(cone, -h), at(cone, h)], fill=outline)
        draw.line([at(body_end, -h), at(body_end, h)], fill=outline)


def draw_large(colour):
    """The 32 x 32 picture, in VGA colours or (colour False) in black and white."""
    image, draw = canvas(32)
    ink = BLACK
    fill_a, fill_b = (CYAN, YELLOW) if colour else (WHITE, WHITE)
    edge_a, edge_b = (DARK_BLUE, DARK_YELLOW) if colour else (ink, ink)
    line = RED if colour else ink
    # Two boxes: one at the upper left, one at the lower right.
    draw.rectangle([1, 3, 11, 13], fill=fill_a, outline=edge_a)
    draw.rectangle([19, 20, 29, 30], fill=fill_b, outline=edge_b)
    if colour:
        draw.rectangle([2, 4, 10, 5], fill=BLUE)
        draw.rectangle([20, 21, 28, 22], fill=DARK_YELLOW)
    # The line joining them, drawn as an elbow from the first box to the second.
    draw.line([(12, 8), (13, 8), (13, 25), (18, 25)], fill=line, width=2)
    # The pencil, its tip on the line.
    if colour:
        draw_pencil(draw, (15, 18), 1.0,
                    (BLACK, WHITE, YELLOW, DARK_YELLOW, LIGHT_GREY, MAGENTA, BLACK))
    else:
        draw_pencil(draw, (15, 18), 1.0, (BLACK, WHITE, WHITE, WHITE, WHITE, WHITE, BLACK))
    return image


def draw_small():
    """The 16 x 16 picture in VGA colours."""
    image, draw = canvas(16)
    draw.rectangle([0, 1, 5, 6], fill=CYAN, outline=DARK_BLUE)
    draw.rectangle([10, 10, 15, 15], fill=YELLOW, outline=DARK_YELLOW)
    draw.line([(6, 3), (7, 3), (7, 12), (9, 12)], fill=RED)
    # The pencil: a band three pixel diagonals wide from its tip at (8, 8) up to
    # the right. A pixel's distance t along the band is x - y, its side is x + y.
    for t in range(15):
        for side in (15, 16, 17):
            if (side + t) % 2:
                continue
            x, y = (side + t) // 2, (side - t) // 2
            if t == 0:
                colour = BLACK                  # the graphite point
            elif t <= 3:
                colour = WHITE                  # bare wood
            elif t <= 10:
                colour = YELLOW if side < 17 else DARK_YELLOW
            elif t <= 12:
                colour = LIGHT_GREY             # metal band
            else:
                colour = MAGENTA                # eraser
            draw.point((x, y), fill=colour)
    return image


def indexed(image, bits, palette):
    size = image.size[0]
    return IconImage.with_clear_index(size, size, bits, palette, list(image.getdata()), CLEAR)


def main():
    large_bw = draw_large(colour=False)
    bw = [{BLACK: 0, WHITE: 1, CLEAR: CLEAR}[v] for v in large_bw.getdata()]
    images = [
        IconImage.with_clear_index(32, 32, 1, BLACK_WHITE, bw, CLEAR),
        indexed(draw_large(colour=True), 4, VGA16),
        indexed(draw_small(), 4, VGA16),
    ]
    write_icon(os.path.join(HERE, "link.ico"), images)


if __name__ == "__main__":
    main()
