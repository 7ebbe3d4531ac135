// The verbs of the zq614 command-line tool; each takes the arguments after
// its name and returns the process exit code.
#pragma once

#include <string>
#include <vector>

using VerbArgs = std::vector<std::string>;

int RunShow(const VerbArgs& args);
int RunDiff(const VerbArgs& args);
int RunNew(const VerbArgs& args);
int RunDecode(const VerbArgs& args);
int RunEncode(const VerbArgs& args);
int RunExportCsv(const VerbArgs& args);
int RunImportCsv(const VerbArgs& args);
int RunPlans(const VerbArgs& args);
int RunCheck(const VerbArgs& args);
int RunLink(const VerbArgs& args);
int RunOpenLink(const VerbArgs& args);
#ifdef ZQ614_RADIO_VERBS
int RunRead(const VerbArgs& args);
int RunWrite(const VerbArgs& args);
int RunPorts(const VerbArgs& args);
int RunDoctor(const VerbArgs& args);
int RunFleet(const VerbArgs& args);
int RunSimulate(const VerbArgs& args);
#endif
