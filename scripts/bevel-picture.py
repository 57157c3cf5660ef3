#!/usr/bin/env python3
"""Draws the picture of the variable column editor for bevel variables: the section of a plate
edge bevelled straight (left) and bevelled along a curve (right), the bevel marked in red, and
writes it as Seamline/DatabaseEditors/res/Skos.png. The committed file is the source; run this
script again after changing the picture."""
import math
import os
import struct
import sys
import zlib

W, H = 200, 90
INK = (0, 0, 0)
BEVEL = (200, 0, 0)
PLATE = (150, 180, 225)
PAPER = (255, 255, 255)


class Picture:
    def __init__(self):
        self.px = [[PAPER] * W for _ in range(H)]

    def dot(self, x, y, c=INK):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=INK):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def fill_below(self, x0, x1, top, bottom, c):
        """Fills the columns x0..x1 from top(x) down to the bottom."""
        for x in range(x0, x1 + 1):
            for y in range(int(round(top(x))), bottom + 1):
                self.dot(x, y, c)

    def png(self, path):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as out:
            out.write(data)


def plate(p, left, right, top, bottom, edge):
    """A plate section whose right edge is the curve x = edge(y) between top and bottom."""
    for y in range(top, bottom + 1):
        x_end = int(round(edge(y)))
        for x in range(left, x_end + 1):
            p.dot(x, y, PLATE)
        p.dot(x_end, y, BEVEL if y < bottom - 8 else INK)
        p.dot(x_end - 1, y, BEVEL if y < bottom - 8 else INK)
    p.line(left, top, int(round(edge(top))), top)
    p.line(left, bottom, int(round(edge(bottom))), bottom)
    p.line(left, top, left, bottom)


def main():
    p = Picture()
    top, bottom = 20, 70
    root = bottom - 8
    # Straight bevel: the edge runs at 45 degrees from the top down to the root face.
    plate(p, 10, 80, top, bottom, lambda y: 80 - max(0, root - y) if y < root else 80)
    # Curved bevel: a quarter circle from the top down to the root face.
    radius = root - top
    plate(p, 110, 190, top, bottom,
          lambda y: 190 - radius + math.sqrt(max(0, radius * radius - (root - y) ** 2)) if y < root else 190)
    p.line(95, 10, 95, 80, (120, 120, 120))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Seamline", "DatabaseEditors", "res", "Skos.png")
    p.png(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
