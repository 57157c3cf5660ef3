// The host's dialogs utility: choices answered from the queues of HostDialogs.
#include "Application.h"

namespace veltra {

namespace {

class SymbolOrSpecSignDialogParam final : public HostObject<vtapi::ISymbolOrSpecSignDialogParam> {
 public:
  void SetSpecialSigns(bool specialSigns) override { specialSigns_ = specialSigns; }
  bool GetSpecialSigns() override { return specialSigns_; }
  int32_t GetCode() override { return code; }
  std::wstring GetFontName() override { return font; }

  // A library reads the result through the getters only. These fields are public so that
  // ChoiceSymbolOrSpecSign can fill them, and -1 stays until a choice is confirmed.
  int32_t code = -1;
  std::wstring font;

 private:
  // A parameter passed on without a call of SetSpecialSigns asks for a "sign", not a "symbol".
  bool specialSigns_ = true;
};

class ChoiceMaterialDialogParam final : public HostObject<vtapi::IChoiceMaterialDialogParam> {
 public:
  std::wstring GetMaterialName() override { return name; }
  double GetDensity() override { return density; }

  std::wstring name;
  double density = 0;
};

}  // namespace

// Makes the parameter that ChoiceMaterial or ChoiceSymbolOrSpecSign later fills; a kind other than
// these two gives null.
vtapi::IAPIObjectPtr Application::GetParamStruct(int32_t kind) {
  if (kind == vtapi::kChoiceMaterialDialogParamKind) return MakeHostObject<vtapi::IAPIObject, ChoiceMaterialDialogParam>();
  if (kind != vtapi::kSymbolOrSpecSignDialogParamKind) return nullptr;
  return MakeHostObject<vtapi::IAPIObject, SymbolOrSpecSignDialogParam>();
}

bool Application::ChoiceMaterial(uintptr_t parentWindow, const vtapi::IAPIObjectPtr& param) {
  vtapi::IChoiceMaterialDialogParamPtr material = param;
  if (!material) return false;
  // The answer is asked for only once the parameter has proved to be of the right kind, so a wrong
  // one leaves the queue as it was.
  const MaterialChoice choice = dialogs.NextMaterialChoice(parentWindow);
  if (!choice.confirmed) return false;
  // The cast relies on the parameter being one that GetParamStruct made; a cancelled choice
  // returns before it and leaves the old values in place.
  auto* impl = static_cast<ChoiceMaterialDialogParam*>(material.get());
  impl->name = choice.name;
  impl->density = choice.density;
  return true;
}

bool Application::ChoiceSymbolOrSpecSign(uintptr_t parentWindow, const vtapi::IAPIObjectPtr& param) {
  vtapi::ISymbolOrSpecSignDialogParamPtr sign = param;
  if (!sign) return false;
  const SignChoice choice = dialogs.NextSignChoice(sign->GetSpecialSigns() ? "sign" : "symbol", parentWindow);
  if (!choice.confirmed) return false;
  auto* impl = static_cast<SymbolOrSpecSignDialogParam*>(sign.get());
  impl->code = choice.code;
  // A special sign carries no font. Clearing it matters when the same parameter served an earlier
  // symbol choice, whose font would otherwise remain.
  impl->font = sign->GetSpecialSigns() ? std::wstring() : choice.font;
  return true;
}

std::wstring Application::ChoiceText(uintptr_t parentWindow, const std::wstring& caption) {
  return dialogs.NextTextChoice(caption, parentWindow);
}

std::wstring Application::AskText(uintptr_t parentWindow, const std::wstring& prompt) {
  return dialogs.NextTextAnswer(prompt, parentWindow);
}

bool Application::ChoiceSpecialText(uintptr_t parentWindow, std::wstring& text) {
  return dialogs.NextSpecialTextChoice(text, parentWindow);
}

bool Application::ChoiceColor(uintptr_t parentWindow, const std::wstring& caption, uint32_t& color) {
  return dialogs.NextColorChoice(caption, color, parentWindow);
}

bool Application::GetScreenAvailableGeometry(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
  const ScreenGeometry screen = dialogs.Screen();
  // A screen without a positive width and height counts as unknown, and the caller's four
  // variables stay untouched.
  if (screen.width <= 0 || screen.height <= 0) return false;
  x = screen.x;
  y = screen.y;
  width = screen.width;
  height = screen.height;
  return true;
}

}  // namespace veltra
