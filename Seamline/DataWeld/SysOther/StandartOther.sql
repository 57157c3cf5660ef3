-- SysOther/StandartOther.db: standards of the other joint kinds and their designations.
--   Soldering, Glue, Sewing, Brackets   the standards offered for that joint kind (at most 31 characters)
--   one table per standard, named by it: the designations of that standard (at most 63 characters)
-- Soldered and glued joints are designated by the solder or glue with the standard of that
-- material. No standard is listed for sewn and bracket joints.

CREATE TABLE Soldering (value TEXT);
INSERT INTO Soldering VALUES ('ГОСТ 21931-76');

CREATE TABLE Glue (value TEXT);
INSERT INTO Glue VALUES ('ГОСТ 12172-74');

CREATE TABLE Sewing (value TEXT);
CREATE TABLE Brackets (value TEXT);

-- Tin-lead solders in products.
CREATE TABLE "ГОСТ 21931-76" (value TEXT);
INSERT INTO "ГОСТ 21931-76" VALUES ('ПОС 90'), ('ПОС 61'), ('ПОС 40'), ('ПОС 30'), ('ПОС 10');

-- Phenol-polyvinyl-acetal glues.
CREATE TABLE "ГОСТ 12172-74" (value TEXT);
INSERT INTO "ГОСТ 12172-74" VALUES ('БФ-2'), ('БФ-4');
