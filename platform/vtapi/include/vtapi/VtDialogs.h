#pragma once
// The host's dialogs utility: the host's own choice dialogs that library dialogs open for
// special signs, symbols, texts and colours. It is an interface of the application object.
#include <cstdint>
#include <string>

#include "vtapi/VtAPI.h"

namespace vtapi {

// Parameter kind of GetParamStruct for the symbol-or-special-sign choice.
constexpr int32_t kSymbolOrSpecSignDialogParamKind = 10138;

// What the symbol-or-special-sign choice is set up for and what the user chose.
class ISymbolOrSpecSignDialogParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7002);
  // True: the host's special signs; false: symbols of a symbol font.
  virtual void SetSpecialSigns(bool specialSigns) = 0;
  virtual bool GetSpecialSigns() = 0;
  // The chosen code (-1 before a choice).
  virtual int32_t GetCode() = 0;
  // The font of the chosen symbol (empty for special signs).
  virtual std::wstring GetFontName() = 0;
};
VTAPI_SMART_PTR(ISymbolOrSpecSignDialogParam);

// Parameter kind of GetParamStruct for the host's material choice.
constexpr int32_t kChoiceMaterialDialogParamKind = 10135;

// The material the user chose in the host's material choice.
class IChoiceMaterialDialogParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7003);
  virtual std::wstring GetMaterialName() = 0;
  // The material's density in g/cm3 (0 before a choice).
  virtual double GetDensity() = 0;
};
VTAPI_SMART_PTR(IChoiceMaterialDialogParam);

class IApplicationDialogsUtils : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7001);
  // A parameter object of a kind (kSymbolOrSpecSignDialogParamKind,
  // kChoiceMaterialDialogParamKind), or an empty pointer.
  virtual IAPIObjectPtr GetParamStruct(int32_t kind) = 0;
  // Runs the sign or symbol choice modally over the parent window; true when confirmed.
  virtual bool ChoiceSymbolOrSpecSign(uintptr_t parentWindow, const IAPIObjectPtr& param) = 0;
  // The text chosen in the host's text choice; empty when cancelled.
  virtual std::wstring ChoiceText(uintptr_t parentWindow, const std::wstring& caption) = 0;
  // The host's special-text choice; true with the text when one was chosen.
  virtual bool ChoiceSpecialText(uintptr_t parentWindow, std::wstring& text) = 0;
  // The host's material choice over the parent window; true when a material was chosen.
  virtual bool ChoiceMaterial(uintptr_t parentWindow, const IAPIObjectPtr& param) = 0;
  // The host's colour choice, colours as 0x00BBGGRR; true when confirmed.
  virtual bool ChoiceColor(uintptr_t parentWindow, const std::wstring& caption, uint32_t& color) = 0;
  // Disables the main window while a library window runs, and enables it again.
  virtual void EnableMainWindow(bool enable) = 0;
  // Asks the user for one line of text under the prompt; empty when cancelled.
  virtual std::wstring AskText(uintptr_t parentWindow, const std::wstring& prompt) = 0;
  // Draw into the native window of the id: a 2D document, a drawing file, a text (the window is
  // cleared by a text of one space). False when the window or what to draw is not found.
  virtual bool DrawDocumentToWindow(uintptr_t window, const IVeltraDocumentPtr& document) = 0;
  virtual bool DrawFileToWindow(uintptr_t window, const std::wstring& fullFileName) = 0;
  virtual bool ShowTextToWindow(uintptr_t window, const std::wstring& text) = 0;
  // The part of the screen open to windows (without the host's own bars); false without one.
  virtual bool GetScreenAvailableGeometry(int32_t& x, int32_t& y, int32_t& width, int32_t& height) = 0;
};
VTAPI_SMART_PTR(IApplicationDialogsUtils);

// The host's text-editing dialog; the application object gives a new one each time it is asked.
class ITextEditDialog : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7010);
  // Runs the dialog modally over the parent window on the text; true when the user accepted,
  // the text then holding what the user left in it.
  virtual bool Edit(uintptr_t parentWindow, std::wstring& text) = 0;
};
VTAPI_SMART_PTR(ITextEditDialog);

// The host's choice of an existing file to open; the application object gives a new one each
// time it is asked.
class IFileOpenDialog : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(7011);
  // Filter "*.a|*.b", the dialog's title and the name it starts with; the full name of the chosen
  // file, empty when cancelled.
  virtual std::wstring ChooseFile(uintptr_t parentWindow, const std::wstring& filter, const std::wstring& title,
                                  const std::wstring& initialName) = 0;
};
VTAPI_SMART_PTR(IFileOpenDialog);

}  // namespace vtapi
