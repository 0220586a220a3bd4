#pragma once
// The command line of the pack tool: builds a pack from a folder, lists a
// pack, extracts a file, upgrades a pack, reads, sets and checks its version
// and compares two packs. Results go to out, messages to err, and so does
// the progress line of long runs when asked for (on a terminal).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"

namespace Kt {

class PackTool {
 public:
  // Exit codes.
  static constexpr int kSuccess = 0;
  static constexpr int kDifferent = 1;  // check-version and compare found a difference
  static constexpr int kFailure = 2;

  PackTool(std::ostream& out, std::ostream& err, bool showProgress);
  PackTool(const PackTool&) = delete;
  PackTool& operator=(const PackTool&) = delete;

  // Runs the arguments after the program name; returns the exit code.
  int Run(const std::vector<std::string>& args);

 private:
  int Build(const std::string& folder, const std::string& pack);
  int List(const std::string& pack);
  int Extract(const std::string& pack, const std::string& file, const std::string& target);
  int Upgrade(const std::string& pack);
  int Version(const std::string& pack);
  int SetVersion(const std::string& pack, const std::string& version);
  int CheckVersion(const std::string& pack, const std::string& version);
  int Compare(const std::string& first, const std::string& second);

  int Usage();
  int Fail(const std::string& message);
  std::shared_ptr<DataPack> Open(const std::string& pack);
  void ShowProgress(QdDataPackManager::EProgress stage, uint32_t total);
  void EndProgress();

  std::ostream& m_out;
  std::ostream& m_err;
  const bool m_showProgress;
  QdDataPackManager::EProgress m_stage = QdDataPackManager::EProgress::Scan;
  uint32_t m_done = 0;      // files of the stage so far
  bool m_counting = false;  // a stage is being counted
  bool m_progressShown = false;
};

}  // namespace Kt
