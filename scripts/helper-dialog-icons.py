#!/usr/bin/env python3
"""Draws the pictures of the designation helper dialogs (the joint kinds, the designation
variants, the bevels on the thicker part, the answers of the small questions and the buttons
of the value editor, the folded and unfolded sections of the template library) and writes them as icon files into Seamline/HelperDialogs/res/.
The committed files are the source; run this script again after changing a picture."""
import os
import struct
import sys

INK = (0, 0, 0, 255)
BLUE = (0, 70, 170, 255)
PLATE = (150, 180, 225, 255)
SEAM = (200, 0, 0, 255)
GREEN = (0, 150, 40, 255)
YELLOW = (250, 200, 0, 255)
GREY = (120, 120, 120, 255)
PAPER = (255, 255, 255, 255)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def dot(self, x, y, c=INK):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=INK, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for d in range(width):
                self.dot(x + (d if abs(y1 - y0) > abs(x1 - x0) else 0), y + (0 if abs(y1 - y0) > abs(x1 - x0) else d), c)

    def polygon(self, points, fill, outline=INK):
        """Fills a closed polygon (even-odd rule at pixel centres) and draws its outline."""
        for y in range(self.size):
            cy = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    crossings.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for x in range(self.size):
                    if a <= x + 0.5 < b:
                        self.dot(x, y, fill)
        if outline:
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                self.line(round(x0), round(y0), round(x1), round(y1), outline)

    def ico(self):
        n = self.size
        rows = b"".join(bytes((b, g, r, a)) for row in reversed(self.px) for (r, g, b, a) in row)
        mask = b"\x00" * (((n + 31) // 32) * 4 * n)
        dib = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
        image = dib + rows + mask
        return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(image), 22) + image


# ---------------------------------------------------------------- the joint kinds (32 x 32)

def butt(c):  # two plates end to end, the seam between them
    c.polygon([(1, 12), (14, 12), (14, 20), (1, 20)], PLATE)
    c.polygon([(18, 12), (31, 12), (31, 20), (18, 20)], PLATE)
    c.polygon([(14, 10), (18, 10), (18, 21), (14, 21)], SEAM, SEAM)


def corner(c):  # two plates meeting at their edges at a right angle
    c.polygon([(3, 22), (26, 22), (26, 29), (3, 29)], PLATE)
    c.polygon([(19, 2), (26, 2), (26, 19), (19, 19)], PLATE)
    c.polygon([(26, 19), (26, 22), (30, 22), (30, 16)], SEAM, SEAM)
    c.polygon([(16, 22), (19, 19), (19, 22)], SEAM, SEAM)


def tee(c):  # a rib standing on the middle of a plate, fillets on both feet
    c.polygon([(1, 22), (31, 22), (31, 29), (1, 29)], PLATE)
    c.polygon([(13, 3), (19, 3), (19, 22), (13, 22)], PLATE)
    c.polygon([(8, 22), (13, 17), (13, 22)], SEAM, SEAM)
    c.polygon([(19, 17), (24, 22), (19, 22)], SEAM, SEAM)


def lap(c):  # two plates overlapping, a fillet on the upper plate's edge
    c.polygon([(1, 18), (22, 18), (22, 25), (1, 25)], PLATE)
    c.polygon([(10, 11), (31, 11), (31, 18), (10, 18)], PLATE)
    c.polygon([(5, 18), (10, 13), (10, 18)], SEAM, SEAM)


# ---------------------------------------------------------------- the designation variants

def leader(c, x, y, number=None):
    c.line(x, y + 10, x + 6, y + 4, INK)
    c.line(x + 6, y + 4, x + 14, y + 4, INK)
    c.polygon([(x - 1, y + 11), (x + 2, y + 7), (x + 3, y + 10)], INK)
    if number:
        c.line(x + 8, y, x + 8, y + 3, BLUE)
        c.line(x + 11, y, x + 11, y + 3, BLUE)


def identical(c):  # two equal leaders, both numbered
    leader(c, 2, 4, True)
    leader(c, 14, 17, True)


def simplified(c):  # a leader and the short sign of a simplified designation
    leader(c, 2, 10)
    c.polygon([(20, 8), (30, 8), (30, 18), (20, 18)], PAPER, BLUE)
    c.line(22, 13, 28, 13, BLUE)
    c.line(25, 10, 25, 16, BLUE)


# ---------------------------------------------------------------- the bevels on the thicker part

def thick_plate(c, top_bevel, bottom_bevel, to_edge):
    """The thin plate on the left, the thicker one on the right with its bevels."""
    c.polygon([(1, 12), (13, 12), (13, 20), (1, 20)], PLATE)
    top = 12 if top_bevel else 7
    bottom = 20 if bottom_bevel else 25
    x = 15 if to_edge else 19
    c.polygon([(15, top), (x + 6, 7), (31, 7), (31, 25), (x + 6, 25), (15, bottom)], PLATE)
    if top_bevel:
        c.line(15, top, x + 6, 7, SEAM)
    if bottom_bevel:
        c.line(15, bottom, x + 6, 25, SEAM)


def bevel_one(c):
    thick_plate(c, True, False, True)


def bevel_one_angled(c):
    thick_plate(c, True, False, False)
    c.line(22, 3, 28, 3, GREY)


def bevel_one_to_seam(c):
    thick_plate(c, True, False, True)
    c.polygon([(13, 11), (15, 11), (15, 21), (13, 21)], SEAM, SEAM)


def bevel_two(c):
    thick_plate(c, True, True, True)


def bevel_two_angled(c):
    thick_plate(c, True, True, False)
    c.line(22, 3, 28, 3, GREY)


# ---------------------------------------------------------------- answers

def check_mark(c, colour=GREEN, scale=1.0, dx=0, dy=0):
    pts = [(4, 17), (8, 13), (13, 18), (25, 5), (29, 9), (13, 26)]
    c.polygon([(dx + x * scale, dy + y * scale) for x, y in pts], colour, colour)


def cross(c, colour=SEAM, scale=1.0, dx=0, dy=0):
    for a, b in (((6, 6), (26, 26)), ((26, 6), (6, 26))):
        (x0, y0), (x1, y1) = a, b
        for w in range(-2, 3):
            c.line(round(dx + (x0 + w) * scale), round(dy + y0 * scale), round(dx + (x1 + w) * scale),
                   round(dy + y1 * scale), colour)


def apply(c):
    check_mark(c)


def properties(c):  # a sheet of parameter lines with a pencil
    c.polygon([(5, 3), (23, 3), (23, 29), (5, 29)], PAPER, INK)
    for y in (8, 13, 18, 23):
        c.line(8, y, 20, y, GREY)
    c.polygon([(17, 27), (28, 12), (31, 15), (20, 30)], YELLOW, INK)


def warning(c):  # a yellow triangle with an exclamation mark
    c.polygon([(16, 2), (30, 28), (2, 28)], YELLOW, INK)
    c.polygon([(15, 10), (17, 10), (17, 20), (15, 20)], INK, INK)
    c.polygon([(15, 23), (17, 23), (17, 25), (15, 25)], INK, INK)


def book(c):  # a reference book (16 x 16)
    c.polygon([(2, 2), (12, 2), (12, 14), (2, 14)], BLUE, INK)
    c.line(4, 2, 4, 14, PAPER)
    c.line(6, 5, 10, 5, PAPER)
    c.line(6, 7, 10, 7, PAPER)


def book_table(c):  # a reference table of lengths and masses (16 x 16)
    c.polygon([(1, 2), (14, 2), (14, 13), (1, 13)], PAPER, INK)
    c.line(1, 5, 14, 5, INK)
    c.line(6, 2, 6, 13, INK)
    c.line(1, 9, 14, 9, GREY)
    c.line(3, 15, 12, 15, BLUE)


def ok16(c):
    check_mark(c, GREEN, 0.5)


def cancel16(c):
    for a, b in (((3, 3), (12, 12)), ((12, 3), (3, 12))):
        for w in (0, 1):
            c.line(a[0] + w, a[1], b[0] + w, b[1], SEAM)


def branch_closed(c):  # a section with sections in it, folded
    c.polygon([(5, 3), (12, 8), (5, 13)], GREY, INK)


def branch_open(c):  # an unfolded section
    c.polygon([(3, 5), (13, 5), (8, 12)], GREY, INK)


ICONS = {
    "Seam_C": (32, butt), "Seam_U": (32, corner), "Seam_T": (32, tee), "Seam_H": (32, lap),
    "OdinOb": (32, identical), "UprOb": (32, simplified),
    "Skos_1st": (32, bevel_one), "Skos_1st_angl": (32, bevel_one_angled), "Skos_1st_sk": (32, bevel_one_to_seam),
    "Skos_2st": (32, bevel_two), "Skos_2st_angl": (32, bevel_two_angled),
    "Apply": (32, apply), "Properties": (32, properties), "Warning": (32, warning),
    "close": (16, branch_closed), "open": (16, branch_open),
    "icon66": (16, ok16), "icon67": (16, cancel16), "icon118": (16, book), "icon119": (16, book_table),
}


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "Seamline", "HelperDialogs", "res")
    os.makedirs(folder, exist_ok=True)
    for name, (size, draw) in sorted(ICONS.items()):
        canvas = Canvas(size)
        draw(canvas)
        with open(os.path.join(folder, name + ".ico"), "wb") as out:
            out.write(canvas.ico())


if __name__ == "__main__":
    main()
