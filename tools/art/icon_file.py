"""Writes classic Windows icon files (.ico) with uncompressed DIB images.

Each image is stored the old way: a BITMAPINFOHEADER whose height is twice the
image height, a colour table, the XOR bitmap (palette indexes, bottom row
first, rows padded to four bytes) and the 1-bit AND mask (1 = transparent).
No PNG-compressed images are written, so every version of Windows and Wine
reads the files.

Usage:

    from icon_file import IconImage, VGA16, BLACK_WHITE, write_icon
    image = IconImage(32, 32, 4, VGA16, indexes, transparent)
    write_icon("program.ico", [image, ...])

`indexes` holds width * height palette indexes, top row first; `transparent`
holds as many truth values (true where the desktop shows through).
IconImage.with_clear_index builds an image from indexes alone, one index
standing for "transparent".
"""

import struct

# Black and white, the colour table of 1-bit images.
BLACK_WHITE = [(0, 0, 0), (255, 255, 255)]

# The standard 16-colour VGA palette in the order Windows uses.
VGA16 = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 dark red
    (0, 128, 0),      # 2 dark green
    (128, 128, 0),    # 3 dark yellow
    (0, 0, 128),      # 4 dark blue
    (128, 0, 128),    # 5 dark magenta
    (0, 128, 128),    # 6 dark cyan
    (192, 192, 192),  # 7 light grey
    (128, 128, 128),  # 8 dark grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]

_PALETTE_SIZE = {1: 2, 4: 16, 8: 256}


class IconImage:
    """One image of an icon: size, bits per pixel, colour table and pixels."""

    def __init__(self, width, height, bits, palette, indexes, transparent):
        if bits not in _PALETTE_SIZE:
            raise ValueError("bits per pixel must be 1, 4 or 8, not %r" % bits)
        if not (1 <= width <= 256 and 1 <= height <= 256):
            raise ValueError("icon images are 1 to 256 pixels wide and high")
        if len(palette) != _PALETTE_SIZE[bits]:
            raise ValueError("a %d-bit image needs %d colours, not %d"
                             % (bits, _PALETTE_SIZE[bits], len(palette)))
        indexes = list(indexes)
        transparent = [bool(t) for t in transparent]
        if len(indexes) != width * height or len(transparent) != width * height:
            raise ValueError("pixel count does not match %d x %d" % (width, height))
        for index in indexes:
            if not 0 <= index < len(palette):
                raise ValueError("palette index %r out of range" % index)
        self.width = width
        self.height = height
        self.bits = bits
        self.palette = list(palette)
        # Transparent pixels must be black in the XOR bitmap, so that the AND
        # mask alone decides what shows there.
        self.indexes = [0 if t else i for i, t in zip(indexes, transparent)]
        self.transparent = transparent

    @classmethod
    def with_clear_index(cls, width, height, bits, palette, indexes, clear):
        """An image whose pixels equal to `clear` (outside the palette) are transparent.

        Handy with a Pillow "P" image drawn with palette indexes and one extra
        index for "nothing here": pass list(image.getdata()) as indexes.
        """
        indexes = list(indexes)
        transparent = [i == clear for i in indexes]
        return cls(width, height, bits, palette, [0 if t else i for i, t in
                                                  zip(indexes, transparent)], transparent)

    def dib(self):
        """The image as stored in the icon file: header, colours, XOR, AND."""
        xor_rows = [_pack_row(self.indexes[y * self.width:(y + 1) * self.width], self.bits)
                    for y in range(self.height)]
        and_rows = [_pack_row(self.transparent[y * self.width:(y + 1) * self.width], 1)
                    for y in range(self.height)]
        xor_bits = b"".join(reversed(xor_rows))
        and_bits = b"".join(reversed(and_rows))
        header = struct.pack(
            "<IiiHHIIiiII",
            40,                      # size of this header
            self.width,
            self.height * 2,         # XOR bitmap and AND mask together
            1,                       # planes
            self.bits,
            0,                       # BI_RGB, uncompressed
            len(xor_bits) + len(and_bits),
            0, 0,                    # resolution, unused in icons
            0, 0)                    # colours used / important: the full table
        colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in self.palette)
        return header + colours + xor_bits + and_bits


def _pack_row(values, bits):
    """Packs one row of values MSB first and pads it to a multiple of 4 bytes."""
    per_byte = 8 // bits
    out = bytearray()
    for start in range(0, len(values), per_byte):
        byte = 0
        chunk = values[start:start + per_byte]
        for position, value in enumerate(chunk):
            byte |= int(value) << (8 - bits * (position + 1))
        out.append(byte)
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def icon_bytes(images):
    """The bytes of an icon file holding the given images in the given order."""
    images = list(images)
    if not images:
        raise ValueError("an icon file needs at least one image")
    dibs = [image.dib() for image in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))   # reserved, type 1 = icon, count
    offset = 6 + 16 * len(images)
    for image, dib in zip(images, dibs):
        colour_count = len(image.palette) if image.bits < 8 else 0
        out += struct.pack(
            "<BBBBHHII",
            image.width % 256,       # 256 is written as 0
            image.height % 256,
            colour_count,
            0,                       # reserved
            1,                       # planes
            image.bits,
            len(dib),
            offset)
        offset += len(dib)
    for dib in dibs:
        out += dib
    return bytes(out)


def write_icon(path, images):
    """Writes the images to the icon file at path."""
    data = icon_bytes(images)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)
