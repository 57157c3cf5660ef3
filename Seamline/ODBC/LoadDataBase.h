#pragma once
// Reading and rewriting the databases of standards and parameters by database kind, and the
// two lookups the designation code needs most.
#include <QString>

#include <string>

#include "ODBC/DataBaseRecords.h"
#include "ODBC/DataBaseTypes.h"

// Appends the kind's rows to the list or target at param (the list is not cleared).
// dbTableOrWhere: the table, or for kinds 5, 15, 16, 18 and 20 the standard, for kind 17 the
// material; dbWhere: the joint type for kinds 7, 15, 16 and 18, the table for kind 17;
// bBDValue: kinds 0 to 2 read "ParamValue.db" when true, "ParamConstr.db" when false;
// dbDopParam: the method for kind 18, for kind 0 another file relative to the data root.
bool LoadDataBase(slTypeDataBase typeBase, void* param, std::string dbTableOrWhere, std::string dbWhere,
                  bool bBDValue, std::string dbDopParam);

// Replaces all rows of the kind's table by the list at param, in one transaction: a failure
// leaves the previous rows. dbTableOrWhere: the table, for kind 17 the material; dbWhere:
// the table for kind 17.
bool SaveDataBase(slTypeDataBase typeBase, void* param, std::string dbTableOrWhere, std::string dbWhere,
                  bool bBDValue);

// Removes every row of the kind's table in dbFile (kind 4: table Standart, otherwise dbTable).
// Kinds 3, 5, 6 and 7 are never written.
bool DeleteAllParamBD(slTypeDataBase typeBase, std::wstring& dbFile, const std::string& dbTable);

// Creates table dbTable with the column definitions dbQueryColumn (a fixed, parenthesised
// list) in dbFile, creating the file when it is missing (its folder must exist).
bool CreateDataBase(std::wstring& dbFile, std::string dbTable, std::string dbQueryColumn);

// True when dbFile opens read-only and holds the table. Shows nothing.
bool IsDataBaseTable(std::wstring& dbFile, std::string dbTable);

// Looks a standard up in the working list: by its exact designation first (the name equals
// it or continues with three spaces), by the start of its name only when no name is exact;
// of several standards taken the last in table order answers.
int GetSysParamStandart(const std::wstring& wstrStandart, slTypeParamStandart typeParam, std::wstring* pwsParam,
                        stDBStandart* pstStandart);

// The parameter row of a joint type of a standard for a welding method: the first row of the
// type whose method is the one asked, or begins with "*", or is empty.
bool LoadSysParamTip(const std::wstring& wstrStandart, const std::wstring& wstrTip, const std::wstring& wstrSposob,
                     stDBParamTip& stParamTip);

// Loads a value list and runs the value-list editor on it; the editor stores the list itself.
void EditListValueBD(slTypeDataBase typeBase, std::string dbTableOrWhere, slTypeValueTablBase typeValue,
                     const QString& qTitle, const QString& qRange, const int sizeTextValue, const bool bBDValue);
