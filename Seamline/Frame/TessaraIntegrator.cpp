/*
 * Hands out one shared integrator, built on first use, and reduces the host message box's answer
 * to yes or no; without the host it is no.
 */
#include "TessaraIntegrator.h"

#include "SLHelpers.h"

ITessaraIntegrator& getTessaraIntegrator() {
  static TessaraIntegrator integrator;
  return integrator;
}

bool showBalloon(std::wstring message, vtapi::vtMessageTypeEnum dialogType,
                 vtapi::vtMessageButtonSetEnum dialogButtons, bool showModal) {
  if (!g_VeltraApp) return false;
  const int32_t answer = g_VeltraApp->MessageBox(message, L"", dialogType, dialogButtons, showModal);
  return answer == vtapi::vtButtonOk || answer == vtapi::vtButtonYes;
}
