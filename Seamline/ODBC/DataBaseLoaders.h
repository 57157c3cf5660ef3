#pragma once
// Fillers of the dialogs' combo boxes from the databases: value lists, standards, joint types,
// welding methods and part materials. Each adds one item per row taken, in table order.
#include <string>

#include "ODBC/DataBaseTypes.h"

class QComboBox;

// Adds the values of a value list; iFormanDouble 0 or more shows them as numbers with that
// many decimals (0: six) and a decimal comma, a negative value as stored; empty values only
// with bStrNull.
void LoadDBValueText(QComboBox* pCombo, const slTypeDataBase typeBase, const std::string strTablDB,
                     const int iFormanDouble, const bool bStrNull, const bool bBDValue);

// Adds the full names of the working standards: all, or only the marked ones; with bConstr
// only those with a construction-element database; with a filter only those of that filter.
void LoadDBStandartName(QComboBox* pCombo, const bool bLoadAll, const bool bConstr, const int iFiltrStandart);

// Fills the box with the joint types of a standard (item data: the joint-kind letter),
// optionally only of one joint kind and one welding method.
void LoadDBTip(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring wstrTypeTipHov, std::wstring wstrSposob);

// Fills the box with the welding methods of a joint type (of the "*" rows for no type).
void LoadDBSposob(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring& wstrTipHov);

// Adds the part materials of a joint type and method (item data: the material's index).
void LoadDBIndexMaterial(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring& wstrTip,
                         std::wstring& wstrSposob);
