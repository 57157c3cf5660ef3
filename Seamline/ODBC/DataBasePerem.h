#pragma once
// The variable database of a standard: the descriptions of the variables of each joint type
// (tables Peremen and Info) and one parameter table per joint type.
#include <QString>

#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"

// Rewrites the joint type's rows of Peremen and Info in one transaction: the type's old rows
// go, each variable is inserted in order under the type, then the type's comment. An empty
// list only removes the type's rows and gives false.
bool SaveDataBaseOpisPer(std::wstring& wsStandart, std::wstring& wsTip, std::vector<stDBOpisPeremen>& param,
                         QString qComm);

// Removes the joint type's rows from Peremen and Info (one transaction) in the file at dbFile.
bool DeleteDataBaseOpisPer(std::wstring& dbFile, std::wstring& wsTip);

// Drops the joint type's parameter table when it exists.
bool DeleteDataBaseParamPer(std::wstring& dbFile, std::wstring& wsTip);

// Replaces the joint type's parameter table by the variables and their rows, in one
// transaction: a failure (also a refused value) leaves the previous table as it was.
bool CreateDataBaseParamPer(std::wstring& dbFile, std::wstring& wsTip, std::vector<stParamColumn>& param);

// Appends one row per row of the joint type's table, holding the variable's columns.
bool LoadDBstDataColumn(std::wstring& wstrStandart, QString qTip, stParamColumn& stParam);
bool LoadDBstDataItem(std::wstring& wstrStandart, std::wstring& wstrTip, ParamColumnData& stParam,
                      stDataColumn& stQuery);
