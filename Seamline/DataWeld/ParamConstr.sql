-- ParamConstr.db: the value lists of the construction-element and variable editors.
--   NamePer     names offered for joint variables (a Latin letter or underscore first,
--               then letters, digits, underscores; at most 15 characters)
--   CommPer     comments offered for joint variables (at most 127 characters)
--   ZnParSvHov  values offered when a variable of a standard joint is edited, mm

CREATE TABLE NamePer (value TEXT);
INSERT INTO NamePer VALUES
  ('s'), ('s1'), ('b'), ('c'), ('beta'), ('e'), ('g'), ('e1'), ('g1'),
  ('R'), ('i'), ('h'), ('f'), ('n'), ('B'),
  ('k'), ('k1'), ('L1'), ('L2');

CREATE TABLE CommPer (value TEXT);
INSERT INTO CommPer VALUES
  ('Толщина детали'),
  ('Толщина второй детали'),
  ('Зазор между кромками'),
  ('Притупление кромки'),
  ('Угол скоса кромки'),
  ('Ширина шва'),
  ('Высота усиления шва'),
  ('Ширина шва с обратной стороны'),
  ('Высота усиления шва с обратной стороны'),
  ('Ширина шва, не более'),
  ('Радиус отбортовки'),
  ('Радиус скоса кромки'),
  ('Высота отбортовки'),
  ('Глубина разделки'),
  ('Ширина разделки'),
  ('Смещение кромки'),
  ('Ширина нахлестки'),
  ('Катет шва'),
  ('Катет шва с обратной стороны'),
  ('Длина первой детали на изображении'),
  ('Длина второй детали на изображении');

CREATE TABLE ZnParSvHov (value TEXT);
INSERT INTO ZnParSvHov VALUES
  ('0,5'), ('1'), ('1,5'), ('2'), ('2,5'), ('3'), ('4'), ('5'), ('6'), ('8'),
  ('10'), ('12'), ('14'), ('16'), ('18'), ('20'), ('25'), ('30'), ('40'), ('50');
