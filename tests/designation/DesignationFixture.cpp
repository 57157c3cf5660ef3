/*
 * Prepares and dismantles the surroundings of a designation test: its own data root, a library
 * object reachable through the global pointer, and an active drawing with a known text height.
 * SetUp copies into the base class's root_, so the base runs first there and last in TearDown.
 * Model only fills four fields; a test sets the rest on the returned object.
 */
#include "DesignationFixture.h"

#include <filesystem>

#include "BoundedTextCopy.h"
#include "SLHelpers.h"
#include "SqlScript.h"

namespace seamline::test {

namespace fs = std::filesystem;

void DesignationTest::SetUp() {
  CoreTest::SetUp();
  const fs::path data = root_ / "DataWeld";
  fs::copy(BuildStage() / "Libs" / "Seamline" / "DataWeld", data, fs::copy_options::recursive);
  for (const char* list : {"StandartWork.db", "Standart.db"}) {
    // 529 is 0x211 and so holds bit 0x200, which ShelfTextTest expects to replace the dash before
    // the length.
    ExecuteSql(data / "SysWeld" / list,
               "INSERT INTO Standart VALUES (1, 'СТП 1-01   Разделители пробелом', 'Пробелы', 0, 0, 28689),"
               " (1, 'СТП 2-02   Знак перед длиной', 'Знак', 0, 0, 529);");
  }
  seamline_ = std::make_unique<CSeamline>();
  g_CSeamline = seamline_.get();
  ParamLibCommand& settings = seamline_->GetParLib();
  wcscpy_sSL(settings.wsPathDataWeld, std::size(settings.wsPathDataWeld), (FromUtf8(data.string()) + L"/").c_str());
  settings.lParCom1 = 0;
  settings.lParCom2 = 0;
  settings.lParCom4 = 0;
  drawing_ = host().CreateDocument(vtapi::vtDocumentDrawing);
  host().SetTextStyleHeight(drawing_, 6, 10.0);
}

void DesignationTest::TearDown() {
  drawing_ = nullptr;
  // Cleared before the reset so that the global never points at a destroyed object.
  g_CSeamline = nullptr;
  seamline_.reset();
  CoreTest::TearDown();
}

CTextOboznSvHov DesignationTest::Model(const std::wstring& standart, const std::wstring& tip, int32_t lTypeParam,
                                       const std::wstring& param) {
  CTextOboznSvHov model;
  model.m_sStandart = standart;
  model.m_sTip = tip;
  model.m_lTypeParam = lTypeParam;
  model.m_sParam = param;
  return model;
}

}  // namespace seamline::test
