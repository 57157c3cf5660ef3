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
import re
import sys
from decimal import Decimal

# The standards whose databases ship these joint types. The fragments of ГОСТ 5264-80 take the
# variables of the shapes below; those of the other standards take the variables their own
# database gives each type (Standards/GOST_*.sql), with the shapes' drawing values.
STANDARDS = ["ГОСТ 5264-80", "ГОСТ 14771-76", "ГОСТ 8713-79"]
# The layer roles a construction element and the table pictures keep or drop by their options:
# each part's prepared edge, hatch, own dimensions and the rest of its outline; the joint's and
# the seam's dimensions; the bead. Layer 0 stays empty; 15 is the working layer. A plate's far
# end is a break line on its hatch layer (a thin open NURBS curve, style 11), which a drawing
# shows with the hatching or straightens into a main line on the outline layer.
LAYERS = [(0, "Системный"), (1, "Кромка детали 1"), (2, "Штриховка детали 1"), (3, "Размеры детали 1"),
          (4, "Контур детали 1"), (5, "Кромка детали 2"), (6, "Штриховка детали 2"), (7, "Размеры детали 2"),
          (8, "Контур детали 2"), (9, "Кромка детали 3"), (10, "Штриховка детали 3"), (11, "Размеры детали 3"),
          (12, "Контур детали 3"), (13, "Размеры соединения и шва"), (14, "Шов"), (15, "Рабочий")]
EDGE, HATCH, PART_DIMENSIONS, OUTLINE = 1, 2, 3, 4  # offsets of a part's layers from (part - 1) * 4
JOINT_DIMENSIONS, BEAD = 13, 14
HATCH_STEP = 2  # mm between the hatching lines of a cut face


def part_layer(part, role):
    """The layer of a role of part 1, 2 or 3."""
    return (part - 1) * 4 + role
NOTES = {
    "s": "Толщина детали", "s1": "Толщина второй детали", "b": "Зазор между кромками",
    "c": "Притупление кромки", "beta": "Угол скоса кромки, градусы", "e": "Ширина шва",
    "e1": "Ширина шва с обратной стороны", "g": "Высота усиления шва", "k": "Катет шва",
    "k1": "Катет второго шва", "B": "Величина нахлёстки", "g1": "Высота усиления шва с обратной стороны",
    "L1": "Длина первой детали на изображении", "L2": "Длина второй детали на изображении",
    "R": "Радиус", "i": "Высота отбортовки", "h": "Глубина разделки", "f": "Ширина разделки",
    "n": "Смещение кромки",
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


# What a shape's expressions use in place of a variable the joint type does not have.
ABSENT = {"vb": "0", "vc": "0", "vg": "1", "vn": "0"}


def present(values, expression):
    """The expression with the variables the joint lacks replaced by their stand-ins."""
    if isinstance(expression, (int, float)):
        return expression
    for name, stand_in in ABSENT.items():
        if name[1:] not in values:
            expression = re.sub(rf"\b{name}\b", stand_in, expression)
    return expression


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
            expression = present(self.values, expression)
            value = self.value(expression)
            out.append(f"{key}={number(value)}")
            if not isinstance(expression, (int, float)):
                self.binds.append(f'bind target={reference} field="{key}" expr={quoted(str(expression))}')
        return " ".join(out)

    def line(self, layer, style, a, b, contour=None):
        ref = self.new_reference(contour)
        coords = self.fields(ref, [("x1", a[0]), ("y1", a[1]), ("x2", b[0]), ("y2", b[1])])
        self.records.append(f"line ref={ref} layer={layer} style={style} {coords}")

    def wave(self, a, b):
        """The points of a plate's broken end from a to b (an upright or a level end): one wave
        across the straight end as wide as the end's length allows."""
        along = 1 if a[0] == b[0] else 0  # the coordinate that runs along the end
        start, end = present(self.values, a[along]), present(self.values, b[along])
        length = f"({end})" if start == 0 else f"(({end}) - ({start}))"
        swing = f"min(max(abs{length}, 6), 24)*0.6"
        across = present(self.values, a[1 - along])

        def offset(base, step):
            return step.lstrip("+ ") if base == 0 else f"{base} {step}"
        points = [(start, across), (offset(start, f"+ {length}/3"), offset(across, f"+ {swing}")),
                  (offset(start, f"+ {length}*2/3"), offset(across, f"- {swing}")), (end, across)]
        return [(side, run) if along else (run, side) for run, side in points]

    def drawn_wave(self, a, b, samples=7):
        """Points on the broken end as it is drawn (the curve over the wave's four points is a
        cubic Bezier curve), its two ends left out: the edge of the part's hatching."""
        wave = self.wave(a, b)
        points = []
        for k in range(1, samples + 1):
            t = k / (samples + 1)
            weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3]
            points.append(tuple(" + ".join(f"{number(w)}*({point[axis]})" for w, point in zip(weights, wave))
                                for axis in (0, 1)))
        return points

    def points_record(self, header, points):
        """An object of numbered points (a curve's or an area's), each following the variables."""
        ref = self.new_reference()
        lines = [header.format(ref=ref)]
        for number_, xy in enumerate(points, 1):
            xy = tuple(present(self.values, coordinate) for coordinate in xy)
            lines.append(f"  point x={number(self.value(xy[0]))} y={number(self.value(xy[1]))}")
            for key, expression in zip(("x", "y"), xy):
                if not isinstance(expression, (int, float)):
                    self.binds.append(f'bind target={ref} field="{key}" expr={quoted(str(expression))} '
                                      f'point={number_}')
        lines.append("end")
        self.records.append("\n    ".join(lines))

    def break_line(self, part, a, b):
        """A plate's end drawn broken: an open thin NURBS curve on the part's hatch layer from a to
        b, its points following the variables like every other coordinate."""
        self.points_record(f"nurbs ref={{ref}} layer={part_layer(part, HATCH)} style=11 closed=0", self.wave(a, b))

    def hatch(self, part, points):
        """The cut face of a part inside the polygon, hatched on its hatch layer as a section is
        (GOST 2.306): thin lines at 45 degrees, the second part's the other way."""
        angle = 45 if part % 2 else 135
        self.points_record(f"hatch ref={{ref}} layer={part_layer(part, HATCH)} style=2 angle={angle} "
                           f"step={HATCH_STEP} fill=0 color=0", points)

    def weld_metal(self, points):
        """The seam's cross-section inside the polygon, filled black on the bead layer."""
        self.points_record(f"hatch ref={{ref}} layer={BEAD} style=1 angle=0 step=0 fill=1 color=0", points)

    def arc_points(self, xm, y, width, height, up):
        """Points along a bead's arc (see bead) from its left end to its right end, both left out."""
        height = present(self.values, height)
        h = f"max({height}, 0.01)"
        r = f"(({width})^2/4 + ({h})^2)/(2*{h})"
        yc = f"({y} + {h} - {r})" if up else f"({y} - {h} + {r})"
        points = []
        for t in (-0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75):
            dx = f"{abs(t)}*({width})/2"
            rise = f"sqrt(({r})^2 - ({dx})^2)" if t else r
            x = xm if t == 0 else f"{xm} {'-' if t < 0 else '+'} {dx}"
            points.append((x, f"{yc} + {rise}" if up else f"{yc} - {rise}"))
        return points if up else points[::-1]

    def polyline(self, layer, style, points, contour=None):
        for a, b in zip(points, points[1:]):
            self.line(layer, style, a, b, contour)

    def bead(self, layer, xm, y, width, height, up, contour=None):
        """A weld face: the arc over the chord of the width at y, rising by the height."""
        height = present(self.values, height)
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

    def lindim(self, layer, name, orient, a, b, through, decimals=0, shelf=None):
        """A linear dimension; with a shelf (x, y, way) its text stands on a shelf starting at that
        point, reached by a leader from the dimension line, the shelf running along x (way 1) or
        against it (-1)."""
        ref = self.new_reference()
        pairs = [("x1", a[0]), ("y1", a[1]), ("x2", b[0]), ("y2", b[1]), ("x3", through[0]), ("y3", through[1])]
        coords = self.fields(ref, pairs)
        if shelf:
            coords += " textplace=1 " + self.fields(ref, [("xt", shelf[0]), ("yt", shelf[1])])
            coords += f" shelfdir={shelf[2]}"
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


def lift(values):
    """The height a flanged edge rises above the plate: its flange height, else its radius."""
    return "vi" if "i" in values else "vR"


def break_depth(values):
    """The depth from the top face at which a broken bevel turns steeper."""
    return "vh" if "h" in values else "vs/2"


def edge_points(side, kind, values=None):
    """The edge of a plate from the bottom face to the top face; side -1 left, +1 right."""
    x0 = signed(side, "vb/2")
    if kind == "square":
        return [(x0, 0), (x0, "vs")]
    if kind == "bevel":
        return [(x0, 0), (x0, "vc"), (signed(side, "vb/2 + (vs - vc)*tan(vbeta)"), "vs")]
    if kind == "flange":  # the edge bent up into a lip as thick as the plate
        up = f"vs + {lift(values)}"
        return [(x0, 0), (x0, up), (signed(side, "vb/2 + vs"), up), (signed(side, "vb/2 + vs"), "vs")]
    if kind == "broken":  # steep from the root face to the break, then at the bevel angle
        depth = break_depth(values)
        turn = signed(side, f"vb/2 + (vs - {depth} - vc)*tan(vbeta)/4")
        top = signed(side, f"vb/2 + (vs - {depth} - vc)*tan(vbeta)/4 + {depth}*tan(vbeta)")
        return [(x0, 0), (x0, "vc"), (turn, f"vs - {depth}"), (top, "vs")]
    if kind == "double3":  # two bevels round a root face at a third of the thickness
        low = signed(side, "vb/2 + (vs - vc)/3*tan(vbeta)")
        high = signed(side, "vb/2 + 2*(vs - vc)/3*tan(vbeta)")
        return [(low, 0), (x0, "(vs - vc)/3"), (x0, "(vs - vc)/3 + vc"), (high, "vs")]
    half = signed(side, "vb/2 + (vs - vc)/2*tan(vbeta)")
    return [(half, 0), (x0, "(vs - vc)/2"), (x0, "(vs + vc)/2"), (half, "vs")]


# the root face (bottom, top) and the upper bevel (its vertex, its top end on the right) of a kind
ROOT_FACE = {"double": ("(vs - vc)/2", "(vs + vc)/2"), "double3": ("(vs - vc)/3", "(vs - vc)/3 + vc")}
UPPER_BEVEL = {
    "double": (("vb/2", "(vs + vc)/2"), "vb/2 + (vs - vc)/2*tan(vbeta)"),
    "double3": (("vb/2", "(vs - vc)/3 + vc"), "vb/2 + 2*(vs - vc)/3*tan(vbeta)"),
}


# how far the root face's dimension line stands from the root face, into the bevelled part; the
# bevel angle's arc stands that far above the plate's face
ROOT_FACE_OFFSET = 3
ROOT_FACE_OFFSET_BY_SEAM = 6
BEVEL_ANGLE_OVER_FACE = 3
# The root face is too short for its text, which stands on a shelf out in the open beside the
# joint, clear of the edges, the hatching and the weld metal on both sides of the shelf (the text
# goes to the shelf's other side when the element is turned upside down): below the root side
# of a lying plate, outside the outer face of an upright one, beside a tee's web. SHELF_CLEARANCE
# is how far the shelf stands from what it keeps clear of (a text's height and its gaps), with
# the gap dimension b moved down below it; SHELF_SIDEWAYS how far a shelf beside a part starts
# from it.
SHELF_CLEARANCE = 5
GAP_BELOW_SHELF = 6
SHELF_SIDEWAYS = 1.5


def upper_bevel(kind, values):
    if kind == "broken":
        depth = break_depth(values)
        turn = f"vb/2 + (vs - {depth} - vc)*tan(vbeta)/4"
        return (turn, f"vs - {depth}"), f"{turn} + {depth}*tan(vbeta)"
    return UPPER_BEVEL.get(kind, (("vb/2", "vc"), "vb/2 + (vs - vc)*tan(vbeta)"))


def root_face_shelf(values, left, right, seam, back, extras, reinforcement_line=None):
    """Where the text of a butt or corner joint's root face stands: (x, y, way, root level) of
    its shelf, which runs outwards from the joint; the root level (the lowest point of the joint
    under the lying plates) is None for a shelf outside an upright plate, which also keeps clear
    of the reinforcement's dimension line at x and its text (on either end of it)."""
    side = 1 if right != "square" else -1
    bevelled = right if side > 0 else left
    y0, y1 = ROOT_FACE.get(bevelled, (0, "vc"))
    line = f"vb/2 + {ROOT_FACE_OFFSET_BY_SEAM if seam else ROOT_FACE_OFFSET}"
    corner = "corner" in extras
    if corner and side > 0:  # the root face on the upright plate: out beyond its outer face
        x = f"vb/2 + vs + {SHELF_SIDEWAYS}"
        if reinforcement_line:
            x = f"max({x}, {reinforcement_line} + {SHELF_CLEARANCE} + {SHELF_SIDEWAYS})"
        return x, f"({y0} + {y1})/2", 1, None
    # under the lying plate, beyond what lies under the joint on its side
    level, under = "0", "vb/2"
    if "backing" in extras:
        level, under = "-3", "vb/2 + 8"
    elif seam and back and corner:  # the back fillet in the corner, s/2 along the plate
        under = "vs/2 - vb/2"
    elif seam and back:
        bottom = [edge_points(s, k, values)[0][0] for s, k in ((-1, left), (1, right))]
        xb = f"(({bottom[0]}) + ({bottom[1]}))/2"
        width = "ve1" if "e1" in values else "ve"
        level = f"-({'vg1' if 'g1' in values else 'vg'})"
        under = f"{signed(side, xb)} + {width}/2"
    x = signed(side, f"max({line}, {under} + {SHELF_SIDEWAYS})")
    return x, f"{level} - {SHELF_CLEARANCE}", side, level


def butt(values, left, right, seam, back, dims_edge, dims_seam, extras=()):
    fragment = Fragment(values)
    corner = "corner" in extras
    bevelled = right if right != "square" else left
    for side, kind, length in ((-1, left, "vL1"), (1, right, "vL2")):
        part = 1 if side < 0 else 2
        edge = edge_points(side, kind, values)
        if corner and side > 0:
            corner_plate(fragment, edge)
            continue
        far = signed(side, f"vb/2 + {length}")
        fragment.polyline(part_layer(part, OUTLINE), 1, [(far, "vs"), edge[-1]])
        fragment.polyline(part_layer(part, OUTLINE), 1, [(far, 0), edge[0]])
        fragment.polyline(part_layer(part, EDGE), 1, edge, "Контур кромок")
        fragment.break_line(part, (far, 0), (far, "vs"))
        broken = fragment.drawn_wave((far, 0), (far, "vs"))
        fragment.hatch(part, [(far, 0)] + edge + [(far, "vs")] + broken[::-1])
    if "backing" in extras:  # a strip under the gap that stays, or the lock of the first plate
        fragment.polyline(part_layer(1, OUTLINE), 1,
                          [("-(vb/2 + 8)", 0), ("-(vb/2 + 8)", -3), ("vb/2 + 8", -3), ("vb/2 + 8", 0)])
    if "gouge" in extras:  # the groove gouged out at the root before the back seam
        fragment.polyline(part_layer(1, EDGE), 1, [("-vf/2", 0), (0, "vh"), ("vf/2", 0)], "Контур кромок")
    top = [edge_points(s, k, values)[-1][0] for s, k in ((-1, left), (1, right))]
    bottom = [edge_points(s, k, values)[0][0] for s, k in ((-1, left), (1, right))]
    xm = f"(({top[0]}) + ({top[1]}))/2"
    xb = f"(({bottom[0]}) + ({bottom[1]}))/2"
    width = "ve"
    back_width = "ve1" if "e1" in values else "ve"
    back_height = "vg1" if "g1" in values else "vg"
    if seam:
        fragment.weld_metal(butt_weld_metal(fragment, values, left, right, back and not corner))
        fragment.bead(BEAD, xm, "vs", width, "vg", True, "Контур шва")
        fragment.line(BEAD, 2, (f"{xm} - ve/2", "vs"), (top[0], "vs"), "Контур шва")
        fragment.line(BEAD, 2, (top[1], "vs"), (f"{xm} + ve/2", "vs"), "Контур шва")
        if back and corner:
            fillet(fragment, ("vb/2", 0), -1, -1, "vs/2")
        elif back:
            fragment.bead(BEAD, xb, 0, back_width, back_height, False, "Контур шва")
            fragment.line(BEAD, 2, (f"{xb} - {back_width}/2", 0), (bottom[0], 0), "Контур шва")
            fragment.line(BEAD, 2, (bottom[1], 0), (f"{xb} + {back_width}/2", 0), "Контур шва")
        else:
            fragment.line(BEAD, 1, (bottom[0], 0), (bottom[1], 0), "Контур шва")
    below = f"-({back_height} + 10)" if seam and back else "-7"
    reinforcement_line = f"{xm} + ve/2 + 7" if "g" in dims_seam else None
    shelf = root_face_shelf(values, left, right, seam, back, extras, reinforcement_line) if "c" in dims_edge else None
    if shelf and shelf[3] is not None:  # the gap's size below the root face's shelf
        below = f"{shelf[1]} - {GAP_BELOW_SHELF}"
    above = "vs + vg + 7" if seam else "vs + 7"
    if "s" in dims_edge:
        fragment.lindim(part_layer(1, PART_DIMENSIONS), "s", 1, ("-(vb/2 + vL1)", 0), ("-(vb/2 + vL1)", "vs"), ("-(vb/2 + vL1 + 6)", "vs/2"))
    if "b" in dims_edge:
        fragment.lindim(JOINT_DIMENSIONS, "b", 0, ("-vb/2", 0), ("vb/2", 0), (0, below), 1)
    # The bevel angle stands over the plate's face; the root face's text in the open groove of an
    # edge preparation, beside the weld metal when the seam is drawn.
    root_offset = ROOT_FACE_OFFSET_BY_SEAM if seam else ROOT_FACE_OFFSET
    if "c" in dims_edge:
        # at the root face, its line beside it under the bevel
        side = 1 if right != "square" else -1
        x = signed(side, "vb/2")
        y0, y1 = ROOT_FACE.get(bevelled, (0, "vc"))
        fragment.lindim(part_layer(2 if side > 0 else 1, PART_DIMENSIONS), "c", 1, (x, y0), (x, y1),
                        (signed(side, f"vb/2 + {root_offset}"), f"({y0} + {y1})/2"), 1, shelf[:3])
    if "beta" in dims_edge:
        vertex, top_x = upper_bevel(bevelled, values)
        angle_radius = f"vs - ({vertex[1]}) + {BEVEL_ANGLE_OVER_FACE}"
        fragment.angdim(part_layer(2 if right != "square" else 1, PART_DIMENSIONS), "beta", vertex, (vertex[0], "vs"), (top_x, "vs"), angle_radius)
    flange = lift(values)[1:]
    if flange in dims_edge and "flange" in (left, right):
        x = "-(vb/2 + vs)" if left == "flange" else "vb/2 + vs"
        fragment.lindim(part_layer(1 if left == "flange" else 2, PART_DIMENSIONS), flange, 1, (x, "vs"), (x, f"vs + v{flange}"), (f"{x} - 6", f"vs + v{flange}/2"), 1)
    if "h" in dims_edge and "gouge" in extras:
        fragment.lindim(JOINT_DIMENSIONS, "h", 1, ("vf/2", 0), (0, "vh"), ("vf/2 + 6", "vh/2"), 1)
    elif "h" in dims_edge and "broken" in (left, right):
        x = "vb/2 + vL2"
        fragment.lindim(part_layer(2, PART_DIMENSIONS), "h", 1, (x, "vs - vh"), (x, "vs"), (f"{x} + 12", "vs - vh/2"), 1)
    if "f" in dims_edge:
        fragment.lindim(JOINT_DIMENSIONS, "f", 0, ("-vf/2", 0), ("vf/2", 0), (0, f"{below} - 6"), 1)
    if "n" in dims_edge:
        fragment.lindim(part_layer(2, PART_DIMENSIONS), "n", 1, ("vb/2 + vs", "vs"), ("vb/2 + vs", "vs + vn"), ("vb/2 + vs + 6", "vs + vn/2"), 1)
    if "e" in dims_seam:
        fragment.lindim(JOINT_DIMENSIONS, "e", 0, (f"{xm} - ve/2", "vs"), (f"{xm} + ve/2", "vs"), (xm, above), 1)
    if "g" in dims_seam:
        x = f"{xm} + ve/2 + 7"
        fragment.lindim(JOINT_DIMENSIONS, "g", 1, (f"{xm} + ve/2", "vs"), (xm, "vs + vg"), (x, "vs + vg/2"), 1)
    if "e1" in dims_seam:
        fragment.lindim(JOINT_DIMENSIONS, "e1", 0, (f"{xb} - ve1/2", 0), (f"{xb} + ve1/2", 0), (xb, f"-({back_height} + 4)"), 1)
    if "g1" in dims_seam:  # left of the back bead, clear of g on the right of a thin plate
        x = f"{xb} - {back_width}/2 - 7"
        fragment.lindim(JOINT_DIMENSIONS, "g1", 1, (f"{xb} - {back_width}/2", 0), (xb, "-vg1"), (x, "-vg1/2"), 1)
    return fragment


def butt_weld_metal(fragment, values, left, right, back):
    """The seam's cross-section: under the face bead, down the right edge, along the back bead (or
    the root) and up the left edge; of a flanged joint only its bead on the plate face."""
    xm_top = [edge_points(s, k, values)[-1][0] for s, k in ((-1, left), (1, right))]
    xm = f"(({xm_top[0]}) + ({xm_top[1]}))/2"
    face = [(f"{xm} - ve/2", "vs")] + fragment.arc_points(xm, "vs", "ve", "vg", True) + [(f"{xm} + ve/2", "vs")]
    if "flange" in (left, right):
        return face
    bottom = [edge_points(s, k, values)[0][0] for s, k in ((-1, left), (1, right))]
    xb = f"(({bottom[0]}) + ({bottom[1]}))/2"
    width = "ve1" if "e1" in values else "ve"
    height = "vg1" if "g1" in values else "vg"
    below = []
    if back:
        below = ([(f"{xb} + {width}/2", 0)] + fragment.arc_points(xb, 0, width, height, False) +
                 [(f"{xb} - {width}/2", 0)])
    return face + edge_points(1, right, values)[::-1] + below + edge_points(-1, left, values)


def corner_plate(fragment, edge):
    """The second plate of a corner joint stands upright, its end the edge, its top raised by n."""
    outer = "vb/2 + vs"
    fragment.polyline(part_layer(2, EDGE), 1, edge, "Контур кромок")
    top = "vs + vn" if "n" in fragment.values else "vs"
    rim = [edge[-1], (edge[-1][0], top)] if "n" in fragment.values else [edge[-1]]
    fragment.polyline(part_layer(2, OUTLINE), 1, rim + [(outer, top), (outer, "-vL2")])
    fragment.break_line(2, (outer, "-vL2"), ("vb/2", "-vL2"))
    fragment.line(part_layer(2, OUTLINE), 1, ("vb/2", "-vL2"), edge[0])
    broken = fragment.drawn_wave((outer, "-vL2"), ("vb/2", "-vL2"))
    fragment.hatch(2, edge + rim[1:] + [(outer, top), (outer, "-vL2")] + broken + [("vb/2", "-vL2")])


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

EDGE_DIMENSIONS = {"s", "b", "c", "beta", "R", "i", "h", "f", "n"}
SEAM_DIMENSIONS = {"e", "g", "e1", "g1"}
# The joint's own dimensions: the seam's cross-section shows them beside the seam's.
JOINT_EDGE_DIMENSIONS = {"b"}


# ---------------------------------------------------------------- tee and lap joints

def fillet(fragment, corner, dx, dy, leg):
    """A fillet weld in the corner: legs along x (direction dx) and y (direction dy)."""
    x, y = corner
    points = [(x, y), (f"{x} + {dx}*{leg}", y), (x, f"{y} + {dy}*{leg}"), (x, y)]
    fragment.weld_metal(points[:-1])
    fragment.polyline(BEAD, 1, points, "Контур шва")


# the bottom of the web from its left face to its right face, by the web's edge preparation
WEB_BOTTOM = {
    "square": [("-vs1/2", "vb"), ("vs1/2", "vb")],
    "bevel": [("-vs1/2", "vb"), ("-vs1/2 + vc", "vb"), ("vs1/2", "vb + (vs1 - vc)*tan(vbeta)")],
    "double": [("-vs1/2", "vb + (vs1 - vc)/2*tan(vbeta)"), ("-vc/2", "vb"), ("vc/2", "vb"),
               ("vs1/2", "vb + (vs1 - vc)/2*tan(vbeta)")],
}


def groove_fill(fragment, root, side, bevel_top):
    """The seam filling a bevelled web's groove: from the root over the width e on the flange."""
    x, y = root
    end = f"{x} + ve" if side > 0 else f"{x} - ve"
    points = [(x, 0), (end, 0), bevel_top, (x, y), (x, 0)]
    fragment.weld_metal(points[:-1])
    fragment.polyline(BEAD, 1, points, "Контур шва")


def web_root_face_shelf(values, two_sided, seam, web, bottom):
    """Where the text of a tee web's root face stands: on a shelf left of the web, above what
    lies in the corner there (the web's lower bevel, its groove's weld or a fillet)."""
    corner = bottom[0][1]  # the lower end of the web's left face
    if seam and web == "bevel" and two_sided:
        corner = f"max({corner}, {'vk1' if 'k1' in values else 'vk'})"
    return f"-vs1/2 - {SHELF_SIDEWAYS}", f"{corner} + {SHELF_CLEARANCE}", -1


def tee(values, two_sided, seam, dimensions, web="square"):
    fragment = Fragment(values)
    # the flange: y = -s .. 0, x = -L1/2 .. L1/2; the web: x = -s1/2 .. s1/2 from the gap up by L2
    fragment.polyline(part_layer(1, EDGE), 1, [("-vL1/2", 0), ("vL1/2", 0)], "Контур кромок")
    fragment.polyline(part_layer(1, OUTLINE), 1, [("-vL1/2", "-vs"), ("vL1/2", "-vs")])
    fragment.break_line(1, ("-vL1/2", "-vs"), ("-vL1/2", 0))
    fragment.break_line(1, ("vL1/2", "-vs"), ("vL1/2", 0))
    bottom = WEB_BOTTOM[web]
    fragment.polyline(part_layer(2, EDGE), 1, [("-vs1/2", "vb + vL2")] + bottom + [("vs1/2", "vb + vL2")],
                      "Контур кромок")
    fragment.break_line(2, ("-vs1/2", "vb + vL2"), ("vs1/2", "vb + vL2"))
    right_end = fragment.drawn_wave(("vL1/2", "-vs"), ("vL1/2", 0))
    left_end = fragment.drawn_wave(("-vL1/2", "-vs"), ("-vL1/2", 0))
    fragment.hatch(1, [("-vL1/2", "-vs"), ("vL1/2", "-vs")] + right_end + [("vL1/2", 0), ("-vL1/2", 0)] + left_end[::-1])
    web_end = fragment.drawn_wave(("-vs1/2", "vb + vL2"), ("vs1/2", "vb + vL2"))
    fragment.hatch(2, [("-vs1/2", "vb + vL2")] + bottom + [("vs1/2", "vb + vL2")] + web_end[::-1])
    if seam and web == "square":
        fillet(fragment, ("vs1/2", 0), 1, 1, "vk")
        if two_sided:
            fillet(fragment, ("-vs1/2", 0), -1, 1, "vk1" if "k1" in values else "vk")
    elif seam:
        groove_fill(fragment, bottom[-2], 1, bottom[-1])
        if web == "double":
            groove_fill(fragment, bottom[1], -1, bottom[0])
        elif two_sided:
            fillet(fragment, ("-vs1/2", 0), -1, 1, "vk1" if "k1" in values else "vk")
    if "s" in dimensions:
        fragment.lindim(part_layer(1, PART_DIMENSIONS), "s", 1, ("-vL1/2", "-vs"), ("-vL1/2", 0), ("-vL1/2 - 6", "-vs/2"))
    if "s1" in dimensions:
        fragment.lindim(part_layer(2, PART_DIMENSIONS), "s1", 0, ("-vs1/2", "vb + vL2"), ("vs1/2", "vb + vL2"), (0, "vb + vL2 + 6"))
    if "b" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "b", 1, ("-vs1/2", 0), ("-vs1/2", "vb"), ("-vs1/2 - 8", "vb/2"), 1)
    if "c" in dimensions:
        left, right = (bottom[0], bottom[1]) if web == "bevel" else (bottom[1], bottom[2])
        middle = f"(({left[0]}) + ({right[0]}))/2"
        fragment.lindim(part_layer(2, PART_DIMENSIONS), "c", 0, left, right, (middle, f"vb + {ROOT_FACE_OFFSET}"), 1,
                        web_root_face_shelf(values, two_sided, seam, web, bottom))
    if "beta" in dimensions:
        vertex, top = bottom[-2], bottom[-1]
        fragment.angdim(part_layer(2, PART_DIMENSIONS), "beta", vertex, (top[0], vertex[1]), top, "max(3, vs1*0.4)")
    if "e" in dimensions:
        x = bottom[-2][0]
        fragment.lindim(JOINT_DIMENSIONS, "e", 0, (x, 0), (f"{x} + ve", 0), (f"{x} + ve/2", "-vs - 12"), 1)
    if "k" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "k", 0, ("vs1/2", 0), ("vs1/2 + vk", 0), ("vs1/2 + vk/2", "-vs - 6"), 1)
    if "k1" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "k1", 0, ("-vs1/2 - vk1", 0), ("-vs1/2", 0), ("-vs1/2 - vk1/2", "-vs - 6"), 1)
    return fragment


def lap(values, two_sided, seam, dimensions):
    fragment = Fragment(values)
    overlap = "vB" if "B" in values else "(2*(vs + vs1))"  # a joint without B is drawn with this overlap
    # the lower plate: y = 0 .. s, x = -L1 .. B/2; the upper: y = s + b .. s + b + s1, x = -B/2 .. L2
    upper = "vs + vb"
    fragment.polyline(part_layer(1, EDGE), 1, [("-vL1", "vs"), (overlap + "/2", "vs"), (overlap + "/2", 0), ("-vL1", 0)],
                      "Контур кромок")
    fragment.break_line(1, ("-vL1", 0), ("-vL1", "vs"))
    fragment.hatch(1, [("-vL1", "vs"), (overlap + "/2", "vs"), (overlap + "/2", 0), ("-vL1", 0)] +
                   fragment.drawn_wave(("-vL1", 0), ("-vL1", "vs")))
    fragment.polyline(part_layer(2, EDGE), 1, [("vL2", upper), ("-" + overlap + "/2", upper), ("-" + overlap + "/2", f"{upper} + vs1"), ("vL2", f"{upper} + vs1")],
                      "Контур кромок")
    fragment.break_line(2, ("vL2", upper), ("vL2", f"{upper} + vs1"))
    fragment.hatch(2, [("vL2", upper), ("-" + overlap + "/2", upper), ("-" + overlap + "/2", f"{upper} + vs1"),
                       ("vL2", f"{upper} + vs1")] + fragment.drawn_wave(("vL2", upper), ("vL2", f"{upper} + vs1"))[::-1])
    if seam:
        fillet(fragment, ("-" + overlap + "/2", "vs"), -1, 1, "vk")
        if two_sided:
            fillet(fragment, (overlap + "/2", upper), 1, -1, "vk1" if "k1" in values else "vk")
    top = f"{upper} + vs1"
    if "s" in dimensions:
        fragment.lindim(part_layer(1, PART_DIMENSIONS), "s", 1, ("-vL1", 0), ("-vL1", "vs"), ("-vL1 - 6", "vs/2"))
    if "s1" in dimensions:
        fragment.lindim(part_layer(2, PART_DIMENSIONS), "s1", 1, ("vL2", upper), ("vL2", top), ("vL2 + 6", f"{upper} + vs1/2"))
    if "b" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "b", 1, ("vL2 - 4", "vs"), ("vL2 - 4", upper), ("vL2 + 14", f"vs + vb/2"), 1)
    if "B" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "B", 0, ("-" + overlap + "/2", top), (overlap + "/2", "vs"), (0, f"{top} + 6"))
    if "k" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "k", 0, ("-" + overlap + "/2 - vk", "vs"), ("-" + overlap + "/2", "vs"), ("-" + overlap + "/2 - vk/2", "-6"), 1)
    if "k1" in dimensions:
        fragment.lindim(JOINT_DIMENSIONS, "k1", 0, (overlap + "/2", upper), (overlap + "/2 + vk1", upper), (overlap + "/2 + vk1/2", f"{top} + 12"), 1)
    return fragment


OTHER = {
    "Т1": (tee, False, {"s": 10, "s1": 10, "b": 1, "k": 6, "L1": 60, "L2": 30}),
    "Т3": (tee, True, {"s": 10, "s1": 10, "b": 1, "k": 6, "k1": 6, "L1": 60, "L2": 30}),
    "Н1": (lap, False, {"s": 6, "s1": 6, "b": 1, "B": 20, "k": 5, "L1": 30, "L2": 30}),
    "Н2": (lap, True, {"s": 6, "s1": 6, "b": 1, "B": 20, "k": 5, "k1": 5, "L1": 30, "L2": 30}),
}
OTHER_EDGE_DIMENSIONS = {"s", "s1", "b", "B", "c", "beta"}
OTHER_SEAM_DIMENSIONS = {"k", "k1", "e"}

# The other joint types of ГОСТ 5264-80, shaped after the standard's sketches; their variables
# are those the standard's database gives the type (Standards/GOST_5264-80.sql).
# Butt and corner: (family, first edge, second edge, two-sided, extras); tee: (tee, web edge, two-sided).
MORE_5264 = {
    "С1": ("butt", "flange", "flange", False, ()), "С28": ("butt", "flange", "flange", False, ()),
    "С3": ("butt", "square", "flange", False, ()),
    "С4": ("butt", "square", "square", True, ()), "С5": ("butt", "square", "square", False, ("backing",)),
    "С6": ("butt", "square", "square", False, ("backing",)), "С42": ("butt", "square", "square", True, ("gouge",)),
    "С9": ("butt", "square", "bevel", True, ()), "С10": ("butt", "square", "bevel", False, ("backing",)),
    "С11": ("butt", "square", "bevel", False, ("backing",)), "С13": ("butt", "square", "bevel", True, ()),
    "С14": ("butt", "square", "broken", True, ()), "С15": ("butt", "square", "double", True, ()),
    "С16": ("butt", "square", "double", True, ()), "С43": ("butt", "square", "double3", True, ()),
    "С18": ("butt", "bevel", "bevel", True, ()), "С19": ("butt", "bevel", "bevel", False, ("backing",)),
    "С20": ("butt", "bevel", "bevel", False, ("backing",)), "С45": ("butt", "bevel", "bevel", True, ("gouge",)),
    "С23": ("butt", "bevel", "bevel", True, ()), "С24": ("butt", "broken", "broken", True, ()),
    "С26": ("butt", "double", "double", True, ()), "С27": ("butt", "double", "double", True, ()),
    "С39": ("butt", "double3", "double3", True, ()), "С40": ("butt", "double3", "double3", True, ()),
    "У1": ("butt", "flange", "square", False, ("corner",)), "У2": ("butt", "flange", "square", False, ("corner",)),
    "У4": ("butt", "square", "square", False, ("corner",)), "У5": ("butt", "square", "square", True, ("corner",)),
    "У6": ("butt", "bevel", "square", False, ("corner",)), "У7": ("butt", "bevel", "square", True, ("corner",)),
    "У8": ("butt", "double", "square", True, ("corner",)), "У9": ("butt", "bevel", "bevel", False, ("corner",)),
    "У10": ("butt", "bevel", "bevel", True, ("corner",)),
    "Т6": ("tee", "bevel", False), "Т7": ("tee", "bevel", True), "Т2": ("tee", "bevel", True),
    "Т8": ("tee", "double", True), "Т9": ("tee", "double", True), "Т5": ("tee", "double", True),
}
# The joint types of ГОСТ 8713-79 whose sizes ship, shaped as those above.
MORE_8713 = {"С29": ("butt", "square", "square", True, ()), "С38": ("butt", "double", "double", True, ())}
MORE_SHAPES = {**MORE_5264, **MORE_8713}
# The drawing values of the variables of those types.
DRAWING_VALUES = {
    "s": 10, "s1": 10, "b": 2, "c": 1, "beta": 25, "R": 4, "i": 3, "h": 4, "f": 8, "n": 2, "e": 16, "g": 1.5,
    "e1": 8, "g1": 1, "k": 6, "k1": 6, "L1": 25, "L2": 25,
}
# bevel angles and plate lengths that keep a shape readable where the common value does not
SHAPE_VALUES = {"tee": {"beta": 45, "L1": 60, "L2": 30}, "flange": {"s": 3}, "single": {"beta": 45}}


def database_variables(standard):
    """The variables of each joint type in the order the standard's database lists them."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Seamline", "DataWeld", "Standards",
                        standard.replace("ГОСТ ", "GOST_") + ".sql")
    variables = {}
    with open(path, encoding="utf-8") as sql:
        for joint, name in re.findall(r"\('([СУТН]\d+)', '(\w+)', '", sql.read()):
            if name not in variables.setdefault(joint, []):
                variables[joint].append(name)
    return variables


def more_values(joint, shape, names):
    values = {name: DRAWING_VALUES[name] for name in names}
    if shape[0] == "tee":
        values.update({k: v for k, v in SHAPE_VALUES["tee"].items() if k in values})
    elif "flange" in shape[1:3]:
        values.update(SHAPE_VALUES["flange"])
    elif "square" in shape[1:3] or "corner" in shape[4]:
        values.update({k: v for k, v in SHAPE_VALUES["single"].items() if k in values})
    return values


def more_fragments(joint, shape, values):
    dims = set(values) - {"L1", "L2"}
    name = fragment_name(joint)
    if shape[0] == "tee":
        _, web, two_sided = shape
        return {
            f"{name}__кромка.vfg": tee(values, two_sided, False, dims & OTHER_EDGE_DIMENSIONS, web),
            f"{name}__шов.vfg": tee(values, two_sided, True, dims & OTHER_SEAM_DIMENSIONS, web),
            f"{name}.vfg": tee(values, two_sided, True, dims, web),
        }
    _, left, right, back, extras = shape
    return {
        f"{name}__кромка.vfg": butt(values, left, right, False, back, dims & EDGE_DIMENSIONS, set(), extras),
        f"{name}__шов.vfg": butt(values, left, right, True, back, dims & JOINT_EDGE_DIMENSIONS, dims & SEAM_DIMENSIONS, extras),
        f"{name}.vfg": butt(values, left, right, True, back, dims & EDGE_DIMENSIONS, dims & SEAM_DIMENSIONS, extras),
    }


def fragment_name(joint):
    """The fragment name of a joint type: its family letter in lower case, then the type."""
    return joint[0].lower() + joint


def joint_values(values, names):
    """The shape's drawing values for the variables of the joint type in its database (all of
    the shape's own when names is None), the plate lengths last."""
    if names is None:
        return dict(values)
    merged = {name: values.get(name, DRAWING_VALUES[name]) for name in names if name not in ("L1", "L2")}
    merged.update({"L1": values["L1"], "L2": values["L2"]})
    return merged


def drawable(shape, names):
    """A flanged shape needs the flange's height or radius among the type's variables."""
    return "flange" not in shape[1:3] or bool({"R", "i"} & set(names))


def root_side(back, values):
    """A seam with a root-side reinforcement g1 shows it as a back bead."""
    return back or "g1" in values


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    base = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Seamline", "DataWeld", "Fragments")
    written = []
    for standard in STANDARDS:
        root = os.path.join(base, standard)
        os.makedirs(root, exist_ok=True)
        variables = database_variables(standard)
        own = standard == "ГОСТ 5264-80"
        for joint, (left, right, back, drawing_values) in BUTT.items():
            if not own and joint not in variables:
                continue
            values = joint_values(drawing_values, None if own else variables[joint])
            back = root_side(back, values)
            dims = set(values) - {"L1", "L2"}
            name = fragment_name(joint)
            kinds = {
                f"{name}__кромка.vfg": butt(values, left, right, False, back, dims & EDGE_DIMENSIONS, set()),
                f"{name}__шов.vfg": butt(values, left, right, True, back, dims & JOINT_EDGE_DIMENSIONS, dims & SEAM_DIMENSIONS),
                f"{name}.vfg": butt(values, left, right, True, back, dims & EDGE_DIMENSIONS, dims & SEAM_DIMENSIONS),
            }
            written += write(root, kinds)
        for joint, (shape, two_sided, drawing_values) in OTHER.items():
            if not own and joint not in variables:
                continue
            values = joint_values(drawing_values, None if own else variables[joint])
            dims = set(values) - {"L1", "L2"}
            name = fragment_name(joint)
            kinds = {
                f"{name}__кромка.vfg": shape(values, two_sided, False, dims & OTHER_EDGE_DIMENSIONS),
                f"{name}__шов.vfg": shape(values, two_sided, True, dims & OTHER_SEAM_DIMENSIONS),
                f"{name}.vfg": shape(values, two_sided, True, dims),
            }
            written += write(root, kinds)
        for joint, names in variables.items():
            shape = MORE_SHAPES.get(joint)
            if joint in BUTT or joint in OTHER or shape is None or not drawable(shape, names):
                continue
            if shape[0] == "butt":
                shape = shape[:3] + (root_side(shape[3], names),) + shape[4:]
            written += write(root, more_fragments(joint, shape, more_values(joint, shape, names)))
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
