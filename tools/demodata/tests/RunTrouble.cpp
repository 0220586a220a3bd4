#include "tools/demodata/tests/RunTrouble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace demodata {

namespace {

namespace fs = std::filesystem;

// What marks a line as an error, an assertion or a missing file.
const std::regex kTrouble(
    "\\[ASSERT\\]|ERROR[: ]|[Ee]rror>|Can't|Cannot|not exist|doesn't exist|[Ff]ailed|FAILED|Magenta|not found|"
    "must be more than|\\[MessageBox\\]");

// The lines a demo run cannot avoid, each with its reason.
const std::vector<std::regex> kAllowed = {
    // The computer check asks DirectDraw for the video memory; this system
    // has none, and the check goes on without the figure.
    std::regex("QdComputerInfo::SetGPUInfo : DirectDrawCreateEx failed"),
    // The demo's shaders are effect files: the binary and text shader
    // libraries find none of their own kind and say so.
    std::regex("NS[BF] (parser|shader) library failed to (parse|load) any shaders!"),
    // The map looks for each model's optional middle and far levels of
    // detail beside it; the demo gives them to a few models only.
    std::regex("\\\\Data\\\\3_World\\\\(Demo01|Home|Town)\\\\[a-z_]+_(mid|low)\\.nif file access but not exist in "),
    // A unit's pilot is made before the unit's level and class arrive, and
    // the guide and the slime are no player class: the class rules are
    // looked up at level 0 and not found (information lines).
    std::regex("Cannot find ClassDef Class\\[[0-9]+\\], Level\\[0\\]"),
    std::regex("\\[QdClassDefMgr::GetAbil\\]-\\[[0-9]+\\]  GetAbil failed\\.\\.\\. Class\\[[0-9]+\\], Level\\[0\\]"),
};

// The map move names the player before the map's pilot of it exists; the
// pilot registry keeps the name for the arrival and logs it.
const std::regex kAllowedErrorLog("\\[QdPilotMan\\] SetPlayerPilot: player is not exit\\([0-9A-F-]+\\)");

bool Allowed(const std::string& line) {
  for (const std::regex& allowed : kAllowed) {
    if (std::regex_search(line, allowed)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> TroubleLines(const std::string& output) {
  std::vector<std::string> trouble;
  for (const std::string& line : Lines(output)) {
    if (std::regex_search(line, kTrouble) && !Allowed(line)) trouble.push_back(line);
  }
  return trouble;
}

std::vector<std::string> ErrorLogTrouble(const std::string& folder) {
  std::vector<std::string> trouble;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= 14 || name.compare(name.size() - 14, 14, "_error_log.txt") != 0) continue;
    for (const std::string& line : Lines(vtest::ReadFile(entry.path().string()))) {
      if (!std::regex_search(line, kAllowedErrorLog)) trouble.push_back(line);
    }
  }
  return trouble;
}

void ExpectNoTrouble(const std::string& debugOutput, const std::string& logFolder) {
  for (const std::string& line : TroubleLines(debugOutput)) ADD_FAILURE() << "debug output: " << line;
  for (const std::string& line : ErrorLogTrouble(logFolder)) ADD_FAILURE() << "error log: " << line;
}

}  // namespace demodata
