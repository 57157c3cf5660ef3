#pragma once
// Row records of the databases: one record per row of a table, filled by the row readers of
// CDataBase. Texts of the fixed arrays are 4-byte wide characters, NUL-terminated; a column
// text too long for its array leaves the array empty.
#include <QString>

#include <array>
#include <string>
#include <vector>

// One standard of a standards list (table Standart).
struct stDBStandart {
  int mark = 0;            // non-zero: in the default selection
  wchar_t name[128] = {};  // designation, three spaces, title
  wchar_t comm[128] = {};
  int sposob = 0;    // non-zero: the joint types carry welding methods
  int material = 0;  // non-zero: the joint types carry part materials
  int filtr = 0;     // filter code in the low 4 bits, further flag bits above
  bool bFiltrTip[5] = {};  // joint kinds present; set by the dialogs, never stored
};

// One row of table TipSposob: a joint type of a standard and the methods offered for it.
struct stDBTipSposob {
  wchar_t standart[32] = {};
  wchar_t tip[8] = {};     // "*" for the row of methods that apply to all types
  wchar_t typeTip[2] = {};  // joint kind letter
  wchar_t sposob1[12] = {};
  wchar_t sposob2[12] = {};
  wchar_t sposob3[12] = {};
  wchar_t sposob4[12] = {};
  wchar_t sposob5[12] = {};
  wchar_t sposob6[12] = {};
  wchar_t sposob7[12] = {};
  wchar_t sposob8[12] = {};
};

// The eight method fields of a TipSposob row, in column order.
inline std::array<const wchar_t*, 8> MethodsOf(const stDBTipSposob& row) {
  return {row.sposob1, row.sposob2, row.sposob3, row.sposob4,
          row.sposob5, row.sposob6, row.sposob7, row.sposob8};
}
inline std::array<wchar_t*, 8> MethodsOf(stDBTipSposob& row) {
  return {row.sposob1, row.sposob2, row.sposob3, row.sposob4,
          row.sposob5, row.sposob6, row.sposob7, row.sposob8};
}

// One row of table SposobComm: a welding method of a standard and its description.
struct stDBCommSposob {
  wchar_t standart[32] = {};
  wchar_t sposob[12] = {};
  wchar_t comm[256] = {};
};

// One row of a standard's type table in the standards database.
struct stDBParamTip {
  wchar_t tip[8] = {};
  wchar_t sposob[12] = {};  // "*" or empty: any method
  wchar_t comm[128] = {};
  wchar_t perem[128] = {};  // size variables of the type, separated by ',' and ';'
  int param = 0;            // packed size-type code
};

// One row of a table of the part-materials database.
struct stDBCommMaterialParts {
  wchar_t tip[8] = {};
  wchar_t sposob[12] = {};
  wchar_t comm[256] = {};
  int index = 0;
};

// One row of table Info of a standard's own database, with the comment whole.
struct stDBThicknessParts {
  wchar_t tip[8] = {};
  std::wstring wsThickness;
};

// A material list: names and densities in two vectors that grow in step.
struct stDBParamMaterial {
  std::vector<std::wstring>* pArrStr = nullptr;
  std::vector<double>* pArrDouble = nullptr;
};

// One row of a mass-per-metre table, as texts with a decimal comma.
struct stBDMassPM {
  QString thickness;
  QString mass;
};

// One part material offered for a joint type and method.
struct stBDIndexMaterial {
  QString qMaterial;
  int idMaterial = 0;
};

// One row of table Peremen: a variable of a joint type.
struct stDBOpisPeremen {
  wchar_t tip[8] = {};
  wchar_t ime[16] = {};   // the variable's name
  wchar_t comm[128] = {};
  int type = 0;      // kind of value, 0 to 8: fixes the variable's columns
  int relation = 0;
  int edit = 0;
};

// One parameter row of one variable: the values of its columns, in column order.
struct stDataColumn {
  QString qData[4];
};

// One variable with its rows, as the type-parameter editor holds it.
struct stParamColumn {
  int iCeck = 0;
  int countPar = 0;
  int type = 0;
  int relation = 0;
  int edit = 0;
  QString qIme;
  QString qCommIme;
  QString qPar[4];   // the variable's column names
  QString qComm[4];  // the columns' comments
  std::vector<stDataColumn>* pArrData = nullptr;
};

// One variable as the joint-selection dialog holds it.
struct ParamColumnData {
  int iCeck = 0;
  int type = 0;
  int relation = 0;
  int edit = 0;
  QString qImePerem;
  QString qComment;
  QString qStrData;
  double dData = 0.0;
  std::vector<stDataColumn>* pArrItem = nullptr;
};
