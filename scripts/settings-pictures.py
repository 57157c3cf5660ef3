#!/usr/bin/env python3
"""Draws the pictures of the settings pages of weld designations and writes them into
Seamline/Settings/res/: the seven designation kinds as 16 x 16 icons, enabled (bitmap8-14) and
greyed (bitmap1-7), the two ISO layout pictures with their sizes numbered (icon64.png,
icon65.png) and the three seam-image symbols, 110 x 110 in black on a transparent ground
(icon70-72.ico: contact, electric rivet, spot)."""
import math
import os
import struct
import sys
import zlib

INK = (0, 0, 0, 255)
BLUE = (0, 70, 170, 255)
RED = (200, 0, 0, 255)
GREEN = (0, 120, 0, 255)
GREY = (150, 150, 150, 255)
PAPER = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# 3 x 5 digits, one row a string
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.px = [[background] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=INK, dash=0):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            if dash and (i // dash) % 2:
                continue
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def poly(self, points, c=INK, closed=False):
        ends = points + [points[0]] if closed else points
        for (a, b), (p, q) in zip(ends, ends[1:]):
            self.line(a, b, p, q, c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def number(self, x, y, text, c=RED, scale=2):
        """A number whose top left corner is (x, y); returns its width."""
        for k, ch in enumerate(text):
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.fill(x + (k * 4 + col) * scale, y + row * scale,
                                  x + (k * 4 + col + 1) * scale - 1, y + (row + 1) * scale - 1, c)
        return (len(text) * 4 - 1) * scale

    def label(self, x, y, text):
        """A numbered size: the number centred on (x, y) on a white ground."""
        w = (len(text) * 4 - 1) * 2
        self.fill(x - w // 2 - 2, y - 7, x + w - w // 2 + 1, y + 6, PAPER)
        self.number(x - w // 2, y - 5, text)

    def dimension(self, x0, y0, x1, y1):
        """A size between two points with short end ticks."""
        self.line(x0, y0, x1, y1, BLUE)
        if y0 == y1:
            self.line(x0, y0 - 3, x0, y0 + 3, BLUE)
            self.line(x1, y1 - 3, x1, y1 + 3, BLUE)
        else:
            self.line(x0 - 3, y0, x0 + 3, y0, BLUE)
            self.line(x1 - 3, y1, x1 + 3, y1, BLUE)

    def text_block(self, x0, y0, x1, y1):
        """Where a text stands: a grey box."""
        self.fill(x0, y0, x1, y1, (215, 215, 215, 255))
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], GREY, closed=True)

    def ico(self):
        rows = b"".join(bytes((b, g, r, a)) for row in reversed(self.px) for (r, g, b, a) in row)
        mask = b"\x00" * (4 * self.height)
        dib = struct.pack("<IiiHHIIiiII", 40, self.width, 2 * self.height, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
        image = dib + rows + mask
        return struct.pack("<HHH", 0, 1, 1) + struct.pack(
            "<BBBBHHII", self.width, self.height, 0, 0, 1, 32, len(image), 22) + image

    def png(self):
        raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# ------------------------------------------------------------------ the seven designation kinds

def leader(c, ink):  # the arrow to the seam and the shelf
    c.line(1, 14, 6, 9, ink)
    c.line(6, 9, 15, 9, ink)
    c.line(1, 14, 1, 12, ink)
    c.line(1, 14, 3, 14, ink)


def kind_standard(c, ink, mark):
    leader(c, ink)
    c.poly([(8, 7), (8, 3), (12, 7)], mark, closed=True)  # the leg sign


def kind_nonstandard(c, ink, mark):
    leader(c, ink)
    c.poly([(8, 2), (12, 2), (12, 7), (8, 7)], mark, closed=True)
    c.line(10, 3, 10, 6, mark)


def kind_identical(c, ink, mark):
    leader(c, ink)
    c.line(1, 14, 6, 12, ink)
    c.number(8, 2, "2", mark, 1)
    c.line(12, 3, 14, 3, mark)
    c.line(12, 5, 14, 5, mark)


def kind_simplified(c, ink, mark):
    leader(c, ink)
    c.number(9, 2, "1", mark, 1)
    c.line(8, 7, 13, 7, mark)


def kind_gost_iso(c, ink, mark):
    leader(c, ink)
    c.line(6, 11, 15, 11, ink, dash=2)
    c.poly([(8, 7), (10, 3), (12, 7)], mark)


def kind_iso(c, ink, mark):
    leader(c, ink)
    c.line(6, 9, 6, 5, ink)
    c.line(6, 5, 8, 3, ink)
    c.line(6, 5, 8, 7, ink)
    c.poly([(10, 8), (12, 4), (14, 8)], mark)


def kind_template(c, ink, mark):
    leader(c, ink)
    c.poly([(8, 1), (14, 1), (14, 7), (8, 7)], mark, closed=True)
    c.line(9, 3, 13, 3, mark)
    c.line(9, 5, 13, 5, mark)


KINDS = [kind_standard, kind_nonstandard, kind_identical, kind_simplified, kind_gost_iso, kind_iso, kind_template]


def kind_icon(draw, enabled):
    c = Canvas(16, 16, CLEAR)
    draw(c, INK if enabled else GREY, BLUE if enabled else GREY)
    return c.ico()


# ------------------------------------------------------------------ the ISO layout pictures

def offsets_picture():
    """A designation per ISO on its shelf with a footnote and two lines of text; its offsets 1-8."""
    c = Canvas(410, 100, PAPER)
    c.line(20, 90, 70, 60, INK)            # arrow line
    c.poly([(20, 90), (24, 82), (28, 87)], INK, closed=True)
    c.line(70, 60, 330, 60, INK)           # shelf
    c.line(330, 60, 348, 42, INK)          # footnote fork
    c.line(330, 60, 348, 78, INK)
    c.line(70, 66, 330, 66, GREY, dash=4)  # identification line
    c.text_block(100, 38, 170, 54)         # text before the sign
    c.poly([(185, 54), (195, 38), (205, 54)], INK)  # the sign
    c.text_block(220, 38, 300, 54)         # text after the sign
    c.text_block(100, 14, 170, 30)         # second line
    c.text_block(360, 52, 400, 68)         # footnote text
    c.dimension(90, 54, 90, 60)
    c.label(82, 50, "1")
    c.dimension(70, 72, 100, 72)
    c.label(85, 82, "2")
    c.dimension(170, 90, 185, 90)
    c.line(185, 54, 185, 92, GREY, dash=2)
    c.line(170, 54, 170, 92, GREY, dash=2)
    c.label(178, 80, "3")
    c.dimension(300, 72, 330, 72)
    c.label(315, 82, "4")
    c.dimension(205, 34, 220, 34)
    c.label(212, 24, "5")
    c.dimension(300, 46, 330, 46)
    c.label(316, 36, "6")
    c.dimension(348, 60, 360, 60)
    c.label(354, 86, "7")
    c.dimension(176, 30, 176, 38)
    c.label(188, 22, "8")
    return c.png()


def sizes_picture():
    """A simple designation, its identification line and a site-weld flag; their sizes 1-11."""
    c = Canvas(410, 110, PAPER)
    c.line(15, 100, 50, 60, INK)
    c.poly([(15, 100), (18, 91), (23, 96)], INK, closed=True)
    c.line(50, 60, 210, 60, INK)                  # shelf
    c.line(210, 60, 228, 42, INK)                 # fork
    c.line(210, 60, 228, 78, INK)
    c.line(60, 72, 200, 72, GREY, dash=6)         # identification line
    c.poly([(110, 60), (125, 35), (140, 60)], INK)  # the sign
    c.dimension(50, 20, 210, 20)
    c.line(50, 20, 50, 58, GREY, dash=2)
    c.line(210, 20, 210, 58, GREY, dash=2)
    c.label(130, 14, "1")
    c.dimension(236, 42, 236, 78)
    c.label(248, 60, "2")
    c.dimension(150, 35, 150, 60)
    c.line(126, 35, 152, 35, GREY, dash=2)
    c.label(162, 44, "3")
    c.dimension(40, 60, 40, 72)
    c.label(30, 66, "4")
    c.dimension(50, 84, 60, 84)
    c.line(60, 72, 60, 86, GREY, dash=2)
    c.label(55, 96, "5")
    c.dimension(60, 92, 78, 92)
    c.label(88, 100, "6")
    c.dimension(110, 84, 116, 84)
    c.line(110, 72, 110, 86, GREY, dash=2)
    c.line(116, 72, 116, 86, GREY, dash=2)
    c.label(113, 98, "7")
    # site-weld sign: a flag on a staff rising from the shelf's start
    c.line(300, 90, 300, 30, INK)
    c.fill(300, 30, 340, 50, (40, 40, 40, 255))
    c.line(270, 90, 380, 90, INK)
    c.dimension(290, 30, 290, 90)
    c.label(280, 60, "8")
    c.dimension(300, 100, 340, 100)
    c.line(340, 50, 340, 102, GREY, dash=2)
    c.label(320, 106 - 6, "9")
    c.dimension(350, 20, 350, 30)
    c.line(300, 20, 352, 20, GREY, dash=2)
    c.label(364, 24, "10")
    c.dimension(350, 30, 350, 50)
    c.line(340, 50, 352, 50, GREY, dash=2)
    c.label(366, 42, "11")
    return c.png()


# ------------------------------------------------------------------ the seam-image symbols

SYMBOL = 110


def thick_line(c, x0, y0, x1, y1, width=3):
    for d in range(-(width // 2), width // 2 + 1):
        if abs(x1 - x0) >= abs(y1 - y0):
            c.line(x0, y0 + d, x1, y1 + d, INK)
        else:
            c.line(x0 + d, y0, x1 + d, y1, INK)


def circle(c, cx, cy, r, width=3):
    for k in range(720):
        a = math.radians(k / 2)
        for d in range(width):
            c.dot(round(cx + (r - d) * math.cos(a)), round(cy + (r - d) * math.sin(a)), INK)


def contact_symbol():
    """A circle D between two chevrons above and below it, their points away from the circle, as
    the seam-image command draws the contact weld; the chevrons' overall height is H."""
    c = Canvas(SYMBOL, SYMBOL, CLEAR)
    mid = SYMBOL // 2
    half = 47                     # H / 2
    arm = round(0.75 * half)      # each arm runs 0.75 H / 2 across and down
    for point, toward in ((mid - half, 1), (mid + half, -1)):
        thick_line(c, mid, point, mid - arm, point + toward * arm)
        thick_line(c, mid, point, mid + arm, point + toward * arm)
    circle(c, mid, mid, 16)
    return c.ico()


def rivet_symbol():
    """A circle D on a Z-shaped sign of height H."""
    c = Canvas(SYMBOL, SYMBOL, CLEAR)
    top, bottom = 14, 96
    thick_line(c, 18, top, 92, top)
    thick_line(c, 92, top, 18, bottom)
    thick_line(c, 18, bottom, 92, bottom)
    circle(c, SYMBOL // 2, SYMBOL // 2, 15)
    return c.ico()


def spot_symbol():
    """An upright cross ("+") H wide and H high, as the seam-image command draws the spot."""
    c = Canvas(SYMBOL, SYMBOL, CLEAR)
    mid = SYMBOL // 2
    thick_line(c, 15, mid, 95, mid, 5)
    thick_line(c, mid, 15, mid, 95, 5)
    return c.ico()


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "Seamline", "Settings", "res")
    os.makedirs(folder, exist_ok=True)
    files = {}
    for i, draw in enumerate(KINDS):
        files[f"bitmap{1 + i}.ico"] = kind_icon(draw, False)
        files[f"bitmap{8 + i}.ico"] = kind_icon(draw, True)
    files["icon64.png"] = offsets_picture()
    files["icon65.png"] = sizes_picture()
    files["icon70.ico"] = contact_symbol()
    files["icon71.ico"] = rivet_symbol()
    files["icon72.ico"] = spot_symbol()
    for name, data in sorted(files.items()):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
