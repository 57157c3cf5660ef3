#pragma once
// Texts and string ids the joint selection dialog's sources share.
#include <QChar>
#include <QString>

namespace podbor {

// The name of the fragment column.
constexpr int kFragmentColumnName = 30580;
// The sign of a variable without a value in the chosen row.
inline QString NoValueText() { return QString(QChar(0x2014)); }

}  // namespace podbor
