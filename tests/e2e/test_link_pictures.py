"""The background pictures of the drawing exercise: the committed files are what their script
draws, and the Quenlo picture keeps its file layout and places its six logos and four captions in
their boxes on a plain ground."""

import struct
import sys

import pytest
from PIL import Image, ImageChops, ImageDraw

from link_layout import MATERIAL, QUENLO, VARSK

sys.path.insert(0, str(MATERIAL))
import draw_backgrounds  # noqa: E402

QUENLO_GROUND = (227, 227, 208)
# Left, top, width, height in pixels of the picture.
QUENLO_LOGOS = {
    "browser": (10, 32, 188, 81),
    "messenger": (257, 39, 188, 75),
    "download manager": (468, 39, 174, 66),
    "mail client": (55, 334, 168, 116),
    "web mail": (248, 346, 170, 85),
    "second browser": (468, 325, 152, 107),
}
QUENLO_CAPTIONS = {
    "浏览网页": (79, 211, 101, 28),
    "收发邮件": (225, 211, 101, 28),
    "下载软件": (370, 211, 101, 28),
    "即时通讯": (509, 211, 100, 28),
}
ITEMS = {**QUENLO_LOGOS, **QUENLO_CAPTIONS}


@pytest.fixture(scope="module")
def quenlo():
    return Image.open(QUENLO.background).convert("RGB")


def not_ground(picture):
    """A mask that is set wherever the picture differs from the ground colour."""
    difference = ImageChops.difference(picture, Image.new("RGB", picture.size, QUENLO_GROUND))
    return difference.convert("L").point(lambda v: 255 if v else 0)


@pytest.mark.parametrize("draw, encode, build", [
    (draw_backgrounds.draw_quenlo, draw_backgrounds.bmp_bytes, QUENLO),
    (draw_backgrounds.draw_varsk, draw_backgrounds.jpeg_bytes, VARSK),
], ids=["Quenlo", "Varsk"])
def test_committed_picture_is_what_the_script_draws(draw, encode, build):
    assert encode(draw()) == build.background.read_bytes()


def test_quenlo_picture_is_a_650_by_450_uncompressed_24_bit_bitmap():
    data = QUENLO.background.read_bytes()
    assert len(data) == 878454
    assert struct.unpack("<2sIHHI", data[:14]) == (b"BM", 878454, 0, 0, 54)
    assert struct.unpack("<IiiHHIIiiII", data[14:54]) == (40, 650, 450, 1, 24, 0, 878400, 3780, 3780, 0, 0)


@pytest.mark.parametrize("name", ITEMS)
def test_each_logo_and_caption_reaches_every_edge_of_its_box(quenlo, name):
    left, top, width, height = ITEMS[name]
    # The item's own box and a margin round it: its ink lies in the box and touches all four edges.
    margin = 6
    around = (max(0, left - margin), max(0, top - margin),
              min(quenlo.width, left + width + margin), min(quenlo.height, top + height + margin))
    found = not_ground(quenlo.crop(around)).getbbox()
    assert found is not None, f"nothing drawn for the {name}"
    found = (found[0] + around[0], found[1] + around[1], found[2] + around[0], found[3] + around[1])
    assert found == (left, top, left + width, top + height)


def test_outside_the_boxes_the_quenlo_picture_is_plain_ground(quenlo):
    ink = not_ground(quenlo)
    draw = ImageDraw.Draw(ink)
    for left, top, width, height in ITEMS.values():
        draw.rectangle((left, top, left + width - 1, top + height - 1), fill=0)
    assert ink.getbbox() is None, ink.getbbox()
