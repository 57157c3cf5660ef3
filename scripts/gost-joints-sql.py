#!/usr/bin/env python3
"""Writes the joint figures of the reference CSV files into the SQL sources of the shipped data.

    scripts/gost-joints-sql.py [<folder of the CSV files>]

The folder defaults to ../shared/data/gost-joints beside the source tree. The script rewrites
Seamline/DataWeld/Standards/GOST_5264-80.sql whole, and the marked regions of
Seamline/DataWeld/Standards/GOST_14771-76.sql and Seamline/DataWeld/SysWeld/Standart.sql; the
rest of those two files is written by hand. The committed SQL is the shipped source: run the
script again only when the CSV files change, and review the difference.
"""

import csv
import os
import pathlib
import re
import sys
import textwrap

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA_WELD = ROOT / "Seamline" / "DataWeld"
GOST_5264 = "ГОСТ 5264-80"
GOST_14771 = "ГОСТ 14771-76"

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
    "B": "Ширина нахлестки",
    "k": "Катет шва",
    "k1": "Катет шва с обратной стороны",
    "L1": "Длина первой детали на изображении",
    "L2": "Длина второй детали на изображении",
}
RADIUS_COMMENT = {"flange": "Радиус отбортовки", "bevel": "Радиус скоса кромки"}
RELATION = {"s": 6, "s1": 7, "k": 1}
ORDER = ["s", "s1", "b", "c", "beta", "R", "i", "h", "f", "n", "e", "g", "e1", "B", "k", "k1", "L1", "L2"]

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


def number(text):
    """A figure as SQL text: None for an empty cell."""
    text = text.strip()
    if not text:
        return None
    value = float(text)
    return repr(int(value)) if value == int(value) else repr(value)


def shown(text):
    """A figure as the dialogs show it: decimal comma, no trailing zeros."""
    return number(text).replace(".", ",")


def tolerance(text):
    """(upper, lower) deviations of a tolerance as written: ±x, +x, -x or +x/-y."""
    text = text.strip()
    if not text:
        return None, None
    if text.startswith("±"):
        return number(text[1:]), number("-" + text[1:])
    upper = lower = None
    for part in text.split("/"):
        if part.startswith("+"):
            upper = number(part[1:])
        elif part.startswith("-"):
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
    if s_from == s_to or float(s_from) == float(s_to):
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


class JointType:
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
        self.variables = self.make_variables()

    @property
    def bevelled(self):
        return "скос" in self.edge_form and not self.edge_form.startswith("без скоса")

    @property
    def two_sided(self):
        return self.seam.startswith("двусторонний")

    @property
    def fillet(self):
        return self.kind in ("tee", "lap")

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
        return any(step[column].strip() for step in self.steps)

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

    def perem(self):
        if self.fillet:
            return "k;k1" if self.two_sided else "k"
        has_e1 = any(v.name == "e1" for v in self.variables)
        return "e;e1" if self.two_sided and has_e1 else "e"

    def param(self):
        return 2 if self.fillet else 0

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
        cells = [sql_int(0), sql_text(self.code)]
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
        return (labelled("Joint type", [self.row]) + labelled("Sizes", sizes))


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


def labelled(label, rows):
    """Comment lines naming where the rows' figures come from and their confidence."""
    lines = []
    for source in distinct(r["source"] for r in rows):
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
    return [JointType(t, [s for s in sizes if s["joint"] == t["joint"]],
                      [e for e in extras if e["joint"] == t["joint"]]) for t in types]


def gost_5264_sql(types):
    out = [comment_block([
        "Own database of ГОСТ 5264-80 besides its schema (StandardSchema.sql): the variables of",
        "every joint type (Peremen), the thickness note of every type (Info) and one parameter",
        "table per joint type with one row per thickness step of the standard's tables 2-54.",
        "",
        "Written by scripts/gost-joints-sql.py from ../shared/data/gost-joints (joint-types.csv,",
        "sizes.csv, sizes-extra.csv); the figures were transcribed from public copies of the",
        "standard and are to be checked against the standard before production use.",
        "",
        "Cells: an empty cell of the sources is NULL, never 0 (the bevel angles are empty in every",
        "source, the gap and the root face in most tables). A tolerance written as ±x gives",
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


# ---------------------------------------------------------------- SysWeld/Standart.db

def tipsposob_rows(standard, code, methods):
    cells = [sql_text(standard), sql_text(code), sql_text(code[0])]
    cells += [sql_text(m) for m in methods] + ["''"] * (8 - len(methods))
    return "  (" + ", ".join(cells) + ")"


def standart_regions(types_5264, types_14771):
    confidences = distinct(t.row["confidence"] for t in types_5264)
    head_5264 = comment_block(
        ["Manual arc welding, the 51 joint types of the standard's tables 2-54 in their order",
         "(written by scripts/gost-joints-sql.py from joint-types.csv); no welding methods."]
        + ["Confidence: " + ", ".join(confidences) + " (by joint type, see joint-types.csv)"])
    head_14771 = comment_block(
        ["С1, С28 and С3 with the methods whose thickness range Table 1 gives (written by",
         "scripts/gost-joints-sql.py from joint-types.csv)."] + labelled("Joint types", [t.row for t in types_14771]))
    columns = ["name", "tip", "typeTip", "sposob1", "sposob2", "sposob3", "sposob4", "sposob5",
               "sposob6", "sposob7", "sposob8"]
    type_columns = ["tip", "sposob", "comm", "perem", "param"]

    def type_row(t, method):
        return "  ({}, {}, {}, {}, {})".format(sql_text(t.code), sql_text(method), sql_text(t.comment),
                                              sql_text(t.perem()), t.param())

    return {
        "ГОСТ 5264-80 joint types": head_5264 + insert_values(
            "TipSposob", columns, [tipsposob_rows(GOST_5264, t.code, []) for t in types_5264]),
        "ГОСТ 14771-76 joint types": head_14771 + insert_values(
            "TipSposob", columns, [tipsposob_rows(GOST_14771, t.code, t.methods()) for t in types_14771]),
        "ГОСТ 5264-80 designation rows": insert_values(
            quoted(GOST_5264), type_columns, [type_row(t, "") for t in types_5264]),
        "ГОСТ 14771-76 designation rows": insert_values(
            quoted(GOST_14771), type_columns, [type_row(t.form, "*") for t in types_14771]),
    }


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
    (DATA_WELD / "Standards" / "GOST_5264-80.sql").write_text(gost_5264_sql(types_5264), encoding="utf-8")
    replace_regions(DATA_WELD / "Standards" / "GOST_14771-76.sql",
                    {"С1, С28, С3": gost_14771_sql(types_14771)})
    replace_regions(DATA_WELD / "SysWeld" / "Standart.sql", standart_regions(types_5264, types_14771))


if __name__ == "__main__":
    main()
