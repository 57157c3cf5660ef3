-- SysWeld/Standart.db besides the list of standards (StandardsList.sql):
--   TipSposob   joint types of each standard with their kind letter and welding methods;
--               a row whose type is "*" lists every welding method of the standard
--   SposobComm  description of each welding method
--   one table per standard, named by its designation: the designation row of each joint type
--     perem  names of the size variables (face list; back list; additional list)
--     param  packed size-type word: bits 0-2 face size kind, 4-6 back size kind
--            (0 none, 1 plain size, 2 leg, 3 diameter, 4 width)
--
-- Joint types use the Cyrillic letters С (butt), У (corner), Т (tee), Н (lap).
-- Only joint types whose designation, form and welding methods are certain are listed.

CREATE TABLE TipSposob (name TEXT, tip TEXT, typeTip TEXT,
  sposob1 TEXT, sposob2 TEXT, sposob3 TEXT, sposob4 TEXT,
  sposob5 TEXT, sposob6 TEXT, sposob7 TEXT, sposob8 TEXT);

-- Manual arc welding: the standard has no welding methods.
INSERT INTO TipSposob VALUES
  ('ГОСТ 5264-80', 'С2',  'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С7',  'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С8',  'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С12', 'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С17', 'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С21', 'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'С25', 'С', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'Т1',  'Т', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'Т3',  'Т', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'Н1',  'Н', '', '', '', '', '', '', '', ''),
  ('ГОСТ 5264-80', 'Н2',  'Н', '', '', '', '', '', '', '', '');

-- Shielded-gas arc welding: the four methods of the standard; the joint types are listed with
-- the consumable-electrode methods.
INSERT INTO TipSposob VALUES
  ('ГОСТ 14771-76', '*',   '',  'ИН', 'ИНп', 'ИП', 'УП', '', '', '', ''),
  ('ГОСТ 14771-76', 'С2',  'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С7',  'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С8',  'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С12', 'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С17', 'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С21', 'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'С25', 'С', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'Т1',  'Т', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'Т3',  'Т', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'Н1',  'Н', 'ИП', 'УП', '', '', '', '', '', ''),
  ('ГОСТ 14771-76', 'Н2',  'Н', 'ИП', 'УП', '', '', '', '', '', '');

-- Submerged-arc welding and shielded-gas welding at acute and obtuse angles: methods only.
INSERT INTO TipSposob VALUES
  ('ГОСТ 8713-79',  '*', '', 'АФ', 'МФ', '', '', '', '', '', ''),
  ('ГОСТ 23518-79', '*', '', 'ИН', 'ИНп', 'ИП', 'УП', '', '', '', '');

CREATE TABLE SposobComm (standart TEXT, sposob TEXT, comm TEXT);

INSERT INTO SposobComm VALUES
  ('ГОСТ 14771-76', 'ИН',  'Сварка в инертных газах неплавящимся электродом без присадочного металла'),
  ('ГОСТ 14771-76', 'ИНп', 'Сварка в инертных газах неплавящимся электродом с присадочным металлом'),
  ('ГОСТ 14771-76', 'ИП',  'Сварка в инертных газах и в их смесях с углекислым газом и кислородом плавящимся электродом'),
  ('ГОСТ 14771-76', 'УП',  'Сварка в углекислом газе и в его смеси с кислородом плавящимся электродом'),
  ('ГОСТ 8713-79',  'АФ',  'Автоматическая сварка под флюсом'),
  ('ГОСТ 8713-79',  'МФ',  'Механизированная сварка под флюсом'),
  ('ГОСТ 23518-79', 'ИН',  'Сварка в инертных газах неплавящимся электродом без присадочного металла'),
  ('ГОСТ 23518-79', 'ИНп', 'Сварка в инертных газах неплавящимся электродом с присадочным металлом'),
  ('ГОСТ 23518-79', 'ИП',  'Сварка в инертных газах и в их смесях с углекислым газом и кислородом плавящимся электродом'),
  ('ГОСТ 23518-79', 'УП',  'Сварка в углекислом газе и в его смеси с кислородом плавящимся электродом');

-- Designation rows of the joint types. Butt seams carry no size in the designation; their
-- variable list names the seam width so that every row has a face variable. Fillet seams carry
-- the leg k (the back leg k1 of a two-sided seam is written like the face leg).
CREATE TABLE "ГОСТ 5264-80" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
INSERT INTO "ГОСТ 5264-80" VALUES
  ('С2',  '', 'Стыковое соединение без скоса кромок, шов односторонний', 'e', 0),
  ('С7',  '', 'Стыковое соединение без скоса кромок, шов двусторонний', 'e;e1', 0),
  ('С8',  '', 'Стыковое соединение со скосом одной кромки, шов односторонний', 'e', 0),
  ('С12', '', 'Стыковое соединение со скосом одной кромки, шов двусторонний', 'e;e1', 0),
  ('С17', '', 'Стыковое соединение со скосом двух кромок, шов односторонний', 'e', 0),
  ('С21', '', 'Стыковое соединение со скосом двух кромок, шов двусторонний', 'e;e1', 0),
  ('С25', '', 'Стыковое соединение с двумя симметричными скосами двух кромок, шов двусторонний', 'e;e1', 0),
  ('Т1',  '', 'Тавровое соединение без скоса кромок, шов односторонний', 'k', 2),
  ('Т3',  '', 'Тавровое соединение без скоса кромок, шов двусторонний', 'k;k1', 2),
  ('Н1',  '', 'Нахлесточное соединение без скоса кромок, шов односторонний', 'k', 2),
  ('Н2',  '', 'Нахлесточное соединение без скоса кромок, шов двусторонний', 'k;k1', 2);

CREATE TABLE "ГОСТ 14771-76" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
INSERT INTO "ГОСТ 14771-76" VALUES
  ('С2',  '*', 'Стыковое соединение без скоса кромок, шов односторонний', 'e', 0),
  ('С7',  '*', 'Стыковое соединение без скоса кромок, шов двусторонний', 'e;e1', 0),
  ('С8',  '*', 'Стыковое соединение со скосом одной кромки, шов односторонний', 'e', 0),
  ('С12', '*', 'Стыковое соединение со скосом одной кромки, шов двусторонний', 'e;e1', 0),
  ('С17', '*', 'Стыковое соединение со скосом двух кромок, шов односторонний', 'e', 0),
  ('С21', '*', 'Стыковое соединение со скосом двух кромок, шов двусторонний', 'e;e1', 0),
  ('С25', '*', 'Стыковое соединение с двумя симметричными скосами двух кромок, шов двусторонний', 'e;e1', 0),
  ('Т1',  '*', 'Тавровое соединение без скоса кромок, шов односторонний', 'k', 2),
  ('Т3',  '*', 'Тавровое соединение без скоса кромок, шов двусторонний', 'k;k1', 2),
  ('Н1',  '*', 'Нахлесточное соединение без скоса кромок, шов односторонний', 'k', 2),
  ('Н2',  '*', 'Нахлесточное соединение без скоса кромок, шов двусторонний', 'k;k1', 2);

-- Standards whose joint types are not listed keep an empty table, so that reading their
-- joint types finds no rows instead of failing.
CREATE TABLE "ГОСТ 8713-79" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
CREATE TABLE "ГОСТ 11534-75" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
CREATE TABLE "ГОСТ 23518-79" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
CREATE TABLE "ГОСТ 15164-78" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
CREATE TABLE "ГОСТ Р ИСО 2553-2022" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
CREATE TABLE "ISO(DIN) 2553:2019" (tip TEXT, sposob TEXT, comm TEXT, perem TEXT, param INTEGER);
