"""The JPEG files of the background pictures: baseline JFIF, 96 dots per inch, no chroma
subsampling and quantisation steps of 2 to 4 (very high quality), written by Pillow and checked
marker by marker."""

import io
import struct


# The example tables of the JPEG standard (Annex K), in natural row order.
_LUMINANCE = [
    16, 11, 10, 16, 24, 40, 51, 61,
    12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56,
    14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77,
    24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,
    72, 92, 95, 98, 112, 100, 103, 99]
_CHROMINANCE = [
    17, 18, 24, 47, 99, 99, 99, 99,
    18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99,
    47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99]
QUANT_MIN, QUANT_MAX = 2, 4


def fine_table(table):
    """The standard table scaled down to steps of 2 to 4: very high quality."""
    return [min(QUANT_MAX, max(QUANT_MIN, (v + 8) // 16)) for v in table]


def jpeg_bytes(picture):
    """Baseline JFIF JPEG, 96 dpi, no chroma subsampling, fine steps, standard Huffman."""
    out = io.BytesIO()
    picture.convert("RGB").save(
        out, "JPEG", qtables=[fine_table(_LUMINANCE), fine_table(_CHROMINANCE)],
        subsampling=0, dpi=(96, 96), optimize=False, progressive=False)
    data = bytearray(out.getvalue())
    # The JFIF header goes first; mark it version 1.00, the plain form it follows.
    if data[2:4] != b"\xff\xe0" or data[6:11] != b"JFIF\0":
        raise AssertionError("JPEG does not start with a JFIF header")
    data[11:13] = b"\x01\x00"
    return bytes(data)


def check_jpeg(data, width, height):
    """Walks the markers and fails unless the file is as jpeg_bytes means it."""
    if data[:2] != b"\xff\xd8":
        raise AssertionError("no JPEG start marker")
    pos, seen = 2, []
    while True:
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        body = data[pos + 4:pos + 2 + length]
        seen.append(marker)
        if marker == 0xE0:
            ident, major, minor, units, xd, yd, tw, th = struct.unpack(">5sBBBHHBB", body[:14])
            if (ident, major, minor, units, xd, yd, tw, th) != (b"JFIF\0", 1, 0, 1, 96, 96, 0, 0):
                raise AssertionError("JFIF header %r" % (body[:14],))
        elif marker == 0xDB:
            at = 0
            while at < len(body):
                precision, steps = body[at] >> 4, body[at + 1:at + 65]
                if precision != 0 or not all(QUANT_MIN <= s <= QUANT_MAX for s in steps):
                    raise AssertionError("quantisation steps out of range: %r" % (list(steps),))
                at += 65
        elif marker == 0xC0:
            bits, h, w, count = struct.unpack(">BHHB", body[:6])
            sampling = [body[6 + 3 * i + 1] for i in range(count)]
            if (bits, w, h, count, sampling) != (8, width, height, 3, [0x11] * 3):
                raise AssertionError("frame header %r" % (body,))
        elif marker in (0xC1, 0xC2, 0xC3, 0xDD, 0xE1):
            raise AssertionError("unexpected marker FF%02X" % marker)
        if marker == 0xDA:
            break
        pos += 2 + length
    if seen[0] != 0xE0 or 0xC0 not in seen or seen.count(0xDB) < 1:
        raise AssertionError("markers %r" % seen)
