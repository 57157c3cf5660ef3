#pragma once
// The database kinds of the library and the small enums that go with their operations.

// A database kind fixes the file, the table, the rows taken and the row record of a read,
// and for the writable kinds how the table is rewritten.
enum slTypeDataBase : int {
  slBDValueText = 0,
  slBDValueInt = 1,
  slBDValueDouble = 2,
  slBDStandart = 3,
  slBDStandartWork = 4,
  slBDTipSposob = 5,
  slBDSposobComm = 6,
  slBDParTipStandart = 7,
  slBDTextTT = 8,
  slBDTextOtherTT = 9,
  slBDStandartOther = 10,
  slBDParStandartOther = 11,
  slBDNoStandartOther = 12,
  slBDListMaterial = 13,
  slBDListMaterialOther = 14,
  slBDStandartTipInfo = 15,
  slBDStandartOpisPerem = 16,
  slBDMassMaterialPM = 17,
  slBDIndexMaterial = 18,
  slBDMaterialComm = 19,
  slBDStandartAllTipInfo = 20,
};

// What GetSysParamStandart answers about a standard.
enum slTypeParamStandart : int {
  slTypeParamAll = -1,
  slTypeParamName = 0,
  slTypeParamNameFull = 1,
  slTypeParamComm = 2,
  slTypeParamSposob = 3,
  slTypeParamMaterial = 4,
  slTypeParamFiltr = 5,
  slTypeParamMark = 6,
};

// The value kind of a list handed to the value-list editor.
enum slTypeValueTablBase : int {
  slTypeValueText = 0,
  slTypeValueTextInt = 1,
  slTypeValueTextDouble = 2,
  slTypeValueInt = 3,
  slTypeValueDouble = 4,
  slTypeValueMaterial = 5,
};

