#!/usr/bin/env python3
"""Draws the two pictures of the length and mass dialog (an intermittent chain seam and a
staggered one, with the seam length L, the pitch T and the gap t marked) and writes them as PNG
files into Seamline/JointSelection/res/. The committed files are the source; run this script
again after changing a picture."""
import os
import struct
import sys
import zlib

W, H = 380, 50
INK = (0, 0, 0)
SEAM = (200, 0, 0)
PLATE = (150, 180, 225)
PAPER = (255, 255, 255)

FONT = {  # 5 x 7 letters
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "t": ["00100", "00100", "11111", "00100", "00100", "00101", "00010"],
}


class Picture:
    def __init__(self):
        self.px = [[PAPER] * W for _ in range(H)]

    def dot(self, x, y, c=INK):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def hline(self, x0, x1, y, c=INK):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.dot(x, y, c)

    def vline(self, x, y0, y1, c=INK):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.dot(x, y, c)

    def letter(self, ch, x, y):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    self.dot(x + col, y + row)

    def dimension(self, x0, x1, y, ch, beside=False):
        """A dimension line with arrows between x0 and x1, its letter above the middle (or
        beside its right end)."""
        self.hline(x0, x1, y)
        for i in range(1, 4):
            self.vline(x0 + i, y - i, y + i)
            self.vline(x1 - i, y - i, y + i)
        if beside:
            self.letter(ch, x1 + 5, y - 3)
        else:
            self.letter(ch, (x0 + x1) // 2 - 2, y - 10)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as out:
            out.write(data)


def seams(picture, y0, y1, start, seam, pitch, count, marks):
    """Seam pieces of length seam every pitch along a joint; the first pieces carry the marks."""
    for i in range(count):
        x = start + i * pitch
        picture.rect(x, y0, x + seam, y1, SEAM)
        picture.vline(x, y0 - 2, y1 + 8)
        picture.vline(x + seam, y0 - 2, y1 + 2)
    if marks:
        picture.dimension(start, start + seam, 20, "L")
        picture.dimension(start + seam, start + pitch, 20, "t")
        picture.dimension(start + pitch, start + 2 * pitch, 45, "T", True)


def chain():
    picture = Picture()
    picture.rect(10, 30, 370, 38, PLATE)
    picture.hline(10, 370, 34)
    seams(picture, 31, 37, 40, 40, 80, 4, True)
    return picture


def staggered():
    picture = Picture()
    picture.rect(10, 28, 370, 40, PLATE)
    picture.hline(10, 370, 34)
    seams(picture, 29, 32, 40, 40, 80, 4, True)
    seams(picture, 36, 39, 80, 40, 80, 4, False)
    return picture


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Seamline", "JointSelection", "res")
    os.makedirs(folder, exist_ok=True)
    chain().png(os.path.join(folder, "icon88.png"))
    staggered().png(os.path.join(folder, "sl_221.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
