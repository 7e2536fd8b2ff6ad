#!/usr/bin/env python3
"""Packs PNG pictures into one Windows icon file (.ico), one entry per size.

Usage: make_ico.py OUTPUT.ico PICTURE.png [PICTURE.png ...]

Every entry keeps its PNG bytes, which Windows Vista and later read at any size. Explorer, the
taskbar and the title bar each pick the entry drawn for the size they show.
"""
import struct
import sys


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main(argv: list[str]) -> int:
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    pictures = []
    for path in argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit(f"{path}: {width}x{height} is larger than an icon entry can be")
        pictures.append((width, height, data))
    pictures.sort(key=lambda p: p[0])

    header = struct.pack("<HHH", 0, 1, len(pictures))  # reserved, type 1 = icon, count
    offset = len(header) + 16 * len(pictures)
    directory, images = b"", b""
    for width, height, data in pictures:
        # 256 is written as 0; colour count 0, reserved 0, one plane, 32 bits a pixel.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset + len(images))
        images += data
    with open(argv[1], "wb") as f:
        f.write(header + directory + images)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
