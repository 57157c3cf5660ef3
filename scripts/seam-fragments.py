#!/usr/bin/env python3
"""Writes the template fragments of the joint types under Seamline/DataWeld/Fragments/<standard>/.

Each joint type gets three fragments in the host's document format, named after its fragment
name: the lower-case family letter followed by the type ("сС17" for С17). They are the edge
preparation ("<name>__кромка.vfg"), the seam ("<name>__шов.vfg") and both together
("<name>.vfg", the picture of the type and the joint selection's seam-and-edges view). Their
geometry follows the standard's figures: coordinates are expressions of the dimension variables
("v" + name), which follow the joint's variables; the host's rebuild computes them. The committed
files are the source; run this script again after changing a shape.
"""
import math
import os
import sys
from decimal import Decimal

# The standards whose databases ship these joint types, and how their variable lists differ
# from those of ГОСТ 5264-80: (variables added with their drawing values, variables left out).
STANDARDS = {
    "ГОСТ 5264-80": {},
    "ГОСТ 14771-76": {
        "С7": ({"e1": 8, "g1": 1}, ()), "С12": ({"g1": 1}, ()), "С21": ({"g1": 1}, ()),
        "С25": ({"e1": 14, "g1": 2}, ()), "Н1": ({}, ("B",)), "Н2": ({}, ("B",)),
    },
}
LAYERS = [(0, "Детали"), (3, "Размеры кромок"), (7, "Шов"), (11, "Размеры шва"), (13, "Осевые линии"),
          (15, "Рабочий")]
NOTES = {
    "s": "Толщина детали", "s1": "Толщина второй детали", "b": "Зазор между кромками",
    "c": "Притупление кромки", "beta": "Угол скоса кромки, градусы", "e": "Ширина шва",
    "e1": "Ширина шва с обратной стороны", "g": "Высота усиления шва", "k": "Катет шва",
    "k1": "Катет второго шва", "B": "Величина нахлёстки", "g1": "Высота усиления шва с обратной стороны",
    "L1": "Длина первой детали на изображении", "L2": "Длина второй детали на изображении",
}


def number(value):
    """The shortest text that reads back exactly, as the host writes numbers."""
    if value == 0:
        return "0"
    digits, exponent = Decimal(repr(float(value))).normalize().as_tuple()[1:]
    sign = "-" if value < 0 else ""
    text = "".join(map(str, digits))
    point = len(text) + exponent  # position of the decimal point in the digits
    if point <= 0:
        fixed = "0." + "0" * -point + text
    elif point >= len(text):
        fixed = text + "0" * (point - len(text))
    else:
        fixed = text[:point] + "." + text[point:]
    mantissa = text[0] + ("." + text[1:] if len(text) > 1 else "")
    power = point - 1
    scientific = mantissa + "e" + ("-" if power < 0 else "+") + f"{abs(power):02d}"
    return sign + (fixed if len(fixed) <= len(scientific) else scientific)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Fragment:
    def __init__(self, values):
        self.values = dict(values)  # the joint's variables
        self.records = []           # (layer, text) of the view's objects
        self.binds = []
        self.contours = {"Контур шва": [], "Контур кромок": []}
        self.reference = 0

    def value(self, expression):
        names = {"tan": lambda a: math.tan(math.radians(a)), "sin": lambda a: math.sin(math.radians(a)),
                 "cos": lambda a: math.cos(math.radians(a)), "sqrt": math.sqrt, "abs": abs, "min": min, "max": max}
        for name, value in self.values.items():
            names[name] = value
            names["v" + name] = value
        return float(eval(str(expression).replace("^", "**"), {"__builtins__": {}}, names))

    def new_reference(self, contour=None):
        self.reference += 1
        if contour:
            self.contours[contour].append(self.reference)
        return self.reference

    def fields(self, reference, pairs):
        out = []
        for key, expression in pairs:
            value = self.value(expression)
            out.append(f"{key}={number(value)}")
            if not isinstance(expression, (int, float)):
                self.binds.append(f'bind target={reference} field="{key}" expr={quoted(str(expression))}')
        return " ".join(out)

    def line(self, layer, style, a, b, contour=None):
        ref = self.new_reference(contour)
        coords = self.fields(ref, [("x1", a[0]), ("y1", a[1]), ("x2", b[0]), ("y2", b[1])])
        self.records.append(f"line ref={ref} layer={layer} style={style} {coords}")

    def polyline(self, layer, style, points, contour=None):
        for a, b in zip(points, points[1:]):
            self.line(layer, style, a, b, contour)

    def bead(self, layer, xm, y, width, height, up, contour=None):
        """A weld face: the arc over the chord of the width at y, rising by the height."""
        h = f"max({height}, 0.01)"
        r = f"(({width})^2/4 + ({h})^2)/(2*{h})"
        sign = "+" if up else "-"
        yc = f"{y} {sign} {h} {'-' if up else '+'} {r}"
        left, right = f"{xm} - ({width})/2", f"{xm} + ({width})/2"
        ref = self.new_reference(contour)
        start, end = (right, left) if up else (left, right)
        coords = self.fields(ref, [("xc", xm), ("yc", yc), ("r", r), ("x1", start), ("y1", y), ("x2", end),
                                   ("y2", y)])
        self.records.append(f"arc ref={ref} layer={layer} style=1 {coords} ccw=1")

    def lindim(self, layer, name, orient, a, b, through, decimals=0):
        ref = self.new_reference()
        coords = self.fields(ref, [("x1", a[0]), ("y1", a[1]), ("x2", b[0]), ("y2", b[1]), ("x3", through[0]),
                                   ("y3", through[1])])
        self.records.append(f'lindim ref={ref} layer={layer} style=2 variable="v{name}" orient={orient} {coords} '
                            f'auto=1 nominal="" decimals={decimals} tolerance=0 quality="" deviation=0 upper="" '
                            f'lower=""')

    def angdim(self, layer, name, vertex, a, b, radius):
        ref = self.new_reference()
        coords = self.fields(ref, [("xc", vertex[0]), ("yc", vertex[1]), ("x1", a[0]), ("y1", a[1]),
                                   ("x2", b[0]), ("y2", b[1]), ("r", radius)])
        self.records.append(f'angdim ref={ref} layer={layer} style=2 variable="v{name}" {coords} auto=1 '
                            f'nominal="" decimals=0 tolerance=0 quality="" deviation=0 upper="" lower=""')

    def text(self, name):
        lines = ["veltra-document 1", f'document kind="fragment" name={quoted(name)}']
        for variable, value in self.values.items():
            lines.append(f'  variable name="{variable}" value={number(value)} note={quoted(NOTES[variable])} expr=""')
        # the variables the geometry and the dimensions follow
        for variable, value in self.values.items():
            lines.append(f'  variable name="v{variable}" value={number(value)} note="" expr="{variable}"')
        lines.append('  view number=0 name="Системный вид" type=0 scale=1 angle=0 x=0 y=0 current=1')
        for number_, layer_name in LAYERS:
            lines.append(f"    layer number={number_} name={quoted(layer_name)} visible=1")
        lines += ["    " + record for record in self.records]
        lines += ["    " + bind for bind in self.binds]
        lines.append("  end")
        for group, members in self.contours.items():
            if not members:
                continue
            lines.append(f"  group name={quoted(group)} phantom=0 stored=1")
            lines += [f"    member ref={member}" for member in members]
            lines.append("  end")
        lines.append("end")
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- butt joints
# The plates lie on y = 0 .. s, the gap centred on x = 0. An edge is "square", "bevel" (one
# bevel from the root face up) or "double" (two bevels round a root face in the middle).

def signed(side, expression):
    """The expression on the side: as it stands on the right, negated on the left."""
    return expression if side > 0 else f"-({expression})"


def edge_points(side, kind):
    """The edge of a plate from the bottom face to the top face; side -1 left, +1 right."""
    x0 = signed(side, "vb/2")
    if kind == "square":
        return [(x0, 0), (x0, "vs")]
    if kind == "bevel":
        return [(x0, 0), (x0, "vc"), (signed(side, "vb/2 + (vs - vc)*tan(vbeta)"), "vs")]
    half = signed(side, "vb/2 + (vs - vc)/2*tan(vbeta)")
    return [(half, 0), (x0, "(vs - vc)/2"), (x0, "(vs + vc)/2"), (half, "vs")]


def butt(values, left, right, seam, back, dims_edge, dims_seam):
    fragment = Fragment(values)
    bevelled = right if right != "square" else left
    for side, kind, length in ((-1, left, "vL1"), (1, right, "vL2")):
        edge = edge_points(side, kind)
        far = signed(side, f"vb/2 + {length}")
        fragment.polyline(0, 1, [(far, "vs"), edge[-1]])
        fragment.polyline(0, 1, [(far, 0), edge[0]])
        fragment.polyline(0, 1, edge, "Контур кромок")
        fragment.line(0, 5, (far, 0), (far, "vs"))
    top = [edge_points(s, k)[-1][0] for s, k in ((-1, left), (1, right))]
    bottom = [edge_points(s, k)[0][0] for s, k in ((-1, left), (1, right))]
    xm = f"(({top[0]}) + ({top[1]}))/2"
    xb = f"(({bottom[0]}) + ({bottom[1]}))/2"
    width = "ve"
    back_width = "ve1" if "e1" in values else "ve"
    back_height = "vg1" if "g1" in values else "vg"
    if seam:
        fragment.bead(7, xm, "vs", width, "vg", True, "Контур шва")
        fragment.line(7, 2, (f"{xm} - ve/2", "vs"), (top[0], "vs"), "Контур шва")
        fragment.line(7, 2, (top[1], "vs"), (f"{xm} + ve/2", "vs"), "Контур шва")
        if back:
            fragment.bead(7, xb, 0, back_width, back_height, False, "Контур шва")
            fragment.line(7, 2, (f"{xb} - {back_width}/2", 0), (bottom[0], 0), "Контур шва")
            fragment.line(7, 2, (bottom[1], 0), (f"{xb} + {back_width}/2", 0), "Контур шва")
        else:
            fragment.line(7, 1, (bottom[0], 0), (bottom[1], 0), "Контур шва")
    below = f"-({back_height} + 10)" if seam and back else "-7"
    above = "vs + vg + 7" if seam else "vs + 7"
    if "s" in dims_edge:
        fragment.lindim(3, "s", 1, ("-(vb/2 + vL1)", 0), ("-(vb/2 + vL1)", "vs"), ("-(vb/2 + vL1 + 6)", "vs/2"))
    if "b" in dims_edge:
        fragment.lindim(3, "b", 0, ("-vb/2", 0), ("vb/2", 0), (0, below), 1)
    if "c" in dims_edge:
        x = "vb/2 + vL2"
        y0 = "(vs - vc)/2" if bevelled == "double" else 0
        y1 = "(vs + vc)/2" if bevelled == "double" else "vc"
        fragment.lindim(3, "c", 1, (x, y0), (x, y1), (f"{x} + 6", f"({y0} + {y1})/2"), 1)
    if "beta" in dims_edge:
        vertex_y = "(vs + vc)/2" if bevelled == "double" else "vc"
        top_x = f"vb/2 + (vs - vc){'/2' if bevelled == 'double' else ''}*tan(vbeta)"
        fragment.angdim(3, "beta", ("vb/2", vertex_y), ("vb/2", "vs"), (top_x, "vs"), f"max(3, (vs - {vertex_y})*0.6)")
    if "e" in dims_seam:
        fragment.lindim(11, "e", 0, (f"{xm} - ve/2", "vs"), (f"{xm} + ve/2", "vs"), (xm, above), 1)
    if "g" in dims_seam:
        x = f"{xm} + ve/2 + 7"
        fragment.lindim(11, "g", 1, (f"{xm} + ve/2", "vs"), (xm, "vs + vg"), (x, "vs + vg/2"), 1)
    if "e1" in dims_seam:
        fragment.lindim(11, "e1", 0, (f"{xb} - ve1/2", 0), (f"{xb} + ve1/2", 0), (xb, f"-({back_height} + 4)"), 1)
    if "g1" in dims_seam:
        x = f"{xb} + {back_width}/2 + 7"
        fragment.lindim(11, "g1", 1, (f"{xb} + {back_width}/2", 0), (xb, "-vg1"), (x, "-vg1/2"), 1)
    return fragment


BUTT = {
    # type: (left edge, right edge, two-sided, the joint's variables with their drawing values)
    "С2": ("square", "square", False, {"s": 3, "b": 1, "e": 8, "g": 1, "L1": 20, "L2": 20}),
    "С7": ("square", "square", True, {"s": 4, "b": 1, "e": 8, "g": 1, "L1": 20, "L2": 20}),
    "С8": ("square", "bevel", False, {"s": 10, "b": 2, "c": 1, "beta": 45, "e": 16, "g": 1.5, "L1": 25, "L2": 25}),
    "С12": ("square", "bevel", True,
            {"s": 10, "b": 2, "c": 1, "beta": 45, "e": 16, "g": 1.5, "e1": 8, "L1": 25, "L2": 25}),
    "С17": ("bevel", "bevel", False, {"s": 10, "b": 2, "c": 1, "beta": 25, "e": 16, "g": 1.5, "L1": 25, "L2": 25}),
    "С21": ("bevel", "bevel", True,
            {"s": 10, "b": 2, "c": 1, "beta": 25, "e": 16, "g": 1.5, "e1": 8, "L1": 25, "L2": 25}),
    "С25": ("double", "double", True, {"s": 20, "b": 2, "c": 2, "beta": 25, "e": 14, "g": 2, "L1": 30, "L2": 30}),
}

EDGE_DIMENSIONS = {"s", "b", "c", "beta"}
SEAM_DIMENSIONS = {"e", "g", "e1", "g1"}


# ---------------------------------------------------------------- tee and lap joints

def fillet(fragment, corner, dx, dy, leg):
    """A fillet weld in the corner: legs along x (direction dx) and y (direction dy)."""
    x, y = corner
    points = [(x, y), (f"{x} + {dx}*{leg}", y), (x, f"{y} + {dy}*{leg}"), (x, y)]
    fragment.polyline(7, 1, points, "Контур шва")


def tee(values, two_sided, seam, dimensions):
    fragment = Fragment(values)
    # the flange: y = -s .. 0, x = -L1/2 .. L1/2; the web: x = -s1/2 .. s1/2 from the gap up by L2
    fragment.polyline(0, 1, [("-vL1/2", 0), ("vL1/2", 0)], "Контур кромок")
    fragment.polyline(0, 1, [("-vL1/2", "-vs"), ("vL1/2", "-vs")])
    fragment.line(0, 5, ("-vL1/2", "-vs"), ("-vL1/2", 0))
    fragment.line(0, 5, ("vL1/2", "-vs"), ("vL1/2", 0))
    fragment.polyline(0, 1, [("-vs1/2", "vb + vL2"), ("-vs1/2", "vb"), ("vs1/2", "vb"), ("vs1/2", "vb + vL2")],
                      "Контур кромок")
    fragment.line(0, 5, ("-vs1/2", "vb + vL2"), ("vs1/2", "vb + vL2"))
    if seam:
        fillet(fragment, ("vs1/2", 0), 1, 1, "vk")
        if two_sided:
            fillet(fragment, ("-vs1/2", 0), -1, 1, "vk1" if "k1" in values else "vk")
    if "s" in dimensions:
        fragment.lindim(3, "s", 1, ("-vL1/2", "-vs"), ("-vL1/2", 0), ("-vL1/2 - 6", "-vs/2"))
    if "s1" in dimensions:
        fragment.lindim(3, "s1", 0, ("-vs1/2", "vb + vL2"), ("vs1/2", "vb + vL2"), (0, "vb + vL2 + 6"))
    if "b" in dimensions:
        fragment.lindim(3, "b", 1, ("-vs1/2", 0), ("-vs1/2", "vb"), ("-vs1/2 - 8", "vb/2"), 1)
    if "k" in dimensions:
        fragment.lindim(11, "k", 0, ("vs1/2", 0), ("vs1/2 + vk", 0), ("vs1/2 + vk/2", "-vs - 6"), 1)
    if "k1" in dimensions:
        fragment.lindim(11, "k1", 0, ("-vs1/2 - vk1", 0), ("-vs1/2", 0), ("-vs1/2 - vk1/2", "-vs - 6"), 1)
    return fragment


def lap(values, two_sided, seam, dimensions):
    fragment = Fragment(values)
    overlap = "vB" if "B" in values else "(2*(vs + vs1))"  # a joint without B is drawn with this overlap
    # the lower plate: y = 0 .. s, x = -L1 .. B/2; the upper: y = s + b .. s + b + s1, x = -B/2 .. L2
    upper = "vs + vb"
    fragment.polyline(0, 1, [("-vL1", "vs"), (overlap + "/2", "vs"), (overlap + "/2", 0), ("-vL1", 0)], "Контур кромок")
    fragment.line(0, 5, ("-vL1", 0), ("-vL1", "vs"))
    fragment.polyline(0, 1, [("vL2", upper), ("-" + overlap + "/2", upper), ("-" + overlap + "/2", f"{upper} + vs1"), ("vL2", f"{upper} + vs1")],
                      "Контур кромок")
    fragment.line(0, 5, ("vL2", upper), ("vL2", f"{upper} + vs1"))
    if seam:
        fillet(fragment, ("-" + overlap + "/2", "vs"), -1, 1, "vk")
        if two_sided:
            fillet(fragment, (overlap + "/2", upper), 1, -1, "vk1" if "k1" in values else "vk")
    top = f"{upper} + vs1"
    if "s" in dimensions:
        fragment.lindim(3, "s", 1, ("-vL1", 0), ("-vL1", "vs"), ("-vL1 - 6", "vs/2"))
    if "s1" in dimensions:
        fragment.lindim(3, "s1", 1, ("vL2", upper), ("vL2", top), ("vL2 + 6", f"{upper} + vs1/2"))
    if "b" in dimensions:
        fragment.lindim(3, "b", 1, ("vL2 - 4", "vs"), ("vL2 - 4", upper), ("vL2 + 14", f"vs + vb/2"), 1)
    if "B" in dimensions:
        fragment.lindim(3, "B", 0, ("-" + overlap + "/2", top), (overlap + "/2", "vs"), (0, f"{top} + 6"))
    if "k" in dimensions:
        fragment.lindim(11, "k", 0, ("-" + overlap + "/2 - vk", "vs"), ("-" + overlap + "/2", "vs"), ("-" + overlap + "/2 - vk/2", "-6"), 1)
    if "k1" in dimensions:
        fragment.lindim(11, "k1", 0, (overlap + "/2", upper), (overlap + "/2 + vk1", upper), (overlap + "/2 + vk1/2", f"{top} + 12"), 1)
    return fragment


OTHER = {
    "Т1": (tee, False, {"s": 10, "s1": 10, "b": 1, "k": 6, "L1": 60, "L2": 30}),
    "Т3": (tee, True, {"s": 10, "s1": 10, "b": 1, "k": 6, "k1": 6, "L1": 60, "L2": 30}),
    "Н1": (lap, False, {"s": 6, "s1": 6, "b": 1, "B": 20, "k": 5, "L1": 30, "L2": 30}),
    "Н2": (lap, True, {"s": 6, "s1": 6, "b": 1, "B": 20, "k": 5, "k1": 5, "L1": 30, "L2": 30}),
}
OTHER_EDGE_DIMENSIONS = {"s", "s1", "b", "B"}
OTHER_SEAM_DIMENSIONS = {"k", "k1"}


def fragment_name(joint):
    """The fragment name of a joint type: its family letter in lower case, then the type."""
    return joint[0].lower() + joint


def joint_values(values, changes):
    added, left_out = changes
    merged = {name: value for name, value in values.items() if name not in left_out and name not in ("L1", "L2")}
    merged.update(added)
    merged.update({"L1": values["L1"], "L2": values["L2"]})
    return merged


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    base = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Seamline", "DataWeld", "Fragments")
    written = []
    for standard, differences in STANDARDS.items():
        root = os.path.join(base, standard)
        os.makedirs(root, exist_ok=True)
        for joint, (left, right, back, drawing_values) in BUTT.items():
            values = joint_values(drawing_values, differences.get(joint, ({}, ())))
            dims = set(values) - {"L1", "L2"}
            name = fragment_name(joint)
            kinds = {
                f"{name}__кромка.vfg": butt(values, left, right, False, back, dims & EDGE_DIMENSIONS, set()),
                f"{name}__шов.vfg": butt(values, left, right, True, back, set(), dims & SEAM_DIMENSIONS),
                f"{name}.vfg": butt(values, left, right, True, back, dims & EDGE_DIMENSIONS, dims & SEAM_DIMENSIONS),
            }
            written += write(root, kinds)
        for joint, (shape, two_sided, drawing_values) in OTHER.items():
            values = joint_values(drawing_values, differences.get(joint, ({}, ())))
            dims = set(values) - {"L1", "L2"}
            name = fragment_name(joint)
            kinds = {
                f"{name}__кромка.vfg": shape(values, two_sided, False, dims & OTHER_EDGE_DIMENSIONS),
                f"{name}__шов.vfg": shape(values, two_sided, True, dims & OTHER_SEAM_DIMENSIONS),
                f"{name}.vfg": shape(values, two_sided, True, dims),
            }
            written += write(root, kinds)
    print(f"{len(written)} fragments in {os.path.normpath(base)}", file=sys.stderr)


def write(root, fragments):
    names = []
    for name, fragment in fragments.items():
        with open(os.path.join(root, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(fragment.text(name))
        names.append(name)
    return names


if __name__ == "__main__":
    main()
