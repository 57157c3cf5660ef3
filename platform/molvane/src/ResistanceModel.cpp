/*
 * Stores the data of resistance welds: the macro object, the leader texts and the list of welded
 * parts, with out-of-range indexes ignored.
 */
#include "molvane/ResistanceModel.h"

#include <algorithm>

void ResistanceSingleObjModel::fillMacroObjBySeamlineParam(const std::wstring& libFileName, const std::wstring& libName,
                                                           uint32_t editCommand, const std::vector<uint8_t>& params2D) {
  m_macroObject = {libFileName, libName, editCommand, params2D};
}

const std::wstring& ResistanceSingleObjModel::getLeaderText(LeaderTextType type) const {
  // Static because a reference is returned, which must outlive the call.
  static const std::wstring none;
  // A negative type becomes a huge size_t, so the one comparison below covers both ends.
  const auto index = static_cast<size_t>(type);
  return index < m_leaderTexts.size() ? m_leaderTexts[index] : none;
}

void ResistanceSingleObjModel::setLeaderText(LeaderTextType type, const std::wstring& text) {
  const auto index = static_cast<size_t>(type);
  if (index < m_leaderTexts.size()) m_leaderTexts[index] = text;
}

// Works as a toggle: adding a part that is already listed removes it, so the list holds no
// duplicates through this method.
void ResistanceCompObjModelParam::addRemovePart(const CompTrObject& part) {
  const auto present = std::find(m_weldedParts.begin(), m_weldedParts.end(), part);
  if (present != m_weldedParts.end()) {
    m_weldedParts.erase(present);
    return;
  }
  m_weldedParts.push_back(part);
}

void ResistanceCompObjModelParam::removePartByIndex(size_t index) {
  if (index < m_weldedParts.size()) m_weldedParts.erase(m_weldedParts.begin() + static_cast<std::ptrdiff_t>(index));
}
