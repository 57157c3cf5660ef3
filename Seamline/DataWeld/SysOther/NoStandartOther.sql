-- SysOther/NoStandartOther.db: designations of other joints given without a standard, one list
-- per joint kind (at most 63 characters each). The lists start empty: they hold what the
-- designer enters.

CREATE TABLE Soldering (value TEXT);
CREATE TABLE Glue (value TEXT);
CREATE TABLE Sewing (value TEXT);
CREATE TABLE Brackets (value TEXT);
