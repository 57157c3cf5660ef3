#pragma once
// Stand-ins for the small dialogs the joint selection calls but other work builds: the value
// editor, the bevel question, the thickness question and the link information. Each answers as
// cancelled until its dialog is built (tests put their own answers in).
#include <QPoint>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

struct JointSelectionDialogStandIns {
  // The value editor at the global position: accepted with the value edited in [minimum, maximum].
  std::function<bool(QWidget* parent, const QPoint& pos, std::vector<std::wstring>& values, double& value,
                     double minimum, double maximum)>
      editParam;
  // The bevel question: accepted with the one variant chosen of those coded in *piTypeSkos.
  std::function<bool(QWidget* parent, int* piTypeSkos)> skos;
  // The question for s1 > s: accepted for the automatic change; rejected with *pbExit true to
  // keep the parameters, false to change them by hand.
  std::function<bool(QWidget* parent, bool bAutoReversParam, bool* pbExit)> reversParam;
  // The link information: accepted with both link states written back.
  std::function<bool(QWidget* parent, QString& text, int& iSvz, int& iSvzRazmerObozn, bool bModeCreate)> svz;
};

JointSelectionDialogStandIns& JointSelectionDialogs();
