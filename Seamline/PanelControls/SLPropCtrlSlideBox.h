#pragma once
// A box of the panel that previews a designation: a document file, an open document, a
// drawing group or a text.
#include <string>

#include "SLPropCtrlBase.h"

class SLPropCtrlSlideBox : public SLPropCtrlBase {
 public:
  SLPropCtrlSlideBox() = default;
  ~SLPropCtrlSlideBox() { slideBox_ = nullptr; }

  bool CreatePropCtrlSlideBox(CBaseProcess* pProcess, int iCtrlID, int iHeight);
  void SetDocument(const std::wstring& fileName);
  void SetDocument(const vtapi::IVeltraDocumentPtr& document);
  void SetGroup(const vtapi::IDrawingGroupPtr& group);
  void SetText(const std::wstring& text);
  void UpdateSlideBox();
  void VisibleSlideBox(bool bVisible);
  bool IsVisibleSlideBox() const { return slideBox_ && slideBox_->IsVisible(); }
  vtapi::IPropertySlideBoxPtr& GetSlideBox() { return slideBox_; }
  // What the box was last given to show.
  const std::wstring& GetShownText() const { return text_; }
  const vtapi::IDrawingGroupPtr& GetShownGroup() const { return group_; }

 private:
  vtapi::IPropertySlideBoxPtr slideBox_;
  vtapi::IDrawingGroupPtr group_;
  std::wstring text_;
};
