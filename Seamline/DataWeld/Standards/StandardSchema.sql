-- Tables every own database of a standard holds besides the parameter tables of its joint types.
--   Peremen   the variables of each joint type, in column order
--   Info      per joint type, the thickness range of the joined parts as text
--   Material  the part materials offered for a joint type and welding method, with their index
CREATE TABLE Peremen ( tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER );
CREATE TABLE Info ( tip TEXT, comm TEXT );
CREATE TABLE Material ( material TEXT, idMater INTEGER, tip TEXT, sposob TEXT );
