#!/usr/bin/env python3
"""Draws the ISO 2553 symbol icons of the ISO designation dialog (16 x 16 .ico files).

Each symbol is drawn once, standing on its reference line; the icon of the symbol below the
line is its mirror image. Shapes are drawn on a 64 x 64 grid and averaged down to 16 x 16.

    scripts/iso-icons.py Seamline/Dialogs/res
"""
import math
import os
import struct
import sys
from pathlib import Path

GRID = 64
SIZE = 16
PEN = 2.6  # half the stroke width on the grid


def polyline(points):
    return [(points[i], points[i + 1]) for i in range(len(points) - 1)]


def line(x1, y1, x2, y2):
    return [((x1, y1), (x2, y2))]


def arc(cx, cy, r, a0, a1, steps=24):
    """Angles in degrees, counter-clockwise with y upwards."""
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return polyline(pts)


def rect(x1, y1, x2, y2):
    return polyline([(x1, y1), (x2, y1), (x2, y2), (x1, y2), (x1, y1)])


def letter_m(x, y, w, h):
    return polyline([(x, y + h), (x, y), (x + w / 2, y + h * 0.6), (x + w, y), (x + w, y + h)])


def letter_r(x, y, w, h):
    return polyline([(x, y + h), (x, y), (x + w * 0.7, y), (x + w, y + h * 0.25), (x + w * 0.7, y + h * 0.5),
                     (x, y + h * 0.5)]) + line(x + w * 0.4, y + h * 0.5, x + w, y + h)


BASE = 56  # the reference line the symbols stand on
SHAPES = {
    'flanged': arc(8, BASE, 20, 0, 90) + arc(56, BASE, 20, 180, 90),
    'square': line(24, BASE, 24, 22) + line(40, BASE, 40, 22),
    'v': line(32, BASE, 12, 20) + line(32, BASE, 52, 20),
    'bevel': line(24, BASE, 24, 20) + line(24, BASE, 48, 20),
    'y': line(32, BASE, 32, 42) + line(32, 42, 12, 18) + line(32, 42, 52, 18),
    'k': line(24, BASE, 24, 18) + line(24, 42, 46, 18),
    'u': line(32, BASE, 32, 44) + arc(32, 30, 14, 180, 360) + line(18, 30, 18, 16) + line(46, 30, 46, 16),
    'j': line(24, BASE, 24, 18) + arc(44, 44, 20, 180, 90) + line(44, 24, 50, 24),
    'backing': arc(32, BASE, 17, 0, 180),
    'fillet': polyline([(20, BASE), (20, 24), (48, BASE), (20, BASE)]),
    'zigzag': polyline([(14, 40), (22, 26), (32, 40), (42, 26), (50, 40)]),
    'spot': arc(32, 40, 14, 0, 360, 40),
    'seam': arc(32, 40, 12, 0, 360, 40) + line(10, 34, 54, 34) + line(10, 46, 54, 46),
    'steep_v': line(28, BASE, 20, 18) + line(36, BASE, 44, 18),
    'steep_bevel': line(24, BASE, 24, 18) + line(32, BASE, 40, 18),
    'edge': line(20, BASE, 20, 24) + line(32, BASE, 32, 24) + line(44, BASE, 44, 24),
    'surfacing': arc(21, BASE, 11, 0, 180) + arc(43, BASE, 11, 0, 180),
    'surface': line(12, 30, 52, 30) + line(12, 44, 52, 44) + line(32, 30, 32, 44),
    'inclined': line(14, 50, 38, 20) + line(26, 50, 50, 20),
    'fold': arc(36, 38, 16, 90, 270) + arc(36, 38, 8, 90, 270),
    'flat': line(12, 28, 52, 28),
    'convex': arc(32, 50, 22, 35, 145),
    'concave': arc(32, 6, 22, 215, 325),
    'smooth': arc(32, 6, 22, 225, 315) + arc(8, 28, 8, 270, 360) + arc(56, 28, 8, 180, 270),
    'backing_m': letter_m(16, 18, 32, 34),
    'backing_mr': letter_m(4, 18, 26, 34) + letter_r(38, 18, 22, 34),
    'rounded_flat': arc(32, 58, 20, 20, 160) + line(12, 30, 52, 30),
    'stud': line(32, BASE, 32, 26) + arc(32, 20, 6, 0, 360, 24),
    'camber': arc(32, BASE, 10, 0, 180) + line(12, 40, 52, 40),
    'column': rect(24, 16, 40, BASE),
    'undefined': polyline([(20, BASE), (20, 24), (48, BASE), (20, BASE)]) + line(44, 18, 50, 18) + line(54, 18, 60, 18),
    'lining': rect(10, 38, 54, BASE),
    'lining_removable': line(10, 38, 20, 38) + line(28, 38, 36, 38) + line(44, 38, 54, 38) + line(10, BASE, 54, BASE)
                        + line(10, 38, 10, BASE) + line(54, 38, 54, BASE),
    'insert': rect(16, 34, 48, BASE) + line(16, 34, 48, BASE) + line(16, BASE, 48, 34),
    'cutting': line(32, BASE, 12, 20) + line(32, BASE, 52, 20) + line(14, 40, 50, 40),
    'plug': polyline([(14, 24), (14, BASE), (50, BASE), (50, 24)]),
    'divider': line(4, 36, 60, 36) + line(4, 48, 14, 48) + line(22, 48, 32, 48) + line(40, 48, 50, 48),
    'intermittent': line(4, 40, 60, 40) + line(12, 40, 12, 24) + line(12, 24, 28, 24) + line(36, 40, 36, 24)
                    + line(36, 24, 52, 24),
    'variant_one': line(6, 58, 26, 30) + line(26, 30, 60, 30),
    'variant_leveled': line(6, 58, 26, 44) + line(26, 44, 60, 44) + line(26, 44, 26, 20) + line(26, 20, 60, 20),
    'variant_displaced': line(6, 58, 22, 44) + line(22, 44, 60, 44) + line(22, 44, 32, 20) + line(32, 20, 60, 20),
    'none': [],
}

# Icon number: (shape, mirrored below the reference line)
ICONS = {
    15: ('none', False),
    16: ('flanged', False), 36: ('flanged', True),
    17: ('square', False),
    18: ('v', False), 37: ('v', True),
    19: ('bevel', False), 38: ('bevel', True),
    20: ('y', False), 39: ('y', True),
    21: ('k', False), 40: ('k', True),
    22: ('u', False), 41: ('u', True),
    23: ('j', False), 42: ('j', True),
    24: ('backing', False), 43: ('backing', True),
    25: ('fillet', False), 44: ('fillet', True),
    26: ('zigzag', False), 45: ('zigzag', True),
    27: ('spot', False),
    28: ('seam', False),
    29: ('steep_v', False), 46: ('steep_v', True),
    30: ('steep_bevel', False), 47: ('steep_bevel', True),
    31: ('edge', False), 92: ('edge', True),
    32: ('surfacing', False), 48: ('surfacing', True),
    33: ('surface', False),
    34: ('inclined', False),
    35: ('fold', False),
    49: ('flat', False), 50: ('flat', True),
    51: ('convex', False), 52: ('convex', True),
    53: ('concave', False), 54: ('concave', True),
    55: ('smooth', False), 56: ('smooth', True),
    57: ('backing_m', False), 58: ('backing_m', True),
    59: ('backing_mr', False), 60: ('backing_mr', True),
    61: ('intermittent', False), 62: ('intermittent', True),
    89: ('rounded_flat', False), 90: ('rounded_flat', True),
    91: ('stud', False),
    93: ('camber', False), 94: ('camber', True),
    95: ('column', False), 96: ('column', True),
    97: ('undefined', False),
    98: ('lining', False),
    99: ('lining_removable', False),
    100: ('insert', False),
    101: ('cutting', False),
    102: ('plug', False), 103: ('plug', True),
    104: ('divider', False),
    105: ('variant_displaced', False),
    106: ('variant_one', False),
    107: ('variant_leveled', False),
}


def distance_to_segment(px, py, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((px - x1) * dx + (py - y1) * dy) / length))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def render(segments, mirrored):
    if mirrored:
        segments = [((a[0], GRID - a[1]), (b[0], GRID - b[1])) for a, b in segments]
    step = GRID // SIZE
    alpha = [[0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            hits = 0
            for sy in range(step):
                for sx in range(step):
                    px, py = x * step + sx + 0.5, y * step + sy + 0.5
                    if any(distance_to_segment(px, py, a, b) <= PEN for a, b in segments):
                        hits += 1
            alpha[y][x] = round(255 * hits / (step * step))
    return alpha


def ico_bytes(alpha):
    pixels = b''.join(struct.pack('<BBBB', 0, 0, 0, alpha[y][x])
                      for y in reversed(range(SIZE)) for x in range(SIZE))
    mask = b'\x00' * (SIZE * 4)  # one 32-bit padded row of mask bits per line
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 32, len(image), 22)
    return directory + image


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else 'Seamline/Dialogs/res')
    for number, (shape, mirrored) in ICONS.items():
        (folder / f'icon{number}.ico').write_bytes(ico_bytes(render(SHAPES[shape], mirrored)))


if __name__ == '__main__':
    main()
