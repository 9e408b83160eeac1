#!/usr/bin/python3
"""Writes the BlurHash reference vectors of the image tests: hashes encoded and decoded by the
python3-blurhash package (Debian) from a few painted pictures. Run once; the output is committed.

    /usr/bin/python3 tools/blurhash_vectors.py > tests/unit/images/data/blurhash_vectors.json
"""
import io
import json
import math

import blurhash
from PIL import Image


def painted(width, height, paint):
    image = Image.new("RGB", (width, height))
    image.putdata([paint(x, y) for y in range(height) for x in range(width)])
    file = io.BytesIO()
    image.save(file, "PNG")
    file.seek(0)
    return file


def sunset(x, y):
    return (200 + x // 2, 60 + y * 2, 30 + (x * y) % 90)


def rings(x, y):
    d = math.hypot(x - 40, y - 30)
    return (255, 255, 255) if int(d) // 8 % 2 else (20, 90, 170)


def stripes(x, y):
    return (250, 30, 40) if x // 10 % 2 else (10, 10, 10)


# (picture, x components, y components, punch, decoded width, decoded height)
CASES = [
    (sunset, 1, 1, 1, 8, 6),
    (sunset, 4, 3, 1, 32, 32),
    (rings, 9, 9, 1, 32, 32),
    (rings, 3, 7, 1, 20, 12),
    (stripes, 9, 1, 1, 24, 8),
    (stripes, 5, 5, 3, 16, 16),
    (rings, 4, 3, 2, 16, 16),
]


def main():
    vectors = []
    for paint, nx, ny, punch, width, height in CASES:
        hash_ = blurhash.encode(painted(80, 60, paint), x_components=nx, y_components=ny)
        decoded = blurhash.decode(hash_, width, height, punch=punch).convert("RGB")
        pixels = decoded.tobytes().hex()
        vectors.append({"hash": hash_, "punch": punch, "width": width, "height": height, "rgb": pixels})
    print(json.dumps({"vectors": vectors}, indent=1))


if __name__ == "__main__":
    main()
