/*
 * Fills the table that Command::getCommand searches, one object per id, when the storage is
 * constructed. Ids 2 and 9 to 15 have no entry because RunCommand handles them before it reaches
 * the table.
 */
#include "Frame/CommandStorage.h"

#include "Frame/AngleSeamExecuteCommand.h"
#include "Frame/CheckSeamsCommand.h"
#include "Frame/CutSeamsExecuteCommand.h"
#include "Frame/GluingExecuteCommand.h"
#include "Frame/JointSeamExecuteCommand.h"
#include "Frame/OverlapSeamExecuteCommand.h"
#include "Frame/ResistanceWeldingExecuteCommand.h"
#include "Frame/SeamSolidExecuteCommand.h"
#include "Frame/SeamsInfoCommand.h"
#include "Frame/TeeSeamExecuteCommand.h"
#include "Frame/WeldingExecuteCommand.h"

CommandStorage::CommandStorage() {
  // emplace keeps the first entry of an id, so a second line with the same number would be ignored
  // without an error.
  m_commands.emplace(3, std::make_shared<SeamsInfoCommand>());
  m_commands.emplace(4, std::make_shared<CheckSeamsCommand>());
  // Ids that share a class still get separate objects, so 999 and 998 share no member state.
  m_commands.emplace(999, std::make_shared<WeldingExecuteCommand>());
  m_commands.emplace(998, std::make_shared<WeldingExecuteCommand>());
  m_commands.emplace(7, std::make_shared<JointSeamExecuteCommand>());
  m_commands.emplace(6, std::make_shared<AngleSeamExecuteCommand>());
  m_commands.emplace(5, std::make_shared<TeeSeamExecuteCommand>());
  m_commands.emplace(8, std::make_shared<OverlapSeamExecuteCommand>());
  m_commands.emplace(16, std::make_shared<SeamSolidExecuteCommand>());
  m_commands.emplace(17, std::make_shared<CutSeamsExecuteCommand>());
  m_commands.emplace(996, std::make_shared<SeamSolidExecuteCommand>());
  m_commands.emplace(18, std::make_shared<GluingExecuteCommand>());
  m_commands.emplace(993, std::make_shared<GluingExecuteCommand>());
  m_commands.emplace(19, std::make_shared<ResistanceWeldingExecuteCommand>());
  m_commands.emplace(989, std::make_shared<ResistanceWeldingExecuteCommand>());
}

CommandPtr CommandStorage::get(uint32_t id) const {
  // find leaves the table unchanged for an unknown id, where operator[] would add an empty entry.
  // Repeated calls for one id return the same object, so anything a command stores in itself lasts
  // into its next run.
  const auto found = m_commands.find(id);
  return found == m_commands.end() ? nullptr : found->second;
}
