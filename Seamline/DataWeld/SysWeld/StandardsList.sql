-- Table Standart: the standards of weld designations, in the order the dialogs offer them.
-- Shared by SysWeld/Standart.db (the full list shipped with the library) and
-- SysWeld/StandartWork.db (the working list that the settings edit).
--
-- name      designation, three spaces, short subject (at most 127 characters)
-- comm      title of the standard (at most 127 characters)
-- mark      1: in the default selection of the designation dialogs
-- sposob    1: the joint types carry welding methods
-- material  1: the joint types carry part materials
-- filtr     bits 0-3 welding kind (1 fusion welding, 2 resistance welding),
--           bits 4-7 part material (0x10 steel), bits 12-14 separator switches
--
-- The two ISO 2553 entries are drawing-symbol standards, not joint standards: they are listed
-- unmarked so that the joint-standard dialogs do not offer them by default.

CREATE TABLE Standart (mark INTEGER, name TEXT, comm TEXT, sposob INTEGER, material INTEGER, filtr INTEGER);

INSERT INTO Standart VALUES
  (1, 'ГОСТ 5264-80   Ручная дуговая сварка',
      'Ручная дуговая сварка. Соединения сварные. Основные типы, конструктивные элементы и размеры',
      0, 0, 17),
  (1, 'ГОСТ 14771-76   Дуговая сварка в защитном газе',
      'Дуговая сварка в защитном газе. Соединения сварные. Основные типы, конструктивные элементы и размеры',
      1, 0, 17),
  (1, 'ГОСТ 8713-79   Сварка под флюсом',
      'Сварка под флюсом. Соединения сварные. Основные типы, конструктивные элементы и размеры',
      1, 0, 17),
  (1, 'ГОСТ 11534-75   Ручная дуговая сварка. Соединения под острыми и тупыми углами',
      'Ручная дуговая сварка. Соединения сварные под острыми и тупыми углами. Основные типы, конструктивные элементы и размеры',
      0, 0, 17),
  (1, 'ГОСТ 23518-79   Дуговая сварка в защитных газах. Соединения под острыми и тупыми углами',
      'Дуговая сварка в защитных газах. Соединения сварные под острыми и тупыми углами. Осн. типы, конструктивные элементы и размеры',
      1, 0, 17),
  (1, 'ГОСТ 15164-78   Электрошлаковая сварка',
      'Электрошлаковая сварка. Соединения сварные. Основные типы, конструктивные элементы и размеры',
      0, 0, 17),
  (0, 'ГОСТ Р ИСО 2553-2022   Условные обозначения на чертежах. Сварные соединения',
      'Сварка и родственные процессы. Условные обозначения на чертежах. Сварные соединения',
      0, 0, 0),
  (0, 'ISO(DIN) 2553:2019   Symbolic representation on drawings. Welded joints',
      'Welding and allied processes. Symbolic representation on drawings. Welded joints',
      0, 0, 0);
