#pragma once
// A run folder the client starts in, with the parts of the client a test
// joins: the input managers and the options from the XML folder, the start
// script, and a logo window the script start opens. Tests run the whole
// client in it, with a frame limit, and may act inside its frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/util/POINT2.h"
#include "client/app/tests/AppTestSupport.h"

class QdOskavel;

namespace apptest {

// The path file of the fixture's XML folder.
extern const char kStartUpPaths[];

// The shut-down lines, in their order.
const std::vector<std::string>& ShutDownLines();

// Whether the lines come in this order in the text; the first one missing.
bool InOrder(const std::string& kText, const std::vector<std::string>& kLines, std::string& kMissing);

class ClientRunTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void ClearClientState();

  void WriteAbove(const std::string& kName, const std::string& kText);
  // The render manager's wrapper over the application's renderer, made and
  // released as the program's start-up and shut-down do.
  static void JoinRenderManager();
  // The client's run with the command line; the life-cycle channel's lines.
  std::string Run(const std::wstring& kCommandLine = L"", uint32_t uiFrames = 3);
  // A run whose frames call the action (with the frame's number from 1)
  // after their other turns.
  std::string RunFrames(const std::function<void(QdOskavel&, uint32_t)>& kAction, uint32_t uiFrames = 3);
  std::string ConfigXml();

  WorkingFolder m_kFolder;
  FastClock m_kClock;
  bool m_bCloseDuringLoading = false;

 private:
  bool OpenLogo();

  POINT2 m_kScreenSize;
  bool m_bFixedResolution = true;
};

}  // namespace apptest
