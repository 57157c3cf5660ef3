// The table's report and styles: the style library "ReportWeld.vrl" registered with the host,
// the offered styles, the styles without the filter by designation kind, the report built from
// the chosen style and options, and the check of the columns' properties.
#include <algorithm>
#include <cwctype>

#include <fmt/format.h>
#include <fmt/xchar.h>

#include "CCalculeWeldLenMass.h"
#include "CSeamline.h"
#include "CTableWeldSeam.h"
#include "DialogHostScope.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogQuestion.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"

namespace {

// Takes the table from a style library to a built report. AddLibTableStyleWeldSeam fills
// arrDataStyle_ through LoadDataStyle; LoadListTableStyleWeldSeam then keeps the styles the report
// document also holds, in the order of the shown list, so that stTabParam_.iIndexStyle can index
// both. CreateReport turns that choice into a report, carries the column settings over, sets the
// filter and builds. SetTypeOff decides from the chosen style whether the filter is on, and
// CheckPropertyColumnTable can stop an update before the columns are touched.
constexpr vtapi::NumericId kKindProperty = 134784853542ull;
constexpr int32_t kNoColumnCheck = 0x40000000;
constexpr int32_t kReportIsoTable = static_cast<int32_t>(0x80000000u);
bool ReportParCom(int32_t bit) { return g_CSeamline && g_CSeamline->IsParCom(bit); }
constexpr int32_t kNoColumnCheckUpdate = 0x4;
constexpr vtapi::NumericId kSetProperties[] = {
    9,           123329257641, 134784853542, 143135688002, 144167396638, 144213856131, 148514943132, 157928306159,
    163553665343, 182861702170, 202944359954, 207404723683, 219155433741, 230272790312, 230552626348, 238870015879,
    241637990644, 243653796732, 264682777618, 265534874050, 272121372448, 276797966549, 277814925733, 281540224441,
    285524358730, 300469453720, 306355507006, 323499895979, 324108467355};


// A zero ends the list early, so entries after it are not looked at and an id of 0 is never found.
// A list without a zero is searched to its full length.
template <size_t N>
bool InIdList(const uint64_t (&list)[N], vtapi::NumericId id) {
  for (uint64_t entry : list) {
    if (entry == 0) return false;
    if (entry == id) return true;
  }
  return false;
}

void CopyName(wchar_t (&target)[256], const std::wstring& name) {
  // One of the 256 places is kept for the terminator, so a longer name is cut to 255 characters.
  const size_t count = std::min<size_t>(name.size(), 255);
  std::copy_n(name.begin(), count, target);
  target[count] = L'\0';
}

// A decimal unsigned 64-bit number at the start of the entry (white space skipped); false for
// an entry without one or too large a number.
bool ParseStyleId(const std::wstring& entry, uint64_t& id) {
  size_t i = 0;
  while (i < entry.size() && std::iswspace(entry[i])) ++i;
  if (i == entry.size() || entry[i] < L'0' || entry[i] > L'9') return false;
  uint64_t value = 0;
  for (; i < entry.size() && entry[i] >= L'0' && entry[i] <= L'9'; ++i) {
    const uint64_t digit = static_cast<uint64_t>(entry[i] - L'0');
    // Tests before multiplying, since unsigned overflow would wrap silently. With value
    // 1844674407370955161 a next digit of 5 gives exactly UINT64_MAX and passes, while 6 is
    // refused.
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  // Set only on success. Whatever follows the digits is ignored: "42;A" gives 42.
  id = value;
  return true;
}

vtapi::IPropertyMngPtr DocumentProperties() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? services->GetPropertyMng() : nullptr;
}

}  // namespace

// Null when the file does not exist or the application offers no property libraries; the error
// text is not passed on. CheckPropertyColumnTable takes null as nothing to compare with.
vtapi::IPropertyMngPtr CTableWeldSeam::OpenPropertyLibraryWeld() {
  const std::wstring path = GetSysPathSeamline(L"SysWeld/PropertyWeld.vpl", true);
  if (!IsFileExists(path)) return nullptr;
  vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp);
  std::wstring error;
  return libraries ? libraries->OpenPropertyLibrary(path, error) : nullptr;
}

// ---------------------------------------------------------------- styles

bool CTableWeldSeam::AddLibTableStyleWeldSeam(bool bAddStyle) {
  vtapi::ILibArraySettingsPtr settings =
      g_VeltraApp ? vtapi::ILibArraySettingsPtr(vtapi::IAPIObjectPtr(g_VeltraApp->GetSystemSettings())) : nullptr;
  if (!settings) return false;
  // With bAddStyle the library file is added first, and a missing file or a failed addition ends
  // the call with error 30772. Without it, only the items the host already has are read.
  if (bAddStyle) {
    const std::wstring path = GetSysPathSeamline(L"ReportWeld.vrl", true);
    settings->IsLibraryRegistered(path);
    if (!IsFileExists(path) || !settings->AddLibrary(path, true)) {
      if (g_CSeamline) g_CSeamline->SetLibError(30772, L"");
      return false;
    }
  }
  // Must be set before LoadDataStyle, which reads the items through this member.
  libItemSettings_ = settings->GetItemSettings();
  return libItemSettings_ && LoadDataStyle(bAddStyle);
}

bool CTableWeldSeam::LoadDataStyle(bool bAddStyle) {
  std::vector<vtapi::NumericId> ids;
  std::vector<bool> used;
  std::vector<std::wstring> names, files;
  if (!libItemSettings_ || !libItemSettings_->GetItems(ids, used, names, files)) return false;
  arrDataStyle_.reserve(arrDataStyle_.size() + 15);
  for (size_t i = 0; i < ids.size() && i < used.size() && i < names.size(); ++i) {
    // Without bAddStyle, items already in use are passed over. An unused item is switched on in
    // either mode, and one that cannot be switched on is not offered.
    if (!bAddStyle && used[i]) continue;
    if (!used[i] && !libItemSettings_->SetItemUsed(static_cast<int32_t>(i), true)) continue;
    DataTablWeldStyle style{};
    style.uIdStyle = ids[i];
    CopyName(style.wsImeStyle, names[i]);
    arrDataStyle_.push_back(style);
  }
  // The array is appended to and not cleared here, so entries of an earlier call also count as
  // success.
  if (!arrDataStyle_.empty()) return true;
  if (g_CSeamline) g_CSeamline->SetLibError(30773, L"");
  return false;
}

bool CTableWeldSeam::LoadListTableStyleWeldSeam(vtapi::IPropertyListPtr& list) {
  if (arrDataStyle_.empty() || !list) {
    // An error set earlier is kept, as it tells the cause better than the general "no styles"
    // code.
    if (g_CSeamline && g_CSeamline->GetLibError() == 0) g_CSeamline->SetLibError(30775, L"");
    return false;
  }
  const int32_t count = reportDoc_ ? reportDoc_->GetStyleCount() : 0;
  size_t matched = 0;
  // Stops as soon as as many styles have matched as there are entries, without reading the rest of
  // the document's styles.
  for (int32_t k = 0; k < count && matched < arrDataStyle_.size(); ++k) {
    vtapi::IReportStylePtr style = reportDoc_->GetStyleByIndex(k);
    if (!style) continue;
    // The entry whose id matched takes the document's index and name.
    for (DataTablWeldStyle& entry : arrDataStyle_) {
      if (entry.uIdStyle != style->GetUniqueId()) continue;
      entry.iIndexStyleDoc = k;
      // The search by name further down compares the list's text with this field, so it has to
      // hold the document's name and not the one from the library.
      CopyName(entry.wsImeStyle, style->GetName());
      list->AddStrItem(style->GetName());
      ++matched;
      break;
    }
  }
  // Rebuilds the array in the order of the list, so that a position in the list is also an index
  // here. If the array holds B, A, C and the list shows A, B, the result is A, B; C, which the
  // document does not have, drops out.
  std::vector<DataTablWeldStyle> listed;
  for (int32_t i = 0; i < list->GetItemCount(); ++i) {
    const std::wstring name = list->GetItemText(i);
    const auto found = std::find_if(arrDataStyle_.begin(), arrDataStyle_.end(),
                                    [&](const DataTablWeldStyle& entry) { return name == entry.wsImeStyle; });
    if (found != arrDataStyle_.end()) listed.push_back(*found);
  }
  arrDataStyle_ = std::move(listed);
  // Has to follow the rebuild, which can shorten the array below the remembered index.
  if (stTabParam_.iIndexStyle >= static_cast<int32_t>(arrDataStyle_.size())) stTabParam_.iIndexStyle = 0;
  list->SetCurrentIndex(stTabParam_.iIndexStyle);
  if (reportDoc_) reportDoc_->SetStyleIndex(GetReportIndexStyle());
  return true;
}

// Translates the position in the list into the document's style index: if position 1 holds an
// entry with iIndexStyleDoc 4, the result is 4. A negative position counts as 0, and one past the
// end gives style 0.
int32_t CTableWeldSeam::GetReportIndexStyle() const {
  const auto index = static_cast<size_t>(std::max(0, stTabParam_.iIndexStyle));
  return index < arrDataStyle_.size() ? arrDataStyle_[index].iIndexStyleDoc : 0;
}

vtapi::IReportPtr CTableWeldSeam::GetReportDoc() {
  vtapi::IDocumentReportsPtr reports = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return reports ? reports->NewReport(vtapi::vtRTPropertiesReport) : nullptr;
}

// ---------------------------------------------------------------- the filter by designation kind

void CTableWeldSeam::LoadBDTypeOff() {
  std::vector<std::wstring> values;
  // A failed or empty read returns before the clear, so the ids loaded earlier stay in force.
  if (!LoadDataBase(slBDValueText, &values, "FiltrTypeOff", "", true, "") || values.empty()) return;
  arrTypeOff_.clear();
  for (const std::wstring& value : values) {
    uint64_t id = 0;
    if (!value.empty() && ParseStyleId(value, id)) arrTypeOff_.push_back(id);
  }
}

// The filter is on unless the chosen style's id is in arrTypeOff_; the flag's earlier value is
// overwritten. bCreateTable also shows the result in the panel's check box.
void CTableWeldSeam::SetTypeOff(bool bCreateTable) {
  stTabParam_.bOnFiltrType = true;
  const auto index = static_cast<size_t>(std::max(0, stTabParam_.iIndexStyle));
  if (index < arrDataStyle_.size() &&
      std::find(arrTypeOff_.begin(), arrTypeOff_.end(), arrDataStyle_[index].uIdStyle) != arrTypeOff_.end())
    stTabParam_.bOnFiltrType = false;
  if (bCreateTable) ctrlTypeTableSeam_.SetCheckBox(31921, stTabParam_.bOnFiltrType);
}

// ---------------------------------------------------------------- the report

bool CTableWeldSeam::CreateReport(bool bDoc2D) {
  ReleaseTables();
  // The rows' count describes the seams their length and mass totals add, whatever the order
  // in which the totals and the counts of identical seams were made.
  CCalculeWeldLenMass::WriteSeamCountsOfTotals(*this);
  // In a 2D document the report belongs to an association table placed at X_, Y_; otherwise it
  // stands alone. The later returns of false leave these members set.
  if (bDoc2D) {
    vtapi::IAssociationTablesPtr tables = g_CSeamline->GetDoc();
    assTable_ = tables ? tables->Add(g_CSeamline->GetDoc(), 0) : nullptr;
    if (!assTable_) return false;
    buildTable_ = assTable_;
    assTable_->SetX(X_);
    assTable_->SetY(Y_);
    assTable_->SetBasePoint(static_cast<vtapi::vtTablePointEnum>(stTabParam_.iIndexPriv));
    reportAssTable_ = assTable_->GetReport();
  } else {
    reportAssTable_ = GetReportDoc();
  }
  if (!reportAssTable_ || !reportDoc_) return false;
  // Goes before GetStyle below, so that tableStyle is the chosen style.
  reportAssTable_->SetStyleIndex(GetReportIndexStyle());
  vtapi::IReportStylePtr docStyle = reportDoc_->GetStyle();
  vtapi::IReportStylePtr tableStyle = reportAssTable_->GetStyle();
  if (!docStyle || !tableStyle) return false;
  if (IsUpdateCommand()) {
    // The check needs reportAssTable_ already set, because it prefers the association table's
    // report. True from it means stop, which becomes false here.
    if (CheckPropertyColumnTable()) return false;
    // Must run before IsAddSysColumn, which reads the flag set here.
    SetTypeOff(false);
  } else if (docStyle->GetColumnCount() != tableStyle->GetColumnCount()) {
    return false;
  }
  // Worked out once, before AddColumn: asked again afterwards, it would find the new column and
  // answer false.
  const bool bAddSysColumn = IsAddSysColumn(tableStyle);
  if (IsUpdateCommand()) {
    // An update takes the settings from arrParColumn_, whereas creation takes them from the
    // document's style and refills the array. The double bound covers an array shorter than the
    // style.
    for (int32_t i = 0; i < tableStyle->GetColumnCount() && i < static_cast<int32_t>(arrParColumn_.size()); ++i) {
      vtapi::IReportStyleColumnPtr column = tableStyle->GetColumn(i);
      if (!column) continue;
      const ParamColumnTable& param = arrParColumn_[static_cast<size_t>(i)];
      // Visibility and width are written only when the extra column is going to be added;
      // alignment and word wrap are written in any case.
      if (bAddSysColumn) {
        column->SetVisible(param.bVisible);
        column->SetWidth(param.Width);
      }
      column->SetTextAlign(param.TextAlign);
      column->SetWordWrap(param.bWordWrap);
    }
  } else {
    arrParColumn_.clear();
    for (int32_t i = 0; i < docStyle->GetColumnCount(); ++i) {
      vtapi::IReportStyleColumnPtr source = docStyle->GetColumn(i);
      vtapi::IReportStyleColumnPtr column = tableStyle->GetColumn(i);
      // The same index is not enough: the two columns must also show the same property, or the
      // settings would land on another one.
      if (!source || !column || source->GetPropertyId() != column->GetPropertyId()) continue;
      column->SetTextAlign(source->GetTextAlign());
      column->SetWordWrap(source->GetWordWrap());
      if (bAddSysColumn) {
        column->SetVisible(source->GetVisible());
        column->SetWidth(source->GetWidth());
      }
      // Read back from the table's column, so the entry holds its real visibility and width even
      // when they were not copied above.
      arrParColumn_.push_back({column->GetVisible(), column->GetWordWrap(), column->GetTextAlign(), column->GetWidth()});
    }
  }
  // The filter conditions below compare this property, so a style without it gets a hidden column
  // that carries it.
  if (bAddSysColumn && propSys_) {
    vtapi::IReportStyleColumnPtr system = tableStyle->AddColumn(-1, kKindProperty, propSys_->GetName());
    if (system) {
      system->SetVisible(false);
      // The added column gets an entry too, as updates look the settings up by column index.
      if (IsTableCommand())
        arrParColumn_.push_back({false, system->GetWordWrap(), system->GetTextAlign(), system->GetWidth()});
    }
  }
  reportAssTable_->ApplyStyle();
  if (vtapi::IReportObjectsFilterPtr objects = reportAssTable_) {
    // Clears kinds 0 to 8 first, so that exactly one stays on: 0 for a 2D document, 1 otherwise.
    for (int32_t kind = 0; kind < 9; ++kind) objects->SetObjectKind(kind, false);
    objects->SetObjectKind(0, bDoc2D);
    objects->SetObjectKind(1, !bDoc2D);
  }
  if (vtapi::IReportFilterPtr filter = reportAssTable_) {
    // Removes earlier conditions, which would otherwise be combined with the one added below.
    filter->Clear();
    if (ReportParCom(kReportIsoTable)) {
      filter->AddCondition(kKindProperty, vtapi::vtFilterConditionLarger, 3);
      filter->SetFiltering(true);
    } else {
      // The condition is stored even when the filter is switched off; bOnFiltrType decides only
      // whether it is applied. In the branch above filtering is on whatever that flag says.
      filter->AddCondition(kKindProperty, vtapi::vtFilterConditionSmaller, 2);
      filter->SetFiltering(stTabParam_.bOnFiltrType);
    }
  }
  if (vtapi::IReportTablePtr table = reportAssTable_) table->SetOption(1, false);
  if (vtapi::IReportParamPtr param = reportAssTable_) {
    param->SetOption(1, false);
    param->SetComposition(stTabParam_.iIndexKomp);
    param->SetOption(2, true);
    param->SetVerticalParts(stTabParam_.iNVert);
    param->SetHorizontalParts(stTabParam_.iNGor);
    param->SetGap(stTabParam_.dZazor);
    param->SetTextReference(stTabParam_.bTextSsilka);
  }
  // Comes last, once style, object kinds, filter and layout are set; its result is the method's.
  return reportAssTable_->Build(vtapi::vtRBAllObjects);
}

// The column is wanted when the filter will run for either reason and the style does not have it
// yet.
bool CTableWeldSeam::IsAddSysColumn(vtapi::IReportStylePtr& style) {
  return (stTabParam_.bOnFiltrType || ReportParCom(kReportIsoTable)) && !IsSysColumnTable(style);
}

bool CTableWeldSeam::IsSysColumnTable(vtapi::IReportStylePtr& style) {
  if (!style) return false;
  for (int32_t i = 0; i < style->GetColumnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = style->GetColumn(i);
    // A hidden column counts as well, so a style that carries the property unseen does not get it
    // twice.
    if (column && column->GetPropertyId() == kKindProperty) return true;
  }
  return false;
}

// ---------------------------------------------------------------- the columns' properties

bool CTableWeldSeam::IsSetParamProperty(vtapi::NumericId id) const {
  if (!g_CSeamline) return false;
  // In this mode any id is accepted and the lists below are not consulted.
  if (g_CSeamline->Is3Doc() && g_CSeamline->IsParCom2(0x00800000)) return true;
  if (std::find(std::begin(kSetProperties), std::end(kSetProperties), id) != std::end(kSetProperties)) return true;
  const ParamLibCommand& settings = g_CSeamline->GetParLib();
  // The three lists from the settings extend the fixed one; a match in any of them is enough.
  return InIdList(settings.uIdSvObSt, id) || InIdList(settings.uIdSvObNoSt, id) || InIdList(settings.uIdSvObISO, id);
}

bool CTableWeldSeam::IsPropertyWeldSeam(vtapi::IPropertyMngPtr& mng, vtapi::IPropertyPtr& prop) {
  return mng && prop && static_cast<bool>(mng->GetProperty(prop->GetId()));
}

bool CTableWeldSeam::AskQuestion(int text, int button1, int hint1, int button2, int hint2, const std::wstring& name,
                                 int comment) {
  std::wstring question;
  try {
    // The text is known only at run time, so it needs fmt::runtime and a malformed placeholder
    // shows up as an exception. The question is then asked with the raw text, without the name.
    question = fmt::format(fmt::runtime(LoadStr(text)), name);
  } catch (const fmt::format_error&) {
    question = LoadStr(text);
  }
  // Declared before the dialog, so the dialog is destroyed first while the scope that supplies its
  // parent still exists.
  DialogHostScope scope;
  QDialogQuestion dialog(scope.parent());
  const std::wstring commentText = comment ? LoadStr(comment) : std::wstring();
  dialog.SetTextDialogAndButton(question.c_str(), comment ? commentText.c_str() : nullptr, 0, nullptr);
  dialog.SetTextDialogAndButton(button1, hint1, 1, nullptr);
  dialog.SetTextDialogAndButton(button2, hint2, 2, nullptr);
  return scope.exec(dialog) == QDialog::Accepted;
}

// True means stop, false means go on. False also covers a check switched off by the settings, a
// property library that cannot be opened and a user who accepts the question.
bool CTableWeldSeam::CheckPropertyColumnTable() {
  if (IsTableCommand() && ReportParCom(kNoColumnCheck)) return false;
  if (IsUpdateCommand() && g_CSeamline && g_CSeamline->IsParCom3(kNoColumnCheckUpdate)) return false;
  // The association table's report is the one its table is built by.
  vtapi::IReportPtr report = assTable_ && reportAssTable_ ? reportAssTable_ : reportDoc_;
  vtapi::IReportStylePtr style = report ? report->GetStyle() : nullptr;
  vtapi::IPropertyMngPtr document = DocumentProperties();
  if (!style || !document) {
    LibMessage(30011, vtapi::vtMessageWarning, false);
    return true;
  }
  vtapi::IPropertyMngPtr library = OpenPropertyLibraryWeld();
  if (!library) return false;
  for (int32_t i = 0; i < style->GetColumnCount(); ++i) {
    vtapi::IReportStyleColumnPtr column = style->GetColumn(i);
    vtapi::IPropertyPtr property = column ? library->GetProperty(column->GetPropertyId()) : nullptr;
    if (!column) {
      LibMessage(30011, vtapi::vtMessageWarning, false);
      return true;
    }
    // Properties that the weld library does not know are left alone, whether or not the document
    // has them.
    if (!IsPropertyWeldSeam(library, property)) continue;
    // A property counts as missing if it is not among those IsSetParamProperty accepts, or if the
    // document's property manager does not have it.
    const bool missing = !IsSetParamProperty(property->GetId()) || !document->GetProperty(property->GetId());
    if (!missing) continue;
    const bool update = IsUpdateCommand();
    // Asked once at most: either answer leaves the method, so with three missing properties only
    // the first raises the question and the answer stands for the whole style. Refusing also
    // resets iIDParamCreate_.
    if (AskQuestion(update ? 31728 : 30841, update ? 31724 : 31242, update ? 31725 : 31243, update ? 31726 : 31244,
                    update ? 31727 : 31245, style->GetName()))
      return false;
    iIDParamCreate_ = 0;
    return true;
  }
  return false;
}
