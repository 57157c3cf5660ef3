#pragma once
// The command objects of the table; each builds its own process on the manager of its run.
#include "WeldingCommand.h"

class SeamsInfoCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class CheckSeamsCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

// The welded-joint process without a preset seam type (the object commands 998 and 999).
class WeldingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class JointSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class AngleSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class TeeSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class OverlapSeamExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class SeamSolidExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class CutSeamsExecuteCommand : public WeldingExecuteCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
};

class GluingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
  // The glued joints keep their own work folder.
  WeldingMngPtr createAppMngr(vtapi::IVeltraDocumentPtr document) override;
};

class ResistanceWeldingExecuteCommand : public WeldingCommand {
 public:
  ProcessBasePtr getProcess(WeldingMngPtr appMng) override;
  WeldingMngPtr createAppMngr(vtapi::IVeltraDocumentPtr document) override;
};
