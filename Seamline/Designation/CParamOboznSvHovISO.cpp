/*
 * Resets one seam to its defaults and checks its intermittent sizes: count and pitch must come
 * together and need a length, while a length alone passes.
 */
#include "CParamOboznSvHovISO.h"

void CParamOboznSvHovISO::Init() { *this = CParamOboznSvHovISO(); }

bool CParamOboznSvHovISO::AnalizDataParam() const {
  const bool count = !m_sNElemHov.empty();
  const bool length = !m_sDlinaHov.empty();
  const bool pitch = !m_sHagElemHov.empty();
  if (m_bUglHov && !(length && pitch)) return false;
  if (pitch && !(length && count)) return false;
  if (count && !(pitch && length)) return false;
  return true;
}
