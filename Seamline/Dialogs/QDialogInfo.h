#pragma once
// The report of the analysis of all weld designations of a drawing: one read-only text in
// coloured pieces (the document and its linked assembly, the compared parts of a designation,
// the colour legend, the document's findings, a block per designation with findings, the
// differences against the assembly and the advice for every kind of finding met). Building it
// writes the result code: 0 nothing, 1 notes and warnings, 2 errors.
#include <QColor>
#include <QTextCursor>
#include <string>

#include "DesignationAnalysis.h"
#include "QDialogBase.h"

namespace Ui {
class QDialogInfo;
}

class QDialogInfo : public QDialogBase {
  Q_OBJECT

 public:
  QDialogInfo(QWidget* parent, ArrayErrorObjObozn& arrError, DATA_ADD_DOC3D& stDataAddDoc3D, int* piError);
  ~QDialogInfo() override;

  void SetTextStr(const std::wstring& text, QColor colour, bool bBold);
  static std::wstring GetStrNameParentTypeObozn(int iTypeObozn, int iNum, int iIdStrFormat);
  static std::wstring GetSposobCalculateMassa(int iMetod, bool bInputLwSeam);

 public slots:
  void OnParam();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the report met while it was written.
  struct Findings {
    int32_t mask = 0;
    int32_t massAdvice = 0;
    bool versionError = false;
    bool documentNote = false;
    bool assemblyBlock = false;
  };

  void SetInfoDoc();
  void SetAnalizOboznWeld();
  void WriteComparedParts();
  void WriteLegend();
  void WriteDocumentFindings(const ERROR_OBOZNSVHOV& entry, Findings& found);
  void WriteDesignation(const ERROR_OBOZNSVHOV& entry, Findings& found);
  std::wstring DesignationLine(const ERROR_OBOZNSVHOV& entry) const;
  void WriteVersionError(int iDataVerError, Findings& found);
  void WriteErrorBits(const ERROR_OBOZNSVHOV& entry, Findings& found);
  void WriteMassBits(const ERROR_OBOZNSVHOV& entry, Findings& found);
  void WriteAssembly(Findings& found);
  void WriteAdvice(const Findings& found);
  void WriteResultCode(Findings found);
  void Line(int id, QColor colour, bool bold = false);

  ArrayErrorObjObozn* arrError_;
  DATA_ADD_DOC3D* stDataAddDoc3D_;
  int* piError_;
  // The end of the report, where its text goes.
  QTextCursor end_;
  int dxText_ = 0, dyText_ = 0;
  int dxBt_ = 0, dyBt_ = 0;
  int dxBtHelp_ = 0, dxBtClose_ = 0;
  Ui::QDialogInfo* ui;
};
