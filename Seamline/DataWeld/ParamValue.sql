-- ParamValue.db: the value lists of the dialogs, one table per list, named by the list key.
-- Rows are offered in table order. Numbers are kept as texts with the decimal comma, as the
-- dialogs show them; lengths in mm, sections in mm2, masses in kg, mass per metre in kg/m,
-- angles in degrees, densities in g/cm3. Roughness values are written as in GOST 2789-73:
-- the parameter (Ra, Rz, Rmax), a space and the value in micrometres.

-- Seam numbers (0 to 999).
CREATE TABLE NumSeam (value TEXT);
INSERT INTO NumSeam VALUES
  ('1'), ('2'), ('3'), ('4'), ('5'), ('6'), ('7'), ('8'), ('9'), ('10'),
  ('11'), ('12'), ('13'), ('14'), ('15'), ('16'), ('17'), ('18'), ('19'), ('20');

-- Roughness of the seam surface: preferred values of GOST 2789-73 (at most 17 characters).
CREATE TABLE Herohov (value TEXT);
INSERT INTO Herohov VALUES
  ('Ra 0,4'), ('Ra 0,8'), ('Ra 1,6'), ('Ra 3,2'), ('Ra 6,3'), ('Ra 12,5'), ('Ra 25'), ('Ra 50'), ('Ra 100'),
  ('Rz 1,6'), ('Rz 3,2'), ('Rz 6,3'), ('Rz 12,5'), ('Rz 25'), ('Rz 50'), ('Rz 100'), ('Rz 200'), ('Rz 400'),
  ('Rz 800'), ('Rz 1600'), ('Rmax 1,6'), ('Rmax 3,2'), ('Rmax 6,3'), ('Rmax 12,5'), ('Rmax 25'), ('Rmax 50'), ('Rmax 100'),
  ('Rmax 200'), ('Rmax 400'), ('Rmax 800'), ('Rmax 1600');

-- Roughness menu: the full value series of GOST 2789-73 for Ra, Rz and Rmax; the menu groups them by parameter.
CREATE TABLE MenuHerohov (value TEXT);
INSERT INTO MenuHerohov VALUES
  ('Ra 0,008'), ('Ra 0,010'), ('Ra 0,012'), ('Ra 0,016'), ('Ra 0,020'), ('Ra 0,025'), ('Ra 0,032'), ('Ra 0,040'),
  ('Ra 0,050'), ('Ra 0,063'), ('Ra 0,080'), ('Ra 0,100'), ('Ra 0,125'), ('Ra 0,160'), ('Ra 0,20'), ('Ra 0,25'),
  ('Ra 0,32'), ('Ra 0,40'), ('Ra 0,50'), ('Ra 0,63'), ('Ra 0,80'), ('Ra 1,00'), ('Ra 1,25'), ('Ra 1,60'),
  ('Ra 2,0'), ('Ra 2,5'), ('Ra 3,2'), ('Ra 4,0'), ('Ra 5,0'), ('Ra 6,3'), ('Ra 8,0'), ('Ra 10,0'),
  ('Ra 12,5'), ('Ra 16,0'), ('Ra 20'), ('Ra 25'), ('Ra 32'), ('Ra 40'), ('Ra 50'), ('Ra 63'),
  ('Ra 80'), ('Ra 100'), ('Rz 0,025'), ('Rz 0,032'), ('Rz 0,040'), ('Rz 0,050'), ('Rz 0,063'), ('Rz 0,080'),
  ('Rz 0,100'), ('Rz 0,125'), ('Rz 0,160'), ('Rz 0,20'), ('Rz 0,25'), ('Rz 0,32'), ('Rz 0,40'), ('Rz 0,50'),
  ('Rz 0,63'), ('Rz 0,80'), ('Rz 1,00'), ('Rz 1,25'), ('Rz 1,60'), ('Rz 2,0'), ('Rz 2,5'), ('Rz 3,2'),
  ('Rz 4,0'), ('Rz 5,0'), ('Rz 6,3'), ('Rz 8,0'), ('Rz 10,0'), ('Rz 12,5'), ('Rz 16,0'), ('Rz 20'),
  ('Rz 25'), ('Rz 32'), ('Rz 40'), ('Rz 50'), ('Rz 63'), ('Rz 80'), ('Rz 100'), ('Rz 125'),
  ('Rz 160'), ('Rz 200'), ('Rz 250'), ('Rz 320'), ('Rz 400'), ('Rz 500'), ('Rz 630'), ('Rz 800'),
  ('Rz 1000'), ('Rz 1250'), ('Rz 1600'), ('Rmax 0,025'), ('Rmax 0,032'), ('Rmax 0,040'), ('Rmax 0,050'), ('Rmax 0,063'),
  ('Rmax 0,080'), ('Rmax 0,100'), ('Rmax 0,125'), ('Rmax 0,160'), ('Rmax 0,20'), ('Rmax 0,25'), ('Rmax 0,32'), ('Rmax 0,40'),
  ('Rmax 0,50'), ('Rmax 0,63'), ('Rmax 0,80'), ('Rmax 1,00'), ('Rmax 1,25'), ('Rmax 1,60'), ('Rmax 2,0'), ('Rmax 2,5'),
  ('Rmax 3,2'), ('Rmax 4,0'), ('Rmax 5,0'), ('Rmax 6,3'), ('Rmax 8,0'), ('Rmax 10,0'), ('Rmax 12,5'), ('Rmax 16,0'),
  ('Rmax 20'), ('Rmax 25'), ('Rmax 32'), ('Rmax 40'), ('Rmax 50'), ('Rmax 63'), ('Rmax 80'), ('Rmax 100'),
  ('Rmax 125'), ('Rmax 160'), ('Rmax 200'), ('Rmax 250'), ('Rmax 320'), ('Rmax 400'), ('Rmax 500'), ('Rmax 630'),
  ('Rmax 800'), ('Rmax 1000'), ('Rmax 1250'), ('Rmax 1600');

-- Roughness values of ISO designations.
CREATE TABLE HerohovISO (value TEXT);
INSERT INTO HerohovISO VALUES
  ('Ra 0,4'), ('Ra 0,8'), ('Ra 1,6'), ('Ra 3,2'), ('Ra 6,3'), ('Ra 12,5'), ('Ra 25'), ('Ra 50'), ('Ra 100'),
  ('Rz 1,6'), ('Rz 3,2'), ('Rz 6,3'), ('Rz 12,5'), ('Rz 25'), ('Rz 50'), ('Rz 100'), ('Rz 200'), ('Rz 400'),
  ('Rz 800'), ('Rz 1600');

-- Lengths of the welded sections of intermittent seams, mm (0,01 to 10000).
CREATE TABLE Lhov (value TEXT);
INSERT INTO Lhov VALUES
  ('10'), ('15'), ('20'), ('25'), ('30'), ('40'), ('50'), ('60'), ('75'), ('80'),
  ('100'), ('120'), ('150'), ('200');

-- Pitches of intermittent seams and gaps, mm (0,01 to 10000).
CREATE TABLE Hag (value TEXT);
INSERT INTO Hag VALUES
  ('50'), ('60'), ('75'), ('80'), ('100'), ('120'), ('125'), ('150'), ('200'), ('250'),
  ('300'), ('400'), ('500');

-- Lengths of the weld elements of ISO designations, mm.
CREATE TABLE LhovISO (value TEXT);
INSERT INTO LhovISO VALUES
  ('10'), ('15'), ('20'), ('25'), ('30'), ('40'), ('50'), ('60'), ('75'), ('80'),
  ('100'), ('120'), ('150'), ('200');

-- Distances between weld elements of ISO designations, mm.
CREATE TABLE HagISO (value TEXT);
INSERT INTO HagISO VALUES
  ('50'), ('60'), ('75'), ('80'), ('100'), ('120'), ('125'), ('150'), ('200'), ('250'),
  ('300'), ('400'), ('500');

-- Length and pitch of circular intermittent seams as angles, degrees (0 to 360).
CREATE TABLE AnglLH (value TEXT);
INSERT INTO AnglLH VALUES
  ('5'), ('10'), ('15'), ('20'), ('30'), ('45'), ('60'), ('90'), ('120'), ('180');

-- Overlap of the spots of seam welds, percent (0 to 100).
CREATE TABLE Overlap (value TEXT);
INSERT INTO Overlap VALUES
  ('10'), ('15'), ('20'), ('25'), ('30'), ('40'), ('50');

-- Penetration depth, mm (0 to 200).
CREATE TABLE Depth (value TEXT);
INSERT INTO Depth VALUES
  ('0,5'), ('1'), ('1,5'), ('2'), ('2,5'), ('3'), ('4'), ('5'), ('6'), ('8'),
  ('10');

-- Leg sizes of fillet seams and plain seam sizes, mm (0,01 to 100).
CREATE TABLE Katet (value TEXT);
INSERT INTO Katet VALUES
  ('2'), ('2,5'), ('3'), ('4'), ('5'), ('6'), ('7'), ('8'), ('9'), ('10'),
  ('12'), ('14'), ('16'), ('18'), ('20'), ('22'), ('25'), ('28'), ('30');

-- Diameters of spots and plug welds, mm (0,01 to 50).
CREATE TABLE Dhov (value TEXT);
INSERT INTO Dhov VALUES
  ('2'), ('3'), ('4'), ('5'), ('6'), ('8'), ('10'), ('12'), ('14'), ('16'),
  ('18'), ('20');

-- Seam widths, mm (0,01 to 50).
CREATE TABLE Whov (value TEXT);
INSERT INTO Whov VALUES
  ('2'), ('3'), ('4'), ('5'), ('6'), ('8'), ('10'), ('12'), ('14'), ('16'),
  ('18'), ('20');

-- Meniscus of the seam, mm (0 to 10).
CREATE TABLE MeniscSeam (value TEXT);
INSERT INTO MeniscSeam VALUES
  ('0,5'), ('1'), ('1,5'), ('2'), ('2,5'), ('3');

-- Ready designation texts of non-standard seams (at most 126 characters); filled by the designer.
CREATE TABLE TextNoSt (value TEXT);

-- Main sizes of ISO designations (throat thickness a, leg length z, penetration s), mm (0,01 to 100).
CREATE TABLE OsnRazmISO (value TEXT);
INSERT INTO OsnRazmISO VALUES
  ('2'), ('2,5'), ('3'), ('3,5'), ('4'), ('4,5'), ('5'), ('6'), ('7'), ('8'),
  ('10'), ('12'), ('14'), ('16');

-- Groove angles of ISO designations, degrees (0 to 160).
CREATE TABLE AnglISO (value TEXT);
INSERT INTO AnglISO VALUES
  ('30'), ('35'), ('40'), ('45'), ('50'), ('55'), ('60'), ('70'), ('90');

-- Groove widths of ISO designations, mm (0 to 100).
CREATE TABLE WRazdISO (value TEXT);
INSERT INTO WRazdISO VALUES
  ('2'), ('3'), ('4'), ('5'), ('6'), ('8'), ('10'), ('12'), ('16'), ('20');

-- Numbers of weld elements of ISO designations (1 to 1000).
CREATE TABLE NElemHovISO (value TEXT);
INSERT INTO NElemHovISO VALUES
  ('2'), ('3'), ('4'), ('5'), ('6'), ('8'), ('10'), ('12'), ('15'), ('20'),
  ('25'), ('30');

-- Ids of the report styles whose seam tables list every designation kind; filled by the designer.
CREATE TABLE FiltrTypeOff (value TEXT);

-- Values offered when a variable of a standard joint is edited, mm.
-- (Also in ParamConstr.db, where the construction-element editors keep their lists.)
CREATE TABLE ZnParSvHov (value TEXT);
INSERT INTO ZnParSvHov VALUES
  ('0,5'), ('1'), ('1,5'), ('2'), ('2,5'), ('3'), ('4'), ('5'), ('6'), ('8'),
  ('10'), ('12'), ('14'), ('16'), ('18'), ('20'), ('25'), ('30'), ('40'), ('50');

-- Seam sections, mm2 (0 to 10000).
CREATE TABLE SectionLsM (value TEXT);
INSERT INTO SectionLsM VALUES
  ('5'), ('10'), ('15'), ('20'), ('25'), ('30'), ('40'), ('50'), ('75'), ('100'),
  ('150'), ('200');

-- Densities of the deposited metal, g/cm3 (0,1 to 25): carbon steel, stainless steel, aluminium,
-- AMg6 alloy, copper, brass L63, titanium VT1-0.
CREATE TABLE DensitiLsM (value TEXT);
INSERT INTO DensitiLsM VALUES
  ('7,85'), ('7,9'), ('2,7'), ('2,64'), ('8,94'), ('8,44'), ('4,505');

-- Masses of deposited metal per metre of seam, kg/m (0 to 20).
CREATE TABLE MassMetrLsM (value TEXT);
INSERT INTO MassMetrLsM VALUES
  ('0,05'), ('0,1'), ('0,15'), ('0,2'), ('0,25'), ('0,3'), ('0,4'), ('0,5'), ('0,75'), ('1'),
  ('1,5'), ('2');

-- Seam lengths, mm (0,01 to 10000).
CREATE TABLE LhovLsM (value TEXT);
INSERT INTO LhovLsM VALUES
  ('50'), ('100'), ('150'), ('200'), ('250'), ('300'), ('400'), ('500'), ('600'), ('750'),
  ('1000'), ('1500'), ('2000'), ('3000');

-- Seam masses, kg (0 to 50).
CREATE TABLE MassLsM (value TEXT);
INSERT INTO MassLsM VALUES
  ('0,1'), ('0,2'), ('0,25'), ('0,5'), ('0,75'), ('1'), ('1,5'), ('2'), ('2,5'), ('5'),
  ('10');

-- Technical-requirement lines of weld designations (at most 255 characters);
-- "#" stands for the designation text.
CREATE TABLE TemplateTT (value TEXT);
INSERT INTO TemplateTT VALUES
  ('Сварные швы по #.'),
  ('Швы, не указанные на чертеже, выполнить по #.'),
  ('Сварные швы по ГОСТ 5264-80.'),
  ('Сварные швы по ГОСТ 14771-76.'),
  ('Сварные швы по ГОСТ 8713-79.'),
  ('Сварку выполнить электродами Э42А ГОСТ 9467-75.'),
  ('Сварку выполнить электродами Э50А ГОСТ 9467-75.'),
  ('Сварку выполнить проволокой Св-08Г2С ГОСТ 2246-70.'),
  ('Сварные швы зачистить от шлака и брызг металла.');

-- Technical-requirement lines of other joints (at most 255 characters).
CREATE TABLE TemplateOtherTT (value TEXT);
INSERT INTO TemplateOtherTT VALUES
  ('Пайку выполнить припоем ПОС 61 ГОСТ 21931-76.'),
  ('Пайку выполнить припоем ПОС 40 ГОСТ 21931-76.'),
  ('Склеивание выполнить клеем БФ-2 ГОСТ 12172-74.');

-- Materials of parts with their densities, g/cm3.
CREATE TABLE Material (name TEXT, density REAL);
INSERT INTO Material VALUES
  ('Сталь углеродистая', 7.85),
  ('Сталь низколегированная 09Г2С', 7.85),
  ('Сталь коррозионно-стойкая 12Х18Н10Т', 7.9),
  ('Алюминий', 2.7),
  ('Сплав алюминиевый АМг6', 2.64),
  ('Медь М1', 8.94),
  ('Латунь Л63', 8.44),
  ('Титан ВТ1-0', 4.505),
  ('Полиэтилен низкого давления', 0.95),
  ('Полипропилен', 0.91);

-- Materials of the deposited metal with their densities, g/cm3.
CREATE TABLE MaterialSeam (name TEXT, density REAL);
INSERT INTO MaterialSeam VALUES
  ('Сталь углеродистая', 7.85),
  ('Сталь низколегированная 09Г2С', 7.85),
  ('Сталь коррозионно-стойкая 12Х18Н10Т', 7.9),
  ('Алюминий', 2.7),
  ('Сплав алюминиевый АМг6', 2.64),
  ('Медь М1', 8.94),
  ('Латунь Л63', 8.44),
  ('Титан ВТ1-0', 4.505),
  ('Полиэтилен низкого давления', 0.95),
  ('Полипропилен', 0.91);

-- Materials of other joints (solders, parts) with their densities, g/cm3.
CREATE TABLE MaterialOther (name TEXT, density REAL);
INSERT INTO MaterialOther VALUES
  ('Припой ПОС 61', 8.5),
  ('Припой ПОС 40', 9.3),
  ('Припой ПОС 30', 9.7),
  ('Сталь углеродистая', 7.85),
  ('Сталь низколегированная 09Г2С', 7.85),
  ('Сталь коррозионно-стойкая 12Х18Н10Т', 7.9),
  ('Алюминий', 2.7),
  ('Сплав алюминиевый АМг6', 2.64),
  ('Медь М1', 8.94),
  ('Латунь Л63', 8.44),
  ('Титан ВТ1-0', 4.505),
  ('Полиэтилен низкого давления', 0.95),
  ('Полипропилен', 0.91);
