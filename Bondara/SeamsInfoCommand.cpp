#include "SeamsInfoCommand.h"

#include "vp_seams_info.h"

ProcessBasePtr SeamsInfoCommand::getProcess(WeldingMngPtr appMng) {
  return std::make_shared<SeamsInfoProcess>(std::move(appMng));
}
