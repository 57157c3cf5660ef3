#!/usr/bin/env python3
"""Writes the realistic sections of the 3D library under Bondara/Data/RealisticSections/<archive>/.

One fragment a joint type of ГОСТ 5264-80, named after the type ("С8.vfg"), in the host's
document format, grouped by the archive of its seam type (C_welds butt, Y_welds corner, T_welds
tee, H_welds lap); the build zips each folder into "<archive>.vle" beside the library. A fragment
holds the type's variables (name, drawing value, note) and, in the section's own plane, with the
origin on the joint line:
  layers 0 and 2  the contours of the seam's section (the weld metal),
  layers 1 and 3  the cut contours, what the edge preparation removes from the first and the
                  second part,
  layers 6 and 7  the placements of the contours of layers 0 and 2 (a segment: origin at its
                  start, X along it).
Coordinates are expressions of the variables (bindings), so that the host's rebuild makes the
section follow them. Each archive also holds a description that is no fragment. The committed
files are the source; run this script again after changing a shape.
"""
import importlib.util
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("seam_fragments", os.path.join(HERE, "seam-fragments.py"))
seam_fragments = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(seam_fragments)
number, quoted, NOTES = seam_fragments.number, seam_fragments.quoted, seam_fragments.NOTES

LAYERS = [(0, "Сечение шва"), (1, "Разделка первой детали"), (2, "Сечение второго шва"),
          (3, "Разделка второй детали"), (6, "Положение сечения"), (7, "Положение второго сечения")]
PLACEMENT_LENGTH = 4


class Section:
    """A realistic-section fragment: variables, and the pieces of its contours by layer."""

    def __init__(self, values):
        self.values = dict(values)
        self.records = []
        self.binds = []
        self.reference = 0

    def value(self, expression):
        names = {"tan": lambda a: math.tan(math.radians(a)), "sqrt": math.sqrt, "max": max, "min": min}
        names.update(self.values)
        return float(eval(str(expression).replace("^", "**"), {"__builtins__": {}}, names))

    def fields(self, reference, pairs):
        out = []
        for key, expression in pairs:
            out.append(f"{key}={number(self.value(expression))}")
            if not isinstance(expression, (int, float)):
                self.binds.append(f'bind target={reference} field="{key}" expr={quoted(str(expression))}')
        return " ".join(out)

    def line(self, layer, a, b):
        self.reference += 1
        coords = self.fields(self.reference, [("x1", a[0]), ("y1", a[1]), ("x2", b[0]), ("y2", b[1])])
        self.records.append(f"line ref={self.reference} layer={layer} style=1 {coords}")

    def contour(self, layer, points):
        for a, b in zip(points, points[1:] + points[:1]):
            self.line(layer, a, b)

    def bead(self, layer, left, right, height):
        """The weld face over the top from right to left, rising by the height: an arc."""
        width = f"(({right}) - ({left}))"
        h = f"max({height}, 0.01)"
        r = f"(({width})^2/4 + ({h})^2)/(2*{h})"
        xm = f"(({left}) + ({right}))/2"
        self.reference += 1
        coords = self.fields(self.reference, [("xc", xm), ("yc", f"{h} - {r}"), ("r", r), ("x1", right), ("y1", 0),
                                              ("x2", left), ("y2", 0)])
        self.records.append(f"arc ref={self.reference} layer={layer} style=1 {coords} ccw=1")

    def placement(self, layer):
        self.line(layer, (0, 0), (PLACEMENT_LENGTH, 0))

    def text(self, name):
        lines = ["veltra-document 1", f'document kind="fragment" name={quoted(name)}']
        for variable, value in self.values.items():
            lines.append(f'  variable name="{variable}" value={number(value)} note={quoted(NOTES[variable])} expr=""')
        lines.append('  view number=0 name="Системный вид" type=0 scale=1 angle=0 x=0 y=0 current=1')
        for layer, layer_name in LAYERS:
            lines.append(f"    layer number={layer} name={quoted(layer_name)} visible=1")
        lines += ["    " + record for record in self.records]
        lines += ["    " + bind for bind in self.binds]
        lines += ["  end", "end"]
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- butt and corner joints
# The parts lie on y = -s .. 0, the gap b centred on x = 0; the joint line on the top face.

def edge(side, kind):
    """The edge of the part on the side (-1 first, +1 second) from the bottom face up."""
    sign = "-" if side < 0 else ""
    x0 = f"{sign}b/2"
    if kind == "square":
        return [(x0, "-s"), (x0, 0)]
    return [(x0, "-s"), (x0, "c - s"), (f"{sign}(b/2 + (s - c)*tan(beta))", 0)]


def groove(left, right, values):
    """The weld metal in the groove and its bead (width e, height g) on the top face."""
    section = Section(values)
    first, second = edge(-1, left), edge(1, right)
    top_left, top_right = first[-1][0], second[-1][0]
    middle = f"(({top_left}) + ({top_right}))/2"
    height = "g" if "g" in values else "1"
    bead_left, bead_right = f"{middle} - e/2", f"{middle} + e/2"
    points = list(reversed(first)) + second  # down the first edge, up the second
    for a, b in zip(points, points[1:]):
        section.line(0, a, b)
    section.line(0, (top_right, 0), (bead_right, 0))
    section.bead(0, bead_left, bead_right, height)
    section.line(0, (bead_left, 0), (top_left, 0))
    section.placement(6)
    # what the preparation takes from each part, the parts meeting at x = 0
    for layer, part_edge, side in ((1, first, -1), (3, second, 1)):
        cut = [(0, "-s")] + (part_edge if side > 0 else list(reversed(part_edge))) + [(0, 0)]
        if side < 0:
            cut = [(0, 0)] + list(reversed(part_edge)) + [(0, "-s")]
        section.contour(layer, cut)
    return section


# ---------------------------------------------------------------- tee and lap joints
# Tee: the flange's top face on y = 0, the web standing on it at x = -s1 .. 0. Lap: the upper
# part's edge at x = 0 on the lower part's top face y = 0, the upper part over x >= 0.

def fillet(section, layer, corner_x, direction, leg):
    section.contour(layer, [(corner_x, 0), (f"{corner_x} + {direction}*{leg}", 0), (corner_x, leg)])


def tee(values, two_sided=False, bevelled=False):
    section = Section(values)
    if bevelled:  # the web bevelled on its seam side: the seam fills the groove and runs out by e
        root = "c - s1"
        section.contour(0, [(root, 0), (f"{root} + e", 0), (0, "(s1 - c)*tan(beta)")])
        section.contour(3, [(root, 0), (0, 0), (0, "(s1 - c)*tan(beta)")])
    else:
        fillet(section, 0, 0, 1, "k")
    section.placement(6)
    if two_sided:
        fillet(section, 2, "-s1", -1, "k1" if "k1" in values else "k")
        section.placement(7)
    return section


def lap(values):
    section = Section(values)
    fillet(section, 0, 0, -1, "k")
    section.placement(6)
    return section


def variables(joint, known):
    names = [name for name in known[joint] if name not in ("L1", "L2")]
    drawing = dict(seam_fragments.DRAWING_VALUES)
    drawing.update({"s": 10, "b": 2, "c": 1, "beta": 45, "e": 16, "g": 1.5, "k": 5, "k1": 5, "B": 20, "n": 2})
    return {name: drawing[name] for name in names}


ARCHIVES = {
    "C_welds": {"С2": lambda v: groove("square", "square", v), "С8": lambda v: groove("square", "bevel", v),
                "С17": lambda v: groove("bevel", "bevel", v)},
    "Y_welds": {"У4": lambda v: groove("square", "square", v), "У6": lambda v: groove("bevel", "square", v)},
    "T_welds": {"Т1": lambda v: tee(v), "Т3": lambda v: tee(v, two_sided=True),
                "Т6": lambda v: tee(v, bevelled=True)},
    "H_welds": {"Н1": lambda v: lap(v)},
}

DESCRIPTION = """<?xml version="1.0" encoding="UTF-8"?>
<sections standard="ГОСТ 5264-80" seams="{seams}">
  <layers section="0 2" cut="1 3" placement="6 7"/>
</sections>
"""


def main():
    os.umask(os.umask(0o022) | 0o022)
    base = os.path.join(HERE, "..", "Bondara", "Data", "RealisticSections")
    known = seam_fragments.database_variables("ГОСТ 5264-80")
    count = 0
    for archive, joints in ARCHIVES.items():
        folder = os.path.join(base, archive)
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        for joint, shape in joints.items():
            values = variables(joint, known)
            with open(os.path.join(folder, joint + ".vfg"), "w", encoding="utf-8", newline="\n") as out:
                out.write(shape(values).text(joint + ".vfg"))
            count += 1
        with open(os.path.join(folder, "Описание.xml"), "w", encoding="utf-8", newline="\n") as out:
            out.write(DESCRIPTION.format(seams=archive[0]))
    print(f"{count} sections in {os.path.normpath(base)}", file=sys.stderr)


if __name__ == "__main__":
    main()
