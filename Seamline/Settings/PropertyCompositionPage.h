#pragma once
// What the property-composition pages share: for each kind of designation the ids offered in
// their order and the page's copy of the stored list; the list of the kind shown, built from the
// property library with a tick for each stored id and the comment of each row; the ticks stored
// back packed in offered order.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "QDialogBaseParam.h"
#include "vtapi/VtAPI.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

class PropertyCompositionPage : public QDialogBaseParam {
  Q_OBJECT

 public:
  PropertyCompositionPage(QWidget* parent, int id);

 public slots:
  void OnCheckedList(QListWidgetItem* item);
  void OnSelectItem();
  void OnCheckedAll();
  void OnUnCheckedAll();

 protected:
  // A kind: its offered ids, the record's list and its capacity, and comments by row (string
  // ids) that stand for the properties' own.
  template <size_t N, size_t Capacity>
  void AddKind(const vtapi::NumericId (&offered)[N], vtapi::NumericId (&stored)[Capacity],
               std::map<size_t, int> comments = {}) {
    AddKind(std::vector<vtapi::NumericId>(offered, offered + N), stored, Capacity, std::move(comments));
  }
  void AddKind(std::vector<vtapi::NumericId> offered, vtapi::NumericId* stored, size_t capacity,
               std::map<size_t, int> comments);
  void SetListWidgets(QListWidget* list, QLabel* comment);
  int ShownKind() const { return shown_; }
  bool Built() const { return built_; }
  // Builds the list of the kind (the kind shown from then on); false when no list could be
  // built (the library missing or unreadable), the kind then left as it was.
  bool LoadSsList(int kind);
  // A clicked kind: the ticks of the kind shown kept, the list of the other built (30113 when
  // it cannot be).
  void SwitchKind(int kind);
  // The ticks of the kind shown into its copy; nothing when no list was built.
  void GetSvParamTmp();
  // Every copy into the record.
  void WriteBack();
  // The rows of the kind shown ticked by the presence of their ids in the document's
  // properties.
  void TickByDocument(vtapi::IPropertyMng& document);
  static vtapi::IPropertyMngPtr ActiveDocumentProperties();
  static bool IsPresent(vtapi::IPropertyMng& document, std::initializer_list<vtapi::NumericId> ids);

 private:
  struct Kind {
    std::vector<vtapi::NumericId> offered;
    vtapi::NumericId* stored;  // the record's list
    size_t capacity;
    std::map<size_t, int> comments;
    std::vector<vtapi::NumericId> copy;
    std::vector<vtapi::NumericId> rowIds;
    std::vector<std::wstring> rowComments;
  };
  bool IsChekStrPropertyList(const Kind& kind, vtapi::NumericId id) const;
  void AddStrPropertyList(Kind& kind, std::vector<vtapi::IPropertyPtr>& properties, size_t row,
                          std::wstring& errors);

  std::vector<Kind> kinds_;
  int shown_ = 0;
  bool built_ = false;  // a list of the kind shown was built
  QListWidget* list_ = nullptr;
  QLabel* comment_ = nullptr;
};
