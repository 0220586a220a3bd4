/*
 * Gathers suspicious lines from a run's captured output and from its error log files, and turns
 * each one into a test failure. The output is filtered by pattern, while a log line counts
 * whatever it says.
 */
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

}  // namespace

// A final newline adds no empty line, but blank lines inside the text are kept: "a\n\nb\n" gives
// "a", "", "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> TroubleLines(const std::string& output) {
  std::vector<std::string> trouble;
  for (const std::string& line : Lines(output)) {
    if (std::regex_search(line, kTrouble)) trouble.push_back(line);
  }
  return trouble;
}

// Throws if the folder can't be opened; the order of the files is unspecified.
std::vector<std::string> ErrorLogTrouble(const std::string& folder) {
  std::vector<std::string> trouble;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The suffix has 14 characters; the size check keeps the subtraction from wrapping and skips a
    // file named just "_error_log.txt".
    if (name.size() <= 14 || name.compare(name.size() - 14, 14, "_error_log.txt") != 0) continue;
    for (const std::string& line : Lines(vtest::ReadFile(entry.path().string()))) trouble.push_back(line);
  }
  return trouble;
}

// ADD_FAILURE doesn't end the test, so one call reports all the lines found.
void ExpectNoTrouble(const std::string& debugOutput, const std::string& logFolder) {
  for (const std::string& line : TroubleLines(debugOutput)) ADD_FAILURE() << "debug output: " << line;
  for (const std::string& line : ErrorLogTrouble(logFolder)) ADD_FAILURE() << "error log: " << line;
}

}  // namespace demodata
