#!/usr/bin/env python3
"""Writes the joint figures of the reference CSV files into the SQL sources of the shipped data.

    scripts/gost-joints-sql.py [<folder of the CSV files>]

The folder defaults to ../shared/data/gost-joints beside the source tree. The script rewrites
Seamline/DataWeld/Standards/GOST_5264-80.sql, Seamline/DataWeld/Standards/GOST_8713-79.sql and
the mass-per-metre tables Seamline/DataWeld/MassMaterial/*.sql whole, and the marked regions of
Seamline/DataWeld/Standards/GOST_14771-76.sql and Seamline/DataWeld/SysWeld/Standart.sql; the
rest of those two files is written by hand. The committed SQL is the shipped source: run the
script again only when the CSV files change, and review the difference.
"""

import csv
import math
import os
import pathlib
import re
import sys
import textwrap

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA_WELD = ROOT / "Seamline" / "DataWeld"
GOST_5264 = "ГОСТ 5264-80"
GOST_14771 = "ГОСТ 14771-76"
GOST_8713 = "ГОСТ 8713-79"

KIND_LETTER = {"butt": "С", "corner": "У", "tee": "Т", "lap": "Н"}
KIND_NAME = {
    "butt": "Стыковое соединение",
    "corner": "Угловое соединение",
    "tee": "Тавровое соединение",
    "lap": "Нахлесточное соединение",
}
# Plain misspellings of the reference files, mended in the shipped texts.
SPELLING = {"симметичными": "симметричными"}

# Variables: name -> (comment, relation). Relations: 6 the part thickness, 7 the second part
# thickness, 1 the size written in the designation, 0 none.
COMMENTS = {
    "s": "Толщина детали",
    "s1": "Толщина второй детали",
    "b": "Зазор между кромками",
    "c": "Притупление кромки",
    "beta": "Угол скоса кромки, градусы",
    "R": "Радиус",
    "i": "Высота отбортовки",
    "h": "Глубина разделки",
    "f": "Ширина разделки",
    "n": "Смещение кромки",
    "e": "Ширина шва",
    "g": "Высота усиления шва",
    "e1": "Ширина шва с обратной стороны",
    "g1": "Высота усиления шва с обратной стороны",
    "B": "Ширина нахлестки",
    "k": "Катет шва",
    "k1": "Катет шва с обратной стороны",
    "L1": "Длина первой детали на изображении",
    "L2": "Длина второй детали на изображении",
}
RADIUS_COMMENT = {"flange": "Радиус отбортовки", "bevel": "Радиус скоса кромки"}
RELATION = {"s": 6, "s1": 7, "k": 1}
ORDER = ["s", "s1", "b", "c", "beta", "R", "i", "h", "f", "n", "e", "g", "e1", "g1", "B", "k", "k1", "L1", "L2"]

# Kinds of value and their columns (suffix, SQL type).
LAYOUT = {
    0: [("_str", "TEXT"), ("_min", "REAL"), ("_max", "REAL"), ("_def", "REAL")],
    1: [("_str", "TEXT"), ("_minf", "TEXT"), ("_maxf", "TEXT"), ("_deff", "TEXT")],
    2: [("_strf", "TEXT")],
    3: [("_nom", "REAL"), ("_p", "REAL"), ("_m", "REAL")],
}
FIXED_COLUMNS = [("iDopDet", "INTEGER"), ("imeFrw", "TEXT")]
# The sizes of the main table (sizes.csv): the columns of the nominal, of the upper and of the
# lower deviation.
MAIN_SIZES = {
    "b": ("b_nominal", "b_tol", "b_tol"),
    "c": ("c_nominal", "c_tol", "c_tol"),
    "beta": ("angle_deg", "angle_tol", "angle_tol"),
    "e": ("e_nominal", "e_tol", "e_tol"),
    "g": ("g_nominal", "g_tol_plus", "g_tol_minus"),
}
# The root-side sizes of the tables given per welding method (sizes-14771-76.csv and its kin).
ROOT_SIDE_SIZES = {
    "e1": ("e1_nominal", "e1_tol", "e1_tol"),
    "g1": ("g1_nominal", "g1_tol", "g1_tol"),
}
BEVEL_SIZES = ("b", "c", "beta")
METHOD_COLUMN = ("sposob", "TEXT")


# ---------------------------------------------------------------- reading the reference files

def read_csv(folder, name):
    with open(folder / name, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def mend(text):
    for wrong, right in SPELLING.items():
        text = text.replace(wrong, right)
    return text


def decimal(text):
    """A cell with its decimal comma, if any, turned into a point."""
    return text.strip().replace(",", ".")


def figure(text):
    """A cell as a float (decimal comma or point)."""
    return float(decimal(text))


def number(text):
    """A figure as SQL text: None for an empty cell."""
    text = decimal(text)
    if not text:
        return None
    value = float(text)
    return repr(int(value)) if value == int(value) else repr(value)


def shown(text):
    """A figure as the dialogs show it: decimal comma, no trailing zeros."""
    return number(text).replace(".", ",")


def tolerance(text):
    """(upper, lower) deviations of a tolerance as written: ±x, +x, -x, +x/-y, +x/0, or a bare x
    (symmetric, as the tables given per welding method write it)."""
    text = decimal(text)
    if not text:
        return None, None
    if text.startswith("±"):
        return number(text[1:]), number("-" + text[1:])
    if is_number(text):
        return number(text), number("-" + text)
    upper = lower = None
    for index, part in enumerate(text.split("/")):
        if part.startswith("+"):
            upper = number(part[1:])
        elif part.startswith("-"):
            lower = number(part)
        elif index > 0 and is_number(part) and float(part) == 0:
            lower = number(part)
        else:
            raise ValueError("tolerance not understood: " + text)
    return upper, lower


def formula(text):
    """A formula of the tables (2s+3, 0.5s) with its multiplications written out."""
    return re.sub(r"(\d)([a-z])", r"\1*\2", text.strip())


def is_number(text):
    return re.fullmatch(r"\d+(\.\d+)?", text.strip()) is not None


RANGE_OF_FORMULAS = re.compile(r"(От|Св\.) (\S+) до (\S+)")
RANGE_OF_NUMBERS = re.compile(r"(\d+(?:\.\d+)?)-(\d+(?:\.\d+)?)")


def thickness_text(s_from, s_to, first):
    if not s_from:
        return "До " + shown(s_to)
    if s_from == s_to or figure(s_from) == figure(s_to):
        return shown(s_to)
    return ("От " if first else "Св. ") + shown(s_from) + " до " + shown(s_to)


# ---------------------------------------------------------------- the joint types

class Variable:
    def __init__(self, name, kind, edit, comment=None):
        self.name = name
        self.kind = kind
        self.edit = edit
        self.comment = comment or COMMENTS[name]
        self.relation = RELATION.get(name, 0)

    def columns(self):
        return [(self.name + suffix, sql_type) for suffix, sql_type in LAYOUT[self.kind]]


class JointKind:
    """What the designation rows take from a joint type's kind, seam and variables."""

    @property
    def fillet(self):
        return self.kind in ("tee", "lap")

    def perem(self):
        if self.fillet:
            return "k;k1" if self.two_sided else "k"
        has_e1 = any(v.name == "e1" for v in self.variables)
        return "e;e1" if self.two_sided and has_e1 else "e"

    def param(self):
        return 2 if self.fillet else 0


class JointType(JointKind):
    """One joint type of ГОСТ 5264-80 with its thickness steps and variables."""

    def __init__(self, row, steps, extras):
        self.code = row["joint"]
        self.kind = row["kind"]
        self.edge_form = mend(row["edge_form"])
        self.seam = row["seam"]
        self.s_min = row["s_min_mm"]
        self.s_max = row["s_max_mm"]
        self.row = row
        self.steps = steps
        self.extras = self.match_extras(extras)
        self.more = []
        self.variables = self.make_variables()

    @property
    def bevelled(self):
        return "скос" in self.edge_form and not self.edge_form.startswith("без скоса")

    @property
    def two_sided(self):
        return self.seam.startswith("двусторонний")


    @property
    def comment(self):
        return "{} {}, шов {}".format(KIND_NAME[self.kind], self.edge_form, self.seam)

    def match_extras(self, extras):
        """The further elements of each step: the n-th row of an element for a thickness step
        belongs to the n-th step of that thickness in the table."""
        per_step = [dict() for _ in self.steps]
        for extra in extras:
            key = (extra["s_from"], extra["s_to"])
            candidates = [i for i, step in enumerate(self.steps) if (step["s_from"], step["s_to"]) == key]
            free = [i for i in candidates if extra["element"] not in per_step[i]]
            if not free:
                raise ValueError("no step for {} {} {}".format(self.code, key, extra["element"]))
            per_step[free[0]][extra["element"]] = extra
        return per_step

    def has(self, column):
        return any(step.get(column, "").strip() for step in self.steps)

    def element_values(self, name):
        return [e[name]["value"] for e in self.extras if name in e]

    def make_variables(self):
        names = {"s", "L1", "L2"}
        if self.fillet:
            names |= {"s1", "k"} | ({"k1"} if self.two_sided else set())
        if self.bevelled:
            names |= set(BEVEL_SIZES)
        names |= {name for name, (nominal, _, _) in MAIN_SIZES.items() if self.has(nominal)}
        for extra in self.extras:
            names |= set(extra)
        return [self.variable(name) for name in ORDER if name in names]

    def variable(self, name):
        if name in ("s", "s1", "k", "k1", "L1", "L2"):
            return Variable(name, 0, 1)
        if name == "e" and any(not is_number(s["e_nominal"]) for s in self.steps if s["e_nominal"]):
            return Variable(name, 2, 0, "Ширина шва, не более")
        values = self.element_values(name)
        if any(RANGE_OF_FORMULAS.fullmatch(v) for v in values):
            return Variable(name, 1, 1, RADIUS_COMMENT["flange"] if name == "R" else None)
        if any(RANGE_OF_NUMBERS.fullmatch(v) for v in values):
            return Variable(name, 0, 1)
        return Variable(name, 3, 0, RADIUS_COMMENT["bevel"] if name == "R" else None)

    def unknown_variables(self):
        """The bevel sizes of the type for which no step has a figure."""
        names = [v.name for v in self.variables]
        return ["β" if name == "beta" else name for name in BEVEL_SIZES
                if name in names and not self.has(MAIN_SIZES[name][0])]

    def info(self):
        text = "Толщина деталей s от {} до {} мм.".format(shown(self.s_min), shown(self.s_max))
        if any(v.name == "e" and v.kind == 2 for v in self.variables):
            text += " Ширина шва e, не более, задана формулой таблицы."
        unknown = self.unknown_variables()
        if unknown:
            text += " Не заполнены: {} (сверить со стандартом).".format(", ".join(unknown))
        return text


    def starts_table(self, index):
        """The first step of a table, or of a second table of the same type (its thickness starts
        below the end of the step before): its range is written "От a до b"."""
        if index == 0:
            return True
        before, step = self.steps[index - 1], self.steps[index]
        return bool(step["s_from"]) and bool(before["s_to"]) and float(step["s_from"]) < float(before["s_to"])

    def cells(self, index):
        """The cells of one step, variable by variable."""
        step = self.steps[index]
        extras = self.extras[index]
        cells = [sql_int(0), sql_text(fragment_name(self.code))]
        for v in self.variables:
            cells += self.variable_cells(v, step, extras, index)
        return cells

    def variable_cells(self, v, step, extras, index):
        if v.name == "s":
            s_min, s_max = number(step["s_from"]), number(step["s_to"])
            return [sql_text(thickness_text(step["s_from"], step["s_to"], self.starts_table(index))),
                    sql_real(s_min), sql_real(s_max), sql_real(s_max)]
        if v.name in MAIN_SIZES:
            nominal, upper, lower = MAIN_SIZES[v.name]
            if v.kind == 2:
                return [sql_text(formula(step[nominal]) if step[nominal] else None)]
            return [sql_real(number(step[nominal])), sql_real(tolerance(step[upper])[0]),
                    sql_real(tolerance(step[lower])[1])]
        if v.name in extras:
            return element_cells(v, extras[v.name])
        return ["NULL"] * len(LAYOUT[v.kind])

    def source_lines(self):
        sizes = self.steps + [e for extras in self.extras for e in extras.values()]
        lines = labelled("Joint type", [self.row]) + labelled("Sizes", sizes)
        if self.more:
            lines += labelled("Bevel sizes", self.more)
        return lines


def fragment_name(code):
    """The name of a joint type's template fragments: its kind letter in lower case, then the type."""
    return code[0].lower() + code


def element_cells(v, extra):
    value = extra["value"].strip()
    if v.kind == 1:
        bound, low, high = RANGE_OF_FORMULAS.fullmatch(value).groups()
        return [sql_text(bound + " %s до %s"), sql_text(formula(low)), sql_text(formula(high)),
                sql_text(formula(high))]
    if v.kind == 0:
        low, high = RANGE_OF_NUMBERS.fullmatch(value).groups()
        return [sql_text("От {} до {}".format(shown(low), shown(high))), sql_real(number(low)),
                sql_real(number(high)), sql_real(number(high))]
    upper, lower = tolerance(extra["tol"])
    return [sql_real(number(value)), sql_real(upper), sql_real(lower)]


def distinct(values):
    seen = []
    for value in values:
        if value and value not in seen:
            seen.append(value)
    return seen


# ---------------------------------------------------------------- SQL text

def sql_text(value):
    return "NULL" if value is None else "'" + value.replace("'", "''") + "'"


def sql_real(value):
    return "NULL" if value is None else value


def sql_int(value):
    return str(value)


def quoted(name):
    return '"' + name.replace('"', '""') + '"'


def comment_block(lines):
    return "".join("-- " + line + "\n" if line else "--\n" for line in lines)


SOURCE_LINE = re.compile(r" line (\d+)")


def sources(rows):
    """The distinct sources of the rows; the rows of one file that differ only in the line they
    were read from make one source naming the first and the last line."""
    lines = {}
    for row in rows:
        key = SOURCE_LINE.sub(" line {}", row["source"], count=1)
        found = SOURCE_LINE.search(row["source"])
        lines.setdefault(key, []).append(int(found.group(1)) if found else None)
    out = []
    for key, numbers in lines.items():
        numbers = sorted(n for n in numbers if n is not None)
        if not numbers:
            out.append(key)
        elif numbers[0] == numbers[-1]:
            out.append(key.replace("line {}", "line {}".format(numbers[0])))
        else:
            out.append(key.replace("line {}", "lines {}-{}".format(numbers[0], numbers[-1])))
    return out


def labelled(label, rows):
    """Comment lines naming where the rows' figures come from and their confidence."""
    lines = []
    for source in sources(rows):
        lines += textwrap.wrap("{} from {}".format(label, source), 96, subsequent_indent="    ")
    lines.append("{} confidence: {}".format(label, ", ".join(distinct(r["confidence"] for r in rows))))
    return lines


def create_table(name, columns):
    body = ",\n".join("  {} {}".format(quoted(column), sql_type) for column, sql_type in columns)
    return "CREATE TABLE {} (\n{});\n".format(quoted(name), body)


def insert_rows(table, columns, rows):
    """The insertion of the rows, naming only the columns that hold a value in some row (the
    others stay NULL)."""
    used = [i for i in range(len(columns)) if any(row[i] != "NULL" for row in rows)]
    names = ", ".join(quoted(columns[i][0]) for i in used)
    values = ",\n".join("  (" + ", ".join(row[i] for i in used) + ")" for row in rows)
    return "INSERT INTO {} ({}) VALUES\n{};\n".format(quoted(table), names, values)


def peremen_rows(code, variables):
    return ["  ({}, {}, {}, {}, {}, {})".format(sql_text(code), sql_text(v.name), sql_text(v.comment),
                                                v.kind, v.relation, v.edit) for v in variables]


def insert_values(table, columns, rows):
    return "INSERT INTO {} ({}) VALUES\n{};\n".format(table, ", ".join(columns), ",\n".join(rows))


# ---------------------------------------------------------------- ГОСТ 5264-80

def load_5264(folder):
    types = [r for r in read_csv(folder, "joint-types.csv") if r["standard"] == GOST_5264]
    sizes = [r for r in read_csv(folder, "sizes.csv") if r["standard"] == GOST_5264]
    extras = [r for r in read_csv(folder, "sizes-extra.csv") if r["standard"] == GOST_5264]
    more = [r for r in read_csv(folder, "sizes-5264-80-more.csv") if r["standard"] == GOST_5264]
    merge_more_sizes(sizes, more)
    joint_types = [JointType(t, [s for s in sizes if s["joint"] == t["joint"]],
                             [e for e in extras if e["joint"] == t["joint"]]) for t in types]
    for joint_type in joint_types:
        joint_type.more = [r for r in more if r["joint"] == joint_type.code]
    return joint_types


MORE_COLUMNS = ["b_nominal", "b_tol", "angle_deg", "angle_tol", "c_nominal", "c_tol", "e_nominal", "e_tol",
                "g_nominal", "g_tol_plus", "g_tol_minus"]


def merge_more_sizes(sizes, more):
    """Fills the cells of the thickness steps that the further figures give; a figure both files
    give must agree."""
    for row in more:
        steps = [s for s in sizes if s["joint"] == row["joint"] and figure(s["s_from"]) == figure(row["s_from"])
                 and figure(s["s_to"]) == figure(row["s_to"])]
        if len(steps) != 1:
            raise ValueError("no single step for {} {}-{}".format(row["joint"], row["s_from"], row["s_to"]))
        step = steps[0]
        for column in MORE_COLUMNS:
            given, known = decimal(row[column]), decimal(step[column])
            if given and known and tolerance_or_number(given) != tolerance_or_number(known):
                raise ValueError("{} {}: {} {} against {}".format(row["joint"], row["s_from"], column, given, known))
            if given and not known:
                step[column] = given


def tolerance_or_number(text):
    return number(text) if is_number(text) else tolerance(text)


def gost_5264_sql(types):
    out = [comment_block([
        "Own database of ГОСТ 5264-80 besides its schema (StandardSchema.sql): the variables of",
        "every joint type (Peremen), the thickness note of every type (Info) and one parameter",
        "table per joint type with one row per thickness step of the standard's tables 2-54.",
        "",
        "Written by scripts/gost-joints-sql.py from ../shared/data/gost-joints (joint-types.csv,",
        "sizes.csv, sizes-extra.csv, and the gap, bevel angle and root face of С25 from",
        "sizes-5264-80-more.csv); the figures were transcribed from public copies of the",
        "standard and are to be checked against the standard before production use.",
        "",
        "Cells: an empty cell of the sources is NULL, never 0 (the bevel angles are empty but for",
        "С25, the gap and the root face in most tables). A tolerance written as ±x gives",
        "_p = x and _m = -x; +x alone gives _p = x with _m NULL, as the sources split them. The",
        "seam width of the flanged joints is the table's formula (\"2s+3\"), kept as the text",
        "formula of a kind-2 variable (e_strf, multiplications written out); ranges of the",
        "flanges and offsets (\"От s до 2s\") are kind-1 variables whose bounds are formulas.",
        "Defaults (_def, _deff) are the upper bound of the step's range, which every step",
        "includes. iDopDet is 0 and the fragment name is the type's designation.",
    ])]
    out.append("\n" + comment_block([
        "Peremen: the variables of each joint type in the order of its table's columns.",
        "  type 0 range with default, 1 range by formulas, 2 value by formula, 3 nominal with",
        "  deviations; relation 6 part thickness s, 7 second part thickness s1, 1 the size of",
        "  the designation (the leg k); edit 1 the designer chooses the value within the range.",
        "Source: the columns the tables of sizes.csv and sizes-extra.csv give for each type, with",
        "        the bevel sizes b, c, β of every bevelled joint and s1, k of every fillet joint.",
    ]))
    for t in types:
        out.append(insert_values("Peremen", ["tip", "ime", "comm", "type", "relation", "edit"],
                                 peremen_rows(t.code, t.variables)))
    out.append("\n" + comment_block([
        "Info: the thickness note of each joint type, shown with the part thicknesses.",
        "Source: s_min_mm and s_max_mm of joint-types.csv; the variables no table gives.",
    ]))
    out.append(insert_values("Info", ["tip", "comm"],
                             ["  ({}, {})".format(sql_text(t.code), sql_text(t.info())) for t in types]))
    for t in types:
        table_number = re.search(r"\((tables? [0-9-]+)\)", t.row["source"])
        out.append("\n" + comment_block(
            ["{}: {} ({} of the standard).".format(t.code, t.comment,
                                                   table_number.group(1) if table_number else "table ?")]
            + t.source_lines()))
        columns = FIXED_COLUMNS + [c for v in t.variables for c in v.columns()]
        out.append(create_table(t.code, columns))
        out.append(insert_rows(t.code, columns, [t.cells(i) for i in range(len(t.steps))]))
    return "".join(out)


# ---------------------------------------------------------------- ГОСТ 14771-76

class MethodType:
    """A joint type of ГОСТ 14771-76 with the thickness range of each welding method."""

    def __init__(self, row, form):
        self.code = row["joint"]
        self.row = row
        self.form = form
        self.ranges = []
        for part in row["methods"].split(";"):
            method, _, span = part.strip().partition(" ")
            span = span.strip()
            if span and span != "-":
                low, high = span.split("-")
                self.ranges.append((method, low, high))
        self.variables = [Variable("s", 0, 1), Variable("e", 3, 0), Variable("L1", 0, 1), Variable("L2", 0, 1)]

    def methods(self):
        return [method for method, _, _ in self.ranges]

    def info(self):
        spans = ["{} от {} до {} мм".format(m, shown(low), shown(high)) for m, low, high in self.ranges]
        return "Толщина деталей s: " + "; ".join(spans) + "."

    def rows(self):
        rows = []
        for method, low, high in self.ranges:
            rows.append([sql_text(method), sql_int(0), sql_text(self.code),
                         sql_text("От {} до {}".format(shown(low), shown(high))), sql_real(number(low)),
                         sql_real(number(high)), sql_real(number(high))] + ["NULL"] * 11)
        return rows


def load_14771(folder, types_5264):
    forms = {t.code: t for t in types_5264}
    return [MethodType(r, forms[r["joint"]]) for r in read_csv(folder, "joint-types.csv")
            if r["standard"] == GOST_14771]


def gost_14771_sql(types):
    out = [comment_block([
        "С1, С28 and С3: the welding methods and the thickness range of each (Table 1 of the",
        "standard); the construction-element sizes are not at hand and stay NULL. The form of",
        "the edges is that of the same designations of ГОСТ 5264-80.",
    ] + labelled("Joint types", [t.row for t in types]))]
    for t in types:
        out.append(insert_values("Peremen", ["tip", "ime", "comm", "type", "relation", "edit"],
                                 peremen_rows(t.code, t.variables)))
    out.append(insert_values("Info", ["tip", "comm"],
                             ["  ({}, {})".format(sql_text(t.code), sql_text(t.info())) for t in types]))
    for t in types:
        columns = [METHOD_COLUMN] + FIXED_COLUMNS + [c for v in t.variables for c in v.columns()]
        out.append("\n" + create_table(t.code, columns))
        out.append(insert_rows(t.code, columns, t.rows()))
    return "".join(out)


# ---------------------------------------------------------------- sizes per welding method

# The edges and the seam of a joint as the tables given per welding method name them in their
# notes ("edges: Со_скосом_одной_кромки / Без_скоса_стыковое; character: Односторонний").
EDGE_SHAPE = {"Без_скоса_стыковое": "square", "Без_скоса_угловое": "square", "Без_скоса_тавровое": "square",
              "Со_скосом_одной_кромки": "bevel", "С_двумя_симметричными_скосами": "double"}
EDGES_TEXT = {
    ("square", "square"): "без скоса кромок", ("bevel", "square"): "со скосом одной кромки",
    ("bevel", "bevel"): "со скосом кромок", ("double", "square"): "с двумя симметричными скосами одной кромки",
    ("double", "double"): "с двумя симметричными скосами кромок",
}
KIND_OF_LETTER = {letter: kind for kind, letter in KIND_LETTER.items()}
NOTES = re.compile(r"edges: (\S+) / (\S+); character: ([^;]+)")
# The notes' mark of a reinforcement whose meaning is not confirmed: such a g is left out.
UNCONFIRMED_G = "Зависит_только_g"
SIZE_COLUMNS = dict(MAIN_SIZES, **ROOT_SIDE_SIZES)


class MethodSizesType(JointKind):
    """A joint type whose construction elements are given per welding method and thickness band
    (ГОСТ 14771-76, ГОСТ 8713-79), one table row per method and band, in the order of the
    reference rows (grouped by method)."""

    def __init__(self, standard, code, rows, form):
        self.standard = standard
        self.code = code
        self.rows = rows
        self.form = form  # the type of the same designation in ГОСТ 5264-80, if there is one
        self.kind = KIND_OF_LETTER[code[0]]
        first, second, character = NOTES.search(rows[0]["notes"]).groups()
        self.edges = (EDGE_SHAPE[first], EDGE_SHAPE[second])
        self.seam = mend(character.strip().lower().replace("_", " "))
        self.seam = re.sub(r"^двухсторонний.*", "двусторонний", self.seam)
        self.left_out = {"g"} if any(UNCONFIRMED_G in r["notes"] for r in rows) else set()
        self.variables = self.make_variables()

    @property
    def bevelled(self):
        return any(edge != "square" for edge in self.edges)

    @property
    def two_sided(self):
        return self.seam.startswith("двусторонний")


    @property
    def comment(self):
        if self.form:
            return self.form.comment
        return "{} {}, шов {}".format(KIND_NAME[self.kind], EDGES_TEXT[self.edges], self.seam)

    def methods(self):
        return distinct(r["method"] for r in self.rows)

    def has(self, name):
        return any(decimal(r[SIZE_COLUMNS[name][0]]) for r in self.rows)

    def make_variables(self):
        names = {"s", "L1", "L2"}
        if self.fillet:
            names |= {"s1", "k"} | ({"k1"} if self.two_sided else set())
        else:
            names.add("e")
        if self.bevelled:
            names |= set(BEVEL_SIZES)
        names |= {name for name in SIZE_COLUMNS if self.has(name)}
        names -= self.left_out
        return [Variable(name, 0, 1) if name in ("s", "s1", "k", "k1", "L1", "L2") else Variable(name, 3, 0)
                for name in ORDER if name in names]

    def ranges(self):
        """(method, from, up to) of the thickness of each method."""
        out = []
        for method in self.methods():
            bands = [r for r in self.rows if r["method"] == method]
            out.append((method, min(figure(r["s_from"]) for r in bands), max(figure(r["s_to"]) for r in bands)))
        return out

    def info(self):
        spans = ["{} от {} до {} мм".format(m, shown(repr(low)), shown(repr(high))) for m, low, high in self.ranges()]
        text = "Толщина деталей s: " + "; ".join(spans) + "."
        unknown = ["β" if v.name == "beta" else v.name for v in self.variables
                   if v.name in SIZE_COLUMNS and not self.has(v.name)]
        if unknown:
            text += " Не заполнены: {} (сверить со стандартом).".format(", ".join(unknown))
        if self.left_out:
            text += " Высота усиления g не задана: значения источника не подтверждены (сверить со стандартом)."
        return text


    def table_rows(self):
        out = []
        previous = None
        for row in self.rows:
            first = previous is None or previous["method"] != row["method"]
            cells = [sql_text(row["method"]), sql_int(0), sql_text(fragment_name(self.code))]
            for v in self.variables:
                cells += self.variable_cells(v, row, first)
            out.append(cells)
            previous = row
        return out

    def variable_cells(self, v, row, first):
        if v.name == "s":
            return [sql_text(thickness_text(row["s_from"], row["s_to"], first)), sql_real(number(row["s_from"])),
                    sql_real(number(row["s_to"])), sql_real(number(row["s_to"]))]
        if v.name in SIZE_COLUMNS:
            nominal, upper, lower = SIZE_COLUMNS[v.name]
            return [sql_real(number(row[nominal])), sql_real(tolerance(row[upper])[0]),
                    sql_real(tolerance(row[lower])[1])]
        return ["NULL"] * len(LAYOUT[v.kind])

    def source_lines(self):
        lines = labelled("Sizes", self.rows)
        if self.left_out:
            lines.append("Left out: g, which the notes mark as depending on the thickness only (its meaning")
            lines.append("    is not confirmed; low confidence).")
        return lines


def load_method_sizes(folder, name, standard, types_5264):
    """The joint types of a file of sizes per welding method, in the order of ГОСТ 5264-80's
    tables where that standard has the designation, the others after them in file order."""
    rows = [r for r in read_csv(folder, name) if r["standard"] == standard]
    forms = {t.code: t for t in types_5264}
    order = [t.code for t in types_5264]
    codes = sorted(distinct(r["joint"] for r in rows), key=lambda c: order.index(c) if c in order else len(order))
    return [MethodSizesType(standard, code, [r for r in rows if r["joint"] == code], forms.get(code))
            for code in codes]


def method_sizes_sql(types):
    out = []
    for t in types:
        out.append(insert_values("Peremen", ["tip", "ime", "comm", "type", "relation", "edit"],
                                 peremen_rows(t.code, t.variables)))
    out.append(insert_values("Info", ["tip", "comm"],
                             ["  ({}, {})".format(sql_text(t.code), sql_text(t.info())) for t in types]))
    for t in types:
        out.append("\n" + comment_block(["{}: {}; methods {}.".format(t.code, t.comment, ", ".join(t.methods()))]
                                        + t.source_lines()))
        columns = [METHOD_COLUMN] + FIXED_COLUMNS + [c for v in t.variables for c in v.columns()]
        out.append(create_table(t.code, columns))
        out.append(insert_rows(t.code, columns, t.table_rows()))
    return "".join(out)


def gost_14771_sizes_sql(types):
    return comment_block([
        "The joint types whose construction elements are given per welding method (written by",
        "scripts/gost-joints-sql.py from sizes-14771-76.csv): one row per method and thickness",
        "band, in the order of the reference rows. Bands: the first of a method is \"От a до b\",",
        "the others \"Св. a до b\"; a thickness equal to a band's upper limit belongs to that band,",
        "as the standard reads its steps (the reference data set takes the upper limit as",
        "excluded). The bevel angle beta is that of one part, per bevel. The form of the edges",
        "and the comment are those of the same designations of ГОСТ 5264-80.",
    ]) + method_sizes_sql(types)


def gost_8713_sql(types):
    return comment_block([
        "Own database of ГОСТ 8713-79 besides its schema (StandardSchema.sql): the variables of",
        "its joint types (Peremen), their thickness notes (Info) and one parameter table per type,",
        "one row per welding method and thickness band.",
        "",
        "Written by scripts/gost-joints-sql.py from ../shared/data/gost-joints (sizes-8713-79.csv);",
        "the standard's joint list (its Table 1) was not at hand, so only the types that file gives",
        "are shipped, with the one method it names. Empty cells of the source are NULL, never 0;",
        "the bevel angle beta is that of one part, per bevel. A thickness equal to a band's upper",
        "limit belongs to that band. Columns: the welding method (sposob), iDopDet, the fragment",
        "name (imeFrw), then the columns of each variable by its kind (type 0 _str, _min, _max,",
        "_def; type 3 _nom, _p, _m).",
    ]) + method_sizes_sql(types)


# ---------------------------------------------------------------- mass per metre

DENSITY = 0.00785  # kg per metre of seam and mm² of section: 7.85 g/cm³
REINFORCEMENT = 0.73  # the section of a weld face of width e and height g is 0.73·e·g
# The part thicknesses the mass tables give, where a thickness step of the type holds them.
PLATE_THICKNESSES = [0.5, 0.8, 1, 1.5, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40,
                     45, 50, 55, 60, 70, 80, 90, 100, 110, 120]
BEVELS = {"square": 0, "bevel": 1, "double": 2}
# The edge forms of ГОСТ 5264-80 whose groove is straight-sided, by the words of the form.
EDGES_5264 = {
    "без скоса кромок": ("square", "square"), "со скосом одной кромки": ("bevel", "square"),
    "со скосом кромок": ("bevel", "bevel"), "с двумя симметричными скосами одной кромки": ("double", "square"),
    "с двумя симметричными скосами кромок": ("double", "double"),
}


def groove_area(edges, s, sizes):
    """The section of the groove: the gap b over the thickness s and, for each bevel, the
    triangle of its depth (s - c, or half of it for two bevels of one part) and its angle."""
    area = sizes["b"] * s
    bevels = sum(BEVELS[edge] for edge in edges)
    if bevels:
        depth = (s - sizes["c"]) / (2 if "double" in edges else 1)
        area += bevels * depth * depth * math.tan(math.radians(sizes["beta"])) / 2
    return area


class SectionRule:
    """How the section of a joint type is made: the groove of its edges and its reinforced faces."""

    def __init__(self, edges, two_sided, removable_backing):
        self.edges = edges
        self.two_sided = two_sided
        self.removable_backing = removable_backing

    def faces(self, sizes):
        """The (e, g) of each reinforced face; None when a face needed is not known."""
        face = (sizes.get("e"), sizes.get("g"))
        root = (sizes.get("e1"), sizes.get("g1"))
        known = [f for f in (face, root) if None not in f]
        if face not in known:
            return None
        if self.two_sided:
            return [face, root if root in known else face]
        if self.removable_backing and root not in known:
            return None
        return known

    def area(self, s, sizes):
        needed = ["b"] + (["c", "beta"] if any(edge != "square" for edge in self.edges) else [])
        faces = self.faces(sizes)
        if faces is None or any(sizes.get(name) is None for name in needed):
            return None
        return groove_area(self.edges, s, sizes) + sum(REINFORCEMENT * e * g for e, g in faces)


def band_sizes(row, columns):
    """The nominal sizes of a thickness band as floats, None where the cell is empty."""
    return {name: (figure(row[column[0]]) if decimal(row.get(column[0], "")) else None)
            for name, column in columns.items()}


def mass_rows(rule, bands):
    """(thickness, mass per metre) at each plate thickness a band holds (the first band whose
    range holds it, its upper limit included), where the band's sizes give a section; a section
    of nothing (no gap, no reinforcement: welded without filler metal) gives no row."""
    out = []
    for s in PLATE_THICKNESSES:
        band = next((b for b in bands if b[0] <= s <= b[1]), None)
        area = rule.area(s, band[2]) if band else None
        mass = round(area * DENSITY, 4) if area is not None else 0
        if mass > 0:
            out.append((s, mass))
    return out


class MassTable:
    def __init__(self, name, rows, note):
        self.name = name
        self.rows = rows
        self.note = note

    def sql(self):
        values = ",\n".join("  ({}, {})".format(number(repr(s)), number(repr(m))) for s, m in self.rows)
        return ("\n" + comment_block([self.note, "Confidence: low (computed, not transcribed)."])
                + "CREATE TABLE {} ( sPart REAL, mPmPart REAL );\n".format(quoted(self.name))
                + "INSERT INTO {} (sPart, mPmPart) VALUES\n{};\n".format(quoted(self.name), values))


def mass_tables_5264(types):
    tables = []
    for t in types:
        edges = EDGES_5264.get(t.edge_form)
        if t.kind != "butt" or edges is None or any(v.name == "e" and v.kind == 2 for v in t.variables):
            continue
        rule = SectionRule(edges, t.two_sided, "съемной подкладке" in t.seam)
        bands = []
        for index, step in enumerate(t.steps):
            sizes = band_sizes(step, MAIN_SIZES)
            if "e1" in t.extras[index] and is_number(decimal(t.extras[index]["e1"]["value"])):
                sizes["e1"] = figure(t.extras[index]["e1"]["value"])
            bands.append((figure(step["s_from"]), figure(step["s_to"]), sizes))
        rows = mass_rows(rule, bands)
        if rows:
            faces = "two faces" if t.two_sided else "one face"
            tables.append(MassTable(t.code, rows, "{}: computed from the sizes of {} in {}.db, {}.".format(
                t.code, t.code, GOST_5264, faces)))
    return tables


def mass_tables_of_methods(types):
    """The tables of the types given per welding method: one per type when every method gives
    the same masses, else one per method ("С8_УП")."""
    tables = []
    for t in types:
        if t.fillet or (t.kind == "corner" and not t.bevelled):
            continue
        rule = SectionRule(t.edges, t.two_sided, "съемной подкладке" in t.seam)
        per_method = {}
        for method in t.methods():
            bands = [(figure(r["s_from"]), figure(r["s_to"]), band_sizes(r, SIZE_COLUMNS))
                     for r in t.rows if r["method"] == method]
            rows = mass_rows(rule, bands)
            if rows:
                per_method[method] = rows
        note = "{}: computed from the sizes of {}{} in {}.db, {}."
        faces = "two faces" if t.two_sided else "the face and the root side where given"
        if len(set(map(tuple, per_method.values()))) == 1 and len(per_method) == len(t.methods()):
            methods = ", ".join(per_method)
            tables.append(MassTable(t.code, next(iter(per_method.values())),
                                    note.format(t.code, t.code, " (methods " + methods + ", alike)", t.standard, faces)))
            continue
        for method, rows in per_method.items():
            name = "{}_{}".format(t.code, method)
            tables.append(MassTable(name, rows, note.format(name, t.code, ", method " + method, t.standard, faces)))
    return tables


def mass_sql(standard, tables, left_out):
    head = comment_block([
        "MassMaterial/{}.db: mass per metre of deposited metal by joint type and part".format(standard),
        "thickness. One table per joint type (per type and welding method, \"С8_УП\", where the",
        "methods' sizes differ), rows in thickness order: sPart, the part thickness in mm; mPmPart,",
        "the mass per metre in kg.",
        "No normative tabulation was at hand, so every table here is computed by",
        "scripts/gost-joints-sql.py from the sizes of the shipped joint types ({}.db):".format(standard),
        "the section F = b*s plus, for each bevel, (d^2*tan(beta))/2 of its depth d (s - c, or",
        "(s - c)/2 for two bevels of one part), plus 0.73*e*g per reinforced face (the root side",
        "e1, g1 where given), with the sizes of the thickness step holding s (its upper limit",
        "included), times 7.85 g/cm3 (0.00785 kg per metre per mm2), to 4 decimals; at the plate",
        "thicknesses " + ", ".join(number(repr(s)) for s in PLATE_THICKNESSES[:8]) + ", ... that a step holds; a",
        "section of nothing (no gap and no reinforcement, as without filler metal) gives no row.",
    ] + left_out)
    return head + "".join(table.sql() for table in tables)


MASS_LEFT_OUT_5264 = [
    "No table: the bevelled types without a bevel angle or root face, those whose bevel is",
    "curved, broken or asymmetric, the gouged joints, С4 (no reverse reinforcement given), the",
    "flanged joints (their width is a formula) and the corner, tee and lap joints (their mass",
    "follows the leg).",
]
MASS_LEFT_OUT_METHODS = [
    "No table: the tee joints (their reinforcement g is not confirmed, and their mass follows the",
    "leg), the square corner joints, the joints on a removable backing without their root-side",
    "sizes, and the types without e and g.",
]


# ---------------------------------------------------------------- SysWeld/Standart.db

def tipsposob_rows(standard, code, methods, letter=None):
    cells = [sql_text(standard), sql_text(code), sql_text(code[0] if letter is None else letter)]
    cells += [sql_text(m) for m in methods] + ["''"] * (8 - len(methods))
    return "  (" + ", ".join(cells) + ")"


def standart_regions(types_5264, types_14771, sizes_14771, types_8713, methods_8713):
    confidences = distinct(t.row["confidence"] for t in types_5264)
    head_5264 = comment_block(
        ["Manual arc welding, the 51 joint types of the standard's tables 2-54 in their order",
         "(written by scripts/gost-joints-sql.py from joint-types.csv); no welding methods."]
        + ["Confidence: " + ", ".join(confidences) + " (by joint type, see joint-types.csv)"])
    # ГОСТ 14771-76: the Table 1 types, then those given per method, in ГОСТ 5264-80's order
    order = [t.code for t in types_5264]
    gas_types = sorted(types_14771 + sizes_14771, key=lambda t: order.index(t.code))
    head_14771 = comment_block(
        ["С1, С28 and С3 with the methods whose thickness range Table 1 gives (from joint-types.csv),",
         "and the types whose sizes sizes-14771-76.csv gives per method, with those methods; in the",
         "order of ГОСТ 5264-80's tables (written by scripts/gost-joints-sql.py)."]
        + labelled("Joint types", [t.row for t in types_14771]) + labelled("Sized types", [r for t in sizes_14771 for r in t.rows]))
    head_8713 = comment_block(
        ["The types sizes-8713-79.csv gives, with the methods of their rows (written by",
         "scripts/gost-joints-sql.py); the standard's joint list was not at hand."]
        + labelled("Sized types", [r for t in types_8713 for r in t.rows]))
    columns = ["name", "tip", "typeTip", "sposob1", "sposob2", "sposob3", "sposob4", "sposob5",
               "sposob6", "sposob7", "sposob8"]
    type_columns = ["tip", "sposob", "comm", "perem", "param"]

    def type_row(t, method):
        return "  ({}, {}, {}, {}, {})".format(sql_text(t.code), sql_text(method), sql_text(t.comment),
                                              sql_text(t.perem()), t.param())

    def designation_row(t):
        return type_row(t.form, "*") if isinstance(t, MethodType) else type_row(t, "*")

    return {
        "ГОСТ 5264-80 joint types": head_5264 + insert_values(
            "TipSposob", columns, [tipsposob_rows(GOST_5264, t.code, []) for t in types_5264]),
        "ГОСТ 14771-76 joint types": head_14771 + insert_values(
            "TipSposob", columns, [tipsposob_rows(GOST_14771, t.code, t.methods()) for t in gas_types]),
        "ГОСТ 8713-79 methods": methods_8713,
        "ГОСТ 8713-79 joint types": head_8713 + insert_values(
            "TipSposob", columns, [tipsposob_rows(GOST_8713, t.code, t.methods()) for t in types_8713]),
        "ГОСТ 5264-80 designation rows": insert_values(
            quoted(GOST_5264), type_columns, [type_row(t, "") for t in types_5264]),
        "ГОСТ 14771-76 designation rows": insert_values(
            quoted(GOST_14771), type_columns, [designation_row(t) for t in gas_types]),
        "ГОСТ 8713-79 designation rows": insert_values(
            quoted(GOST_8713), type_columns, [designation_row(t) for t in types_8713]),
    }


def methods_rows(folder, standard):
    """The rows of TipSposob for all types of a standard: its methods in the order of
    methods.csv, the automatic ones (А...) in one row and the mechanized ones (М...) in the next."""
    codes = [r["code"] for r in read_csv(folder, "methods.csv") if r["standard"] == standard]
    groups = [[c for c in codes if c.startswith(letter)] for letter in ("А", "М")]
    rows = []
    for group in groups:
        for i in range(0, len(group), 8):
            rows.append(tipsposob_rows(standard, "*", group[i:i + 8], ""))
    return comment_block(
        ["The welding methods of the standard for all its types (written by scripts/gost-joints-sql.py",
         "from methods.csv): automatic (А...) and mechanized (М...) in a row each."]
        + labelled("Methods", [r for r in read_csv(folder, "methods.csv") if r["standard"] == standard])
    ) + insert_values("TipSposob", ["name", "tip", "typeTip", "sposob1", "sposob2", "sposob3", "sposob4",
                                    "sposob5", "sposob6", "sposob7", "sposob8"], rows)


# ---------------------------------------------------------------- files

BEGIN = "-- >>> generated by scripts/gost-joints-sql.py: {}\n"
END = "-- <<< end of generated: {}\n"


def replace_regions(path, regions):
    text = path.read_text(encoding="utf-8")
    for name, body in regions.items():
        begin, end = BEGIN.format(name), END.format(name)
        start, stop = text.find(begin), text.find(end)
        if start < 0 or stop < start:
            raise ValueError("{}: region '{}' not found".format(path, name))
        text = text[:start + len(begin)] + body + text[stop:]
    path.write_text(text, encoding="utf-8")


def main():
    # What is written is never writable by others, whatever the caller's umask (0644, folders 0755).
    os.umask(os.umask(0o022) | 0o022)
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT.parent / "shared" / "data" / "gost-joints"
    types_5264 = load_5264(folder)
    types_14771 = load_14771(folder, types_5264)
    sizes_14771 = load_method_sizes(folder, "sizes-14771-76.csv", GOST_14771, types_5264)
    types_8713 = load_method_sizes(folder, "sizes-8713-79.csv", GOST_8713, types_5264)
    standards = DATA_WELD / "Standards"
    (standards / "GOST_5264-80.sql").write_text(gost_5264_sql(types_5264), encoding="utf-8")
    (standards / "GOST_8713-79.sql").write_text(gost_8713_sql(types_8713), encoding="utf-8")
    replace_regions(standards / "GOST_14771-76.sql",
                    {"С1, С28, С3": gost_14771_sql(types_14771), "sizes per method": gost_14771_sizes_sql(sizes_14771)})
    replace_regions(DATA_WELD / "SysWeld" / "Standart.sql",
                    standart_regions(types_5264, types_14771, sizes_14771, types_8713, methods_rows(folder, GOST_8713)))
    mass = DATA_WELD / "MassMaterial"
    (mass / "GOST_5264-80.sql").write_text(
        mass_sql(GOST_5264, mass_tables_5264(types_5264), MASS_LEFT_OUT_5264), encoding="utf-8")
    for standard, types in ((GOST_14771, sizes_14771), (GOST_8713, types_8713)):
        (mass / (standard.replace("ГОСТ ", "GOST_") + ".sql")).write_text(
            mass_sql(standard, mass_tables_of_methods(types), MASS_LEFT_OUT_METHODS), encoding="utf-8")


if __name__ == "__main__":
    main()
