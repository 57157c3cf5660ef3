-- Own database of ГОСТ 8713-79 besides its schema (StandardSchema.sql): the variables of
-- its joint types (Peremen), their thickness notes (Info) and one parameter table per type,
-- one row per welding method and thickness band.
--
-- Written by scripts/gost-joints-sql.py from ../shared/data/gost-joints (sizes-8713-79.csv);
-- the standard's joint list (its Table 1) was not at hand, so only the types that file gives
-- are shipped, with the one method it names. Empty cells of the source are NULL, never 0;
-- the bevel angle beta is that of one part, per bevel. A thickness equal to a band's upper
-- limit belongs to that band. Columns: the welding method (sposob), iDopDet, the fragment
-- name (imeFrw), then the columns of each variable by its kind (type 0 _str, _min, _max,
-- _def; type 3 _nom, _p, _m).
INSERT INTO Peremen (tip, ime, comm, type, relation, edit) VALUES
  ('С29', 's', 'Толщина детали', 0, 6, 1),
  ('С29', 'b', 'Зазор между кромками', 3, 0, 0),
  ('С29', 'e', 'Ширина шва', 3, 0, 0),
  ('С29', 'L1', 'Длина первой детали на изображении', 0, 0, 1),
  ('С29', 'L2', 'Длина второй детали на изображении', 0, 0, 1);
INSERT INTO Peremen (tip, ime, comm, type, relation, edit) VALUES
  ('С38', 's', 'Толщина детали', 0, 6, 1),
  ('С38', 'b', 'Зазор между кромками', 3, 0, 0),
  ('С38', 'c', 'Притупление кромки', 3, 0, 0),
  ('С38', 'beta', 'Угол скоса кромки, градусы', 3, 0, 0),
  ('С38', 'e', 'Ширина шва', 3, 0, 0),
  ('С38', 'g', 'Высота усиления шва', 3, 0, 0),
  ('С38', 'L1', 'Длина первой детали на изображении', 0, 0, 1),
  ('С38', 'L2', 'Длина второй детали на изображении', 0, 0, 1);
INSERT INTO Info (tip, comm) VALUES
  ('С29', 'Толщина деталей s: АФф от 2 до 20 мм. Не заполнены: e (сверить со стандартом).'),
  ('С38', 'Толщина деталей s: АФф от 18 до 60 мм.');

-- С29: Стыковое соединение без скоса кромок, шов двусторонний; methods АФф.
-- Sizes from welding-parameters data file 'Параметры сварки.csv' of a public repository of CAD
--     utilities (commit 30eb32e) line 509
-- Sizes confidence: medium
CREATE TABLE "С29" (
  "sposob" TEXT,
  "iDopDet" INTEGER,
  "imeFrw" TEXT,
  "s_str" TEXT,
  "s_min" REAL,
  "s_max" REAL,
  "s_def" REAL,
  "b_nom" REAL,
  "b_p" REAL,
  "b_m" REAL,
  "e_nom" REAL,
  "e_p" REAL,
  "e_m" REAL,
  "L1_str" TEXT,
  "L1_min" REAL,
  "L1_max" REAL,
  "L1_def" REAL,
  "L2_str" TEXT,
  "L2_min" REAL,
  "L2_max" REAL,
  "L2_def" REAL);
INSERT INTO "С29" ("sposob", "iDopDet", "imeFrw", "s_str", "s_min", "s_max", "s_def", "b_nom", "b_p", "b_m") VALUES
  ('АФф', 0, 'сС29', 'От 2 до 20', 2, 20, 20, 2, 1, -1);

-- С38: Стыковое соединение с двумя симметричными скосами кромок, шов двусторонний; methods АФф.
-- Sizes from welding-parameters data file 'Параметры сварки.csv' of a public repository of CAD
--     utilities (commit 30eb32e) lines 2-5
-- Sizes confidence: medium
CREATE TABLE "С38" (
  "sposob" TEXT,
  "iDopDet" INTEGER,
  "imeFrw" TEXT,
  "s_str" TEXT,
  "s_min" REAL,
  "s_max" REAL,
  "s_def" REAL,
  "b_nom" REAL,
  "b_p" REAL,
  "b_m" REAL,
  "c_nom" REAL,
  "c_p" REAL,
  "c_m" REAL,
  "beta_nom" REAL,
  "beta_p" REAL,
  "beta_m" REAL,
  "e_nom" REAL,
  "e_p" REAL,
  "e_m" REAL,
  "g_nom" REAL,
  "g_p" REAL,
  "g_m" REAL,
  "L1_str" TEXT,
  "L1_min" REAL,
  "L1_max" REAL,
  "L1_def" REAL,
  "L2_str" TEXT,
  "L2_min" REAL,
  "L2_max" REAL,
  "L2_def" REAL);
INSERT INTO "С38" ("sposob", "iDopDet", "imeFrw", "s_str", "s_min", "s_max", "s_def", "b_nom", "b_p", "b_m", "c_nom", "c_p", "c_m", "beta_nom", "beta_p", "beta_m", "e_nom", "e_p", "e_m", "g_nom", "g_p", "g_m") VALUES
  ('АФф', 0, 'сС38', 'От 18 до 25', 18, 25, 25, 2, 2, -1, 6, 1, -1, 30, 3, -3, 24, 4, -4, 2.5, 1, -2),
  ('АФф', 0, 'сС38', 'Св. 25 до 40', 25, 40, 40, 2, 2, -1, 6, 1, -1, 30, 3, -3, 32, 4, -4, 2.5, 1, -2),
  ('АФф', 0, 'сС38', 'Св. 40 до 50', 40, 50, 50, 2, 2, -1, 6, 1, -1, 30, 3, -3, 38, 4, -4, 2.5, 1, -2),
  ('АФф', 0, 'сС38', 'Св. 50 до 60', 50, 60, 60, 2, 2, -1, 6, 1, -1, 30, 3, -3, 43, 4, -4, 2.5, 1, -2);
