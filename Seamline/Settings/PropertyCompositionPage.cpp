#include "PropertyCompositionPage.h"

#include <QLabel>
#include <QListWidget>

#include "CSeamline.h"
#include "QDialogMessage.h"
#include "RecordTextFields.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsPageLooks.h"

namespace {

const QString kCompositionListStyle = QStringLiteral("QListWidget:focus{border: 2px solid #00FFFF;}");

// The property library's descriptions, or null (a missing file warns 31673 with its path).
vtapi::IPropertyMngPtr OpenCompositionLibrary() {
  const std::wstring path =
      GetFullImeFile(FieldText(settings_pages::Record().wsPathDataWeld).c_str(), L"SysWeld/PropertyWeld.vpl", true);
  if (path.empty() || !g_VeltraApp) return nullptr;
  vtapi::IPropertyLibrariesPtr libraries = vtapi::SmartPtr<vtapi::IApplication>(g_VeltraApp);
  std::wstring error;
  return libraries ? libraries->OpenPropertyLibrary(path, error) : nullptr;
}

std::vector<vtapi::IPropertyPtr> CompositionLibraryProperties(vtapi::IPropertyMng& manager) {
  std::vector<vtapi::IPropertyPtr> properties;
  for (int32_t i = 0; i < manager.GetPropertyCount(); ++i) properties.push_back(manager.GetPropertyByIndex(i));
  return properties;
}

std::wstring CompositionCommentOf(const vtapi::IPropertyPtr& property) {
  vtapi::IPropertyCommentPtr comment = property;
  return comment ? comment->GetComment() : std::wstring();
}

}  // namespace

PropertyCompositionPage::PropertyCompositionPage(QWidget* parent, int id) : QDialogBaseParam(parent, id) {}

void PropertyCompositionPage::AddKind(std::vector<vtapi::NumericId> offered, vtapi::NumericId* stored,
                                      size_t capacity, std::map<size_t, int> comments) {
  Kind kind{std::move(offered), stored, capacity, std::move(comments), {}, {}, {}};
  kind.copy.assign(stored, stored + capacity);
  kinds_.push_back(std::move(kind));
}

void PropertyCompositionPage::SetListWidgets(QListWidget* list, QLabel* comment) {
  list_ = list;
  comment_ = comment;
  list_->setStyleSheet(kCompositionListStyle);
  comment_->setStyleSheet(settings_pages::kInsetStyle);
  connect(list_, &QListWidget::itemClicked, this, &PropertyCompositionPage::OnCheckedList);
  connect(list_, &QListWidget::itemSelectionChanged, this, &PropertyCompositionPage::OnSelectItem);
}

bool PropertyCompositionPage::IsChekStrPropertyList(const Kind& kind, vtapi::NumericId id) const {
  for (const vtapi::NumericId stored : kind.copy) {
    if (stored == 0) return false;
    if (stored == id) return true;
  }
  return false;
}

void PropertyCompositionPage::AddStrPropertyList(Kind& kind, std::vector<vtapi::IPropertyPtr>& properties,
                                                 size_t row, std::wstring& errors) {
  const vtapi::NumericId id = kind.offered[row];
  std::wstring error;
  const int32_t index = GetIndexAddProperty(properties, id, error);
  if (index < 0) {
    errors += (errors.empty() ? L"" : L"\n") + error;
    return;
  }
  const vtapi::IPropertyPtr& property = properties[static_cast<size_t>(index)];
  auto* item = new QListWidgetItem(QString::fromStdWString(property->GetName()));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(IsChekStrPropertyList(kind, id) ? Qt::Checked : Qt::Unchecked);
  item->setToolTip(item->text());  // a long property name is read whole there
  list_->addItem(item);
  kind.rowIds.push_back(property->GetId());
  const auto given = kind.comments.find(row);
  kind.rowComments.push_back(given != kind.comments.end() ? LoadStr(given->second) : CompositionCommentOf(property));
}

bool PropertyCompositionPage::LoadSsList(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kinds_.size())) return false;
  QDialogMessage notice(this, LoadStr(30470).c_str(), LoadStr(30471).c_str());
  notice.show();
  vtapi::IPropertyMngPtr library = OpenCompositionLibrary();
  if (!library) return false;
  shown_ = kind;
  built_ = true;
  Kind& shown = kinds_[static_cast<size_t>(kind)];
  std::vector<vtapi::IPropertyPtr> properties = CompositionLibraryProperties(*library);
  CSeamline::ClearListWidget(list_);
  shown.rowIds.clear();
  shown.rowComments.clear();
  std::wstring errors;
  for (size_t row = 0; row < shown.offered.size(); ++row) AddStrPropertyList(shown, properties, row, errors);
  if (!errors.empty()) LibMessage(errors, vtapi::vtMessageWarning, true);
  if (list_->count() > 0) OnCheckedList(list_->item(0));
  return true;
}

void PropertyCompositionPage::SwitchKind(int kind) {
  if (built_ && kind == shown_) return;
  GetSvParamTmp();
  if (!LoadSsList(kind)) LibMessage(30113, vtapi::vtMessageWarning, true);
}

void PropertyCompositionPage::GetSvParamTmp() {
  if (!built_) return;
  Kind& shown = kinds_[static_cast<size_t>(shown_)];
  std::fill(shown.copy.begin(), shown.copy.end(), 0);
  size_t next = 0;
  for (int row = 0; row < list_->count() && next < shown.capacity; ++row)
    if (list_->item(row)->checkState() == Qt::Checked && static_cast<size_t>(row) < shown.rowIds.size())
      shown.copy[next++] = shown.rowIds[static_cast<size_t>(row)];
}

void PropertyCompositionPage::WriteBack() {
  GetSvParamTmp();
  for (const Kind& kind : kinds_) std::copy(kind.copy.begin(), kind.copy.end(), kind.stored);
}

void PropertyCompositionPage::TickByDocument(vtapi::IPropertyMng& document) {
  if (!built_) return;
  const Kind& shown = kinds_[static_cast<size_t>(shown_)];
  for (size_t row = 0; row < shown.rowIds.size() && static_cast<int>(row) < list_->count(); ++row)
    list_->item(static_cast<int>(row))
        ->setCheckState(document.GetProperty(shown.rowIds[row]) ? Qt::Checked : Qt::Unchecked);
}

vtapi::IPropertyMngPtr PropertyCompositionPage::ActiveDocumentProperties() {
  vtapi::IDocumentServicesPtr services = g_CSeamline ? g_CSeamline->GetDoc() : nullptr;
  return services ? services->GetPropertyMng() : nullptr;
}

bool PropertyCompositionPage::IsPresent(vtapi::IPropertyMng& document, std::initializer_list<vtapi::NumericId> ids) {
  for (const vtapi::NumericId id : ids)
    if (document.GetProperty(id)) return true;
  return false;
}

void PropertyCompositionPage::OnCheckedList(QListWidgetItem* item) {
  const int row = item ? list_->row(item) : -1;
  if (row < 0) return;
  list_->setCurrentRow(row);
  const auto& comments = kinds_[static_cast<size_t>(shown_)].rowComments;
  const QString comment = static_cast<size_t>(row) < comments.size() ? QString::fromStdWString(comments[static_cast<size_t>(row)]) : QString();
  comment_->setText(comment);
  SetTextToolTips(comment_, comment, QLoadStr(30581), settings_pages::kInsetStyle, false);
}

void PropertyCompositionPage::OnSelectItem() { OnCheckedList(list_->currentItem()); }
void PropertyCompositionPage::OnCheckedAll() { SetCheckedAll(list_, true); }
void PropertyCompositionPage::OnUnCheckedAll() { SetCheckedAll(list_, false); }
