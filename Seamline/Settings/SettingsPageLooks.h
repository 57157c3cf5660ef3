#pragma once
// What the pages of the settings dialog share: their frame and focus looks, the record they edit
// and the path of a stored folder or file.

#include <QCheckBox>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLHelpers.h"

namespace settings_pages {

inline const QString kInsetStyle = QStringLiteral("QLabel{border-style: inset; border-width: 1px;}");
inline const QString kFocusStyle = QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}");
inline constexpr int kHostLeaderSettings = 32410;  // the host's settings of the leader object
inline constexpr int32_t kAppBoardBit = 0x80;  // lParCom3 bit 7: the 2D3D variant of the application panels
inline constexpr int32_t kIntelligentMode = static_cast<int32_t>(0x80000000u);  // lParCom1 bit 31
// lParCom2 bit 30: identical designations with different numbers are errors, which the intelligent mode needs
inline constexpr int32_t kSameWithOtherNumberCheck = 0x40000000;

inline ParamLibCommand& Record() { return g_CSeamline->GetParLib(); }

// A check box of a page's form and the flag bit of the record it shows.
template <class Form>
struct BoxBit {
  QCheckBox* Form::*box;
  int32_t ParamLibCommand::*word;
  int32_t bit;
};

inline void SetBit(int32_t& word, int32_t bit, bool on) { word = on ? (word | bit) : (word & ~bit); }

template <class Form, size_t N>
void StyleBoxes(Form* form, const BoxBit<Form> (&bits)[N]) {
  for (const BoxBit<Form>& entry : bits) (form->*entry.box)->setStyleSheet(kFocusStyle);
}

template <class Form, size_t N>
void ShowBits(Form* form, const BoxBit<Form> (&bits)[N]) {
  for (const BoxBit<Form>& entry : bits) (form->*entry.box)->setChecked((Record().*entry.word & entry.bit) != 0);
}

template <class Form, size_t N>
void StoreBits(Form* form, const BoxBit<Form> (&bits)[N]) {
  for (const BoxBit<Form>& entry : bits) SetBit(Record().*entry.word, entry.bit, (form->*entry.box)->isChecked());
}

}  // namespace settings_pages
