#!/usr/bin/env python3
"""Writes the Windows program icon (an .ico of PNG images) from the product logo's mark: the
orange rounded square with the white N of app/assets/logo_orange.svg, drawn at 16, 32, 48 and
256 pixels."""

import struct
import sys
import zlib

ORANGE = (0xFF, 0x57, 0x22)
WHITE = (0xFF, 0xFF, 0xFF)
# The mark in the logo's units: a 20 x 20 square with corner radius 6 at (0, 2), and the N.
SQUARE = (0.0, 2.0, 20.0, 6.0)
LETTER = [(5, 17), (5, 7), (7.6, 7), (12.4, 13.4), (12.4, 7), (15, 7), (15, 17), (12.4, 17), (7.6, 10.6), (7.6, 17)]
SAMPLES = 4  # per axis, for smooth edges


def in_square(x, y):
    left, top, size, radius = SQUARE
    x, y = x - left, y - top
    if not (0 <= x <= size and 0 <= y <= size):
        return False
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_letter(x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(LETTER, LETTER[1:] + LETTER[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def pixels(size):
    scale = 20.0 / size
    rows = []
    for row in range(size):
        line = bytearray([0])  # no PNG filter
        for column in range(size):
            square = letter = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (column + (sx + 0.5) / SAMPLES) * scale
                    y = 2.0 + (row + (sy + 0.5) / SAMPLES) * scale
                    if in_square(x, y):
                        square += 1
                        letter += in_letter(x, y)
            total = SAMPLES * SAMPLES
            alpha = square / total
            white = letter / square if square else 0
            colour = [round(o + (w - o) * white) for o, w in zip(ORANGE, WHITE)]
            line += bytes(colour + [round(alpha * 255)])
        rows.append(bytes(line))
    return b"".join(rows)


def png(size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels(size), 9)) + chunk(b"IEND", b"")


def ico(sizes):
    images = [png(size) for size in sizes]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(ico([16, 32, 48, 256]))
