#pragma once
// Style sheets the library's dialogs share.
#include <QString>

inline const QString kCheckedStyle = "QPushButton:checked{background-color: #A0A0A0;}";
inline const QString kComboFocusStyle = "QComboBox:focus{border: 2px solid #00FFFF;}";
