#pragma once
// Where the exports for the 3D library hand over to the weld designation command: with the
// hand-over data set in the application object, the command runs for the running command id
// (200 edit in the dialog, 199 set the parameters, 196 edit the texts), fills the parameters
// without dialog, or recomposes the texts. Each returns whether it succeeded and records its
// error with the application object.
bool ExecuteCommandWeldSymbols();
bool FillDesignationParamSync();
bool UpdateDesignationSymbolTexts();
