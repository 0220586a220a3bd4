#pragma once
// What counts as trouble in a demo run of the client: a line of its debug
// output that shows an error, an assertion or a missing file, and any line
// of its error logs.
#include <string>
#include <vector>

namespace demodata {

std::vector<std::string> Lines(const std::string& text);

// The output's lines that show trouble.
std::vector<std::string> TroubleLines(const std::string& output);
// The lines of the error logs in the folder that show trouble.
std::vector<std::string> ErrorLogTrouble(const std::string& folder);

// A run that wrote no trouble: its whole debug output (the terminal of a
// client started by itself, the debug log of scripts/run.sh) and the error
// logs in its log folder (bin/Log) hold none.
void ExpectNoTrouble(const std::string& debugOutput, const std::string& logFolder);

}  // namespace demodata
