#pragma once
// The numbered number fields of the settings pages: each shows one millimetre value of the
// record, offers a list in one or two runs, corrects typed text and refuses a value outside its
// range on leaving, with its own message.
#include <QComboBox>
#include <QPoint>
#include <QString>

#include <span>
#include <type_traits>
#include <vector>

#include "CSeamline.h"
#include "QComboBoxSL.h"
#include "QDialogBaseParam.h"
#include "SettingsPageLooks.h"

namespace settings_pages {

// Values from, from + step, ... up to to; a step of 0 marks an absent run.
struct NumberRun {
  double from = 0;
  double to = 0;
  double step = 0;
};

// The runs most fields share.
inline constexpr NumberRun kHalvesTo5{0.5, 5, 0.5};
inline constexpr NumberRun kFromZeroTo5{0, 5, 0.5};
inline constexpr NumberRun kFromTwoTo5{2, 5, 0.5};
inline constexpr NumberRun kUnitsTo10{6, 10, 1};
inline constexpr NumberRun kUnitsTo15{6, 15, 1};

// A value of the record: a member of its own or one inside a member (given by its accessor).
using NumberMember = double ParamLibCommand::*;
using NumberAccessor = double& (*)(ParamLibCommand&);
inline double& ValueOf(ParamLibCommand& record, NumberMember member) { return record.*member; }
inline double& ValueOf(ParamLibCommand& record, NumberAccessor member) { return member(record); }

template <class Form, class Member = NumberMember>
struct NumberField {
  QComboBoxSL* Form::*box;
  Member member;
  NumberRun first;
  NumberRun second;
  double min;
  double max;
  int textId;  // tooltip and range message, formatted with the range
  int titleId;
  double shownScale = 1;  // 100: a fraction shown in percent
  int maxLength = 10;
};

// Corrects typed text and offers the edit menu; connected once per field.
inline void ConnectNumberField(QDialogBaseParam* page, QComboBoxSL* box) {
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QComboBox::editTextChanged, page, [box](QString text) { box->ValidateDouble(text); });
  QObject::connect(box, &QWidget::customContextMenuRequested, page,
                   [page, box](const QPoint& pos) { page->ContextMenu(box, pos); });
}

// Fills the field's list and sets its tooltip and range; what it showed before is dropped.
template <class Form, class Member>
void PrepareNumberField(QDialogBaseParam* page, Form* form, const NumberField<Form, Member>& field) {
  QComboBoxSL* box = form->*field.box;
  box->clear();
  for (const NumberRun& run : {field.first, field.second})
    if (run.step > 0) page->AddQComboBoxDouble(box, run.from, run.to, run.step);
  page->SetTextToolTips(box, CSeamline::GetQStrZn(field.textId, field.min, field.max), QLoadStr(field.titleId),
                        QString(), false);
  box->SetRangeDouble(field.min, field.max, false, field.maxLength, 2);
}

template <class Form, class Member>
void ShowNumberField(Form* form, const NumberField<Form, Member>& field) {
  (form->*field.box)->SetCurrentDouble(ValueOf(Record(), field.member) * field.shownScale, 2);
}

// Checks the fields in the given order; at the first value outside its range the field's message
// is shown, the stored value put back and nothing written. Otherwise every value is written.
template <class Form, class Member = NumberMember>
bool StoreNumberFields(Form* form, std::type_identity_t<std::span<const NumberField<Form, Member>* const>> fields) {
  std::vector<double> values;
  for (const NumberField<Form, Member>* field : fields) {
    QComboBoxSL* box = form->*field->box;
    double shown = ValueOf(Record(), field->member) * field->shownScale;
    if (box->IsErrorDouble(shown, field->textId, field->min, field->max)) {
      box->setFocus();
      return false;
    }
    values.push_back(shown / field->shownScale);
  }
  for (size_t i = 0; i < values.size(); ++i) ValueOf(Record(), fields[i]->member) = values[i];
  return true;
}

}  // namespace settings_pages
