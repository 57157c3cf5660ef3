#pragma once
// Where the export RunCommand hands over to the weld designation command: with the hand-over
// data set in the application object, the command runs for the running command id (200 edit in
// the dialog, 199 set the parameters, 196 edit the texts). Returns whether it succeeded and
// records its error with the application object.
bool ExecuteCommandWeldSymbols();
