#!/usr/bin/env python3
"""Draws the pictures of the standard seam dialog's buttons (16 x 16, after the signs of
GOST 2.312-72) and writes them as icon files into Seamline/DesignationDialogs/res/."""
import math
import os
import struct
import sys

SIZE = 16
INK = (0, 0, 0, 255)
BLUE = (0, 70, 170, 255)
RED = (200, 0, 0, 255)
GREY = (120, 120, 120, 255)
PAPER = (255, 255, 255, 255)


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c=INK):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=INK):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def poly(self, points, c=INK, closed=False):
        ends = points + [points[0]] if closed else points
        for (a, b), (p, q) in zip(ends, ends[1:]):
            self.line(a, b, p, q, c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def arc(self, cx, cy, r, a0, a1, c=INK):
        for i in range(64):
            a = math.radians(a0 + (a1 - a0) * i / 63)
            self.dot(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), c)

    def ico(self):
        rows = b"".join(bytes((b, g, r, a)) for row in reversed(self.px) for (r, g, b, a) in row)
        mask = b"\x00" * (4 * SIZE)
        dib = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
        image = dib + rows + mask
        return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image


def shelf(c):
    c.line(1, 12, 14, 12, GREY)


def leg(c):  # the leg sign: a right triangle
    c.poly([(3, 3), (3, 13), (13, 13)], INK, closed=True)


def leg_back(c):
    leg(c)
    c.line(1, 15, 14, 15, GREY)


def pitch_chain(c):  # chain intermittent seam
    c.line(4, 14, 11, 1)


def pitch_staggered(c):  # staggered intermittent seam
    c.poly([(3, 2), (12, 2), (3, 13), (12, 13)])


def removal(c, up=True):  # reinforcement removed
    y = 9 if up else 5
    c.line(2, y, 13, y, GREY)
    c.arc(8, y + (3 if up else -3), 4, 30 if up else 210, 150 if up else 330)


def smoothing(c, up=True):  # smooth transition of the seam to the base metal
    y = 10 if up else 5
    c.line(1, y, 14, y, GREY)
    for x in range(3, 13):
        c.dot(x, round(y - 3 - 1.5 * math.sin((x - 3) / 9 * 2 * math.pi)) if up else round(y + 3 + 1.5 * math.sin((x - 3) / 9 * 2 * math.pi)))


def open_line(c):  # seam along an open line
    c.arc(8, 8, 5, -60, 240)


def joint(c):  # two plates with a V groove
    c.poly([(0, 12), (6, 12), (7, 5), (0, 5)], BLUE, closed=True)
    c.poly([(15, 12), (9, 12), (8, 5), (15, 5)], BLUE, closed=True)
    c.poly([(7, 5), (8, 12), (8, 5)], RED)


def seam_dimensioned(c):  # the seam of a V joint under a dimension line with its arrows
    c.poly([(0, 14), (6, 14), (7, 8), (0, 8)], BLUE, closed=True)
    c.poly([(15, 14), (9, 14), (8, 8), (15, 8)], BLUE, closed=True)
    c.fill(7, 8, 8, 14, RED)
    c.line(1, 3, 14, 3)
    c.poly([(3, 1), (1, 3), (3, 5)])
    c.poly([(12, 1), (14, 3), (12, 5)])
    c.line(1, 2, 1, 7, GREY)
    c.line(14, 2, 14, 7, GREY)


def preview(c):  # a window showing a leader
    c.poly([(1, 2), (14, 2), (14, 13), (1, 13)], INK, closed=True)
    c.fill(2, 3, 13, 4, BLUE)
    c.line(3, 12, 7, 8)
    c.line(7, 8, 13, 8)


def link(c, on=True):
    c.poly([(1, 6), (7, 6), (7, 10), (1, 10)], BLUE, closed=True)
    c.poly([(8, 6), (14, 6), (14, 10), (8, 10)], BLUE, closed=True)
    if on:
        c.line(5, 8, 10, 8, BLUE)
    else:
        c.line(2, 14, 13, 1, RED)


def pdf(c):
    c.poly([(3, 1), (10, 1), (13, 4), (13, 14), (3, 14)], INK, closed=True)
    c.fill(1, 8, 14, 12, RED)


def side(c, up=True):
    c.line(1, 12, 5, 8)
    c.line(5, 8, 14, 8)
    for x in range(7, 14, 2):
        c.line(x, 3 if up else 10, x, 6 if up else 13, BLUE)


def site_weld(c):  # the flag of a seam made at assembly
    c.line(2, 14, 8, 8)
    c.line(8, 8, 14, 8)
    c.line(8, 8, 8, 1)
    c.fill(9, 1, 13, 4, INK)


def all_round(c):
    c.line(2, 14, 8, 8)
    c.line(8, 8, 15, 8)
    c.arc(8, 8, 3, 0, 360)


def diameter(c):
    c.arc(8, 8, 5, 0, 360)
    c.line(3, 13, 13, 3)


def eye(c, mark, hidden):
    c.arc(8, 12, 7, 35, 145)
    c.arc(8, 4, 7, 215, 325)
    c.fill(7, 7, 9, 9, mark)
    if hidden:
        c.line(1, 14, 14, 1, RED)


def document_eye(c):
    c.poly([(2, 1), (12, 1), (12, 14), (2, 14)], INK, closed=True)
    c.arc(7, 10, 4, 35, 145)
    c.arc(7, 6, 4, 215, 325)
    c.dot(7, 8, BLUE)


MARKS = {"AllSt": INK, "St": BLUE, "Spos": (0, 140, 0, 255), "noZH": (160, 90, 0, 255), "Her": (120, 0, 160, 255)}

ICONS = {
    "icon1": leg, "icon2": leg_back, "icon3": pitch_chain, "icon4": pitch_staggered,
    "icon5": lambda c: removal(c, True), "icon8": lambda c: removal(c, False),
    "icon6": lambda c: smoothing(c, True), "icon9": lambda c: smoothing(c, False),
    "icon7": open_line, "icon64": joint, "icon11_razm": seam_dimensioned, "icon65": preview,
    "icon108": lambda c: link(c, True), "icon109": lambda c: link(c, False), "icon112": pdf,
    "icon113": lambda c: side(c, True), "icon114": lambda c: side(c, False),
    "icon115": site_weld, "icon116": all_round, "icon117": diameter, "ShowOBDoc": document_eye,
}
for kind, mark in MARKS.items():
    ICONS[f"Show_{kind}_Dialog"] = lambda c, m=mark: eye(c, m, False)
    ICONS[f"Show_No{kind}_Dialog"] = lambda c, m=mark: eye(c, m, True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "Seamline", "DesignationDialogs", "res")
    os.makedirs(folder, exist_ok=True)
    for name, draw in sorted(ICONS.items()):
        canvas = Canvas()
        draw(canvas)
        with open(os.path.join(folder, name + ".ico"), "wb") as out:
            out.write(canvas.ico())


if __name__ == "__main__":
    main()
