-- SysWeld/NoStandart.db: the lists of the non-standard seam designation dialog.
--   TipNoStandart     joint types offered for non-standard seams; the first letter is the joint
--                     kind (Cyrillic С butt, У corner, Т tee, Н lap) by which the dialog filters
--   SposobNoStandart  welding methods, by the designations of the joint standards

CREATE TABLE TipNoStandart (value TEXT);

INSERT INTO TipNoStandart VALUES
  ('С1'), ('С2'), ('С3'), ('С4'), ('С5'), ('С6'), ('С7'), ('С8'), ('С9'), ('С10'),
  ('С11'), ('С12'), ('С13'), ('С14'), ('С15'), ('С16'), ('С17'), ('С18'), ('С19'), ('С20'),
  ('С21'), ('С22'), ('С23'), ('С24'), ('С25'), ('С26'), ('С27'), ('С28'), ('С29'), ('С30'),
  ('С31'), ('С32'), ('С33'), ('С34'), ('С35'), ('С36'), ('С37'), ('С38'), ('С39'), ('С40'),
  ('У1'), ('У2'), ('У3'), ('У4'), ('У5'), ('У6'), ('У7'), ('У8'), ('У9'), ('У10'),
  ('Т1'), ('Т2'), ('Т3'), ('Т4'), ('Т5'), ('Т6'), ('Т7'), ('Т8'), ('Т9'), ('Т10'),
  ('Н1'), ('Н2'), ('Н3'), ('Н4');

CREATE TABLE SposobNoStandart (value TEXT);
INSERT INTO SposobNoStandart VALUES
  ('ИН'), ('ИНп'), ('ИП'), ('УП'), ('АФ'), ('МФ');
