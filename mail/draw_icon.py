#!/usr/bin/python3
"""Draws mail.ico, the icon of the mail-sending exercise: an envelope.

The icon holds three classic images, in this order: 32 x 32 black and white,
32 x 32 in the 16 VGA colours, 16 x 16 in the 16 VGA colours. Each is drawn
pixel by pixel with palette indexes (no smoothing), so the small sizes stay
crisp.

Run it with no arguments from anywhere; it writes mail.ico next to itself
and gives the same bytes on every run. Needs Debian's python3-pil.
"""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools", "art"))

from icon_file import BLACK_WHITE, VGA16, IconImage, write_icon  # noqa: E402

CLEAR = 16                  # drawing index for "transparent", outside the palette

# VGA colour indexes.
BLACK, DARK_RED, DARK_BLUE = 0, 1, 4
LIGHT_GREY, DARK_GREY, RED, WHITE = 7, 8, 9, 15


def canvas(size):
    image = Image.new("P", (size, size), CLEAR)
    return image, ImageDraw.Draw(image)


def draw_envelope(size, colour):
    """An envelope seen from the back, its flap closed with a seal.

    size 32 or 16; colour False gives the black-and-white version.
    """
    image, draw = canvas(size)
    if size == 32:
        left, top, right, bottom = 1, 6, 30, 25
        centre_x, flap_y, fold_y = 15.5, 17, 14
    else:
        left, top, right, bottom = 0, 3, 15, 12
        centre_x, flap_y, fold_y = 7.5, 8, 7
    edge = BLACK if (size == 32 or not colour) else DARK_GREY
    fold = (DARK_GREY if colour else BLACK)
    draw.rectangle([left, top, right, bottom], fill=WHITE)
    if colour:
        # The bottom fold, a little shaded.
        draw.polygon([(left + 1, bottom - 1), (centre_x, fold_y), (right - 1, bottom - 1)],
                     fill=LIGHT_GREY)
    # The folds from the lower corners, and the flap down to the middle.
    draw.line([(left, bottom), (centre_x - 0.5, fold_y)], fill=fold)
    draw.line([(right, bottom), (centre_x + 0.5, fold_y)], fill=fold)
    draw.polygon([(left + 1, top + 1), (right - 1, top + 1), (centre_x, flap_y)], fill=WHITE)
    draw.line([(left, top), (centre_x, flap_y), (right, top)], fill=edge)
    draw.rectangle([left, top, right, bottom], outline=edge)
    # A round seal where the flap ends.
    if size == 32:
        seal = [centre_x - 3.5, flap_y - 3.5, centre_x + 3.5, flap_y + 3.5]
        draw.ellipse(seal, fill=RED if colour else BLACK, outline=DARK_RED if colour else BLACK)
    elif colour:
        draw.rectangle([7, 7, 8, 8], fill=RED)
    return image


def main():
    large_bw = draw_envelope(32, colour=False)
    bw = [{BLACK: 0, WHITE: 1, CLEAR: CLEAR}[v] for v in large_bw.getdata()]
    large = draw_envelope(32, colour=True)
    small = draw_envelope(16, colour=True)
    images = [
        IconImage.with_clear_index(32, 32, 1, BLACK_WHITE, bw, CLEAR),
        IconImage.with_clear_index(32, 32, 4, VGA16, list(large.getdata()), CLEAR),
        IconImage.with_clear_index(16, 16, 4, VGA16, list(small.getdata()), CLEAR),
    ]
    write_icon(os.path.join(HERE, "mail.ico"), images)


if __name__ == "__main__":
    main()
