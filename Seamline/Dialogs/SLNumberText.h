#pragma once
// Number texts of the input fields: a decimal comma shown, ',' or '.' read, never the locale's
// rules; and the live range checks shared by the validating combo box and the cell editor.
#include <QString>

// The number of a text with ',' or '.' as decimal separator; 0 when it is no number.
double DecimalOfText(QString text);
// The integer of a text; 0 when it is no integer.
int IntegerOfText(const QString& text);
// Every '.' turned into ','.
QString WithCommas(QString text);
// A number with that many decimals, rounded half up on the number as written, with a '.'.
QString FixedText(double value, int decimals);
// A bound in fixed notation with that many decimals and a decimal comma.
QString BoundText(double value, int decimals);

// The live check of a decimal field while the user types: a leading separator gets a '0' (when
// the minimum is below 1) or goes, one leading '0' goes, a text ending with a separator is not
// range-checked, above the maximum it becomes the maximum, at or below the minimum the minimum
// once it is as long as the maximum's text. The text is left with a decimal comma.
void CheckDecimalWhileTyping(QString& text, double dMin, double dMax, int decimals);
// The same for an integer field: normalised, above the maximum the maximum, at or below the
// minimum the minimum once it is as long as the maximum's text.
void CheckIntegerWhileTyping(QString& text, int iMin, int iMax);
