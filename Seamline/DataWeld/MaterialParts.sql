-- MaterialParts.db: the materials of the joined parts, one table per standard, named by its
-- designation. Columns: joint type, welding method ("*" for any), the material text and its index.
-- The scope of the arc, shielded-gas and submerged-arc joint standards is steels and alloys on
-- iron-nickel and nickel base. Standards whose scope is not listed keep an empty table.

CREATE TABLE "ГОСТ 5264-80" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
INSERT INTO "ГОСТ 5264-80" VALUES
  ('*', '*', 'Стали, а также сплавы на железоникелевой и никелевой основах', 0);

CREATE TABLE "ГОСТ 14771-76" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
INSERT INTO "ГОСТ 14771-76" VALUES
  ('*', '*', 'Стали, а также сплавы на железоникелевой и никелевой основах', 0);

CREATE TABLE "ГОСТ 8713-79" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
INSERT INTO "ГОСТ 8713-79" VALUES
  ('*', '*', 'Стали, а также сплавы на железоникелевой и никелевой основах', 0);

CREATE TABLE "ГОСТ 11534-75" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
CREATE TABLE "ГОСТ 23518-79" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
CREATE TABLE "ГОСТ 15164-78" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
CREATE TABLE "ГОСТ Р ИСО 2553-2022" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
CREATE TABLE "ISO(DIN) 2553:2019" (tip TEXT, sposob TEXT, comm TEXT, idMater INTEGER);
