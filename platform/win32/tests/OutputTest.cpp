#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/Console.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/LineFilter.h"
#include "testing/TempDir.h"

namespace win32 {
namespace {

TEST(DebugOutputTest, WritesToTheConfiguredFile) {
  vtest::TempDir dir;
  ASSERT_TRUE(DebugOutput::SendToFile(dir / "debug.txt"));
  DebugOutput::WriteWide(L"caf\u00E9\n");
  DebugOutput::WriteNarrow("NiStaticDataManager Initialized\n");
  DebugOutput::SendToStandardError();
  DebugOutput::WriteNarrow("");
  EXPECT_EQ(vtest::ReadFile(dir / "debug.txt"), "caf\xC3\xA9\nNiStaticDataManager Initialized\n");
  EXPECT_FALSE(DebugOutput::SendToFile(dir / "missing/debug.txt"));
}

// The lines holding one of the words, as a judge of the console shows them.
LineFilter::Judge LinesHolding(std::vector<std::string> words) {
  return [words](std::string_view line) {
    for (const std::string& word : words) {
      if (line.find(word) != std::string_view::npos) return std::string(line);
    }
    return std::string();
  };
}

// The whole text goes to the kept file, emptied first; the target shows what
// the judge makes of each line, once its end has come, until keeping stops.
TEST(DebugOutputTest, AKeptFileHoldsEverythingAndTheTargetWhatTheJudgeShows) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "whole.txt", "from an earlier run\n");
  ASSERT_TRUE(DebugOutput::SendToFile(dir / "console.txt"));
  ASSERT_TRUE(DebugOutput::KeepInFile(dir / "whole.txt", LinesHolding({"WARNING", "End Initialization"})));
  DebugOutput::WriteNarrow("Start Initialization\nNiRenderer WARN");
  DebugOutput::WriteWide(L"ING: caf\u00E9\n[QdNiFile] open\n");
  DebugOutput::WriteNarrow("End Initialization\nEnd Initial");
  DebugOutput::StopKeeping();
  DebugOutput::WriteNarrow("after\n");
  DebugOutput::SendToStandardError();
  EXPECT_EQ(vtest::ReadFile(dir / "whole.txt"),
            "Start Initialization\nNiRenderer WARNING: caf\xC3\xA9\n[QdNiFile] open\nEnd Initialization\nEnd Initial");
  EXPECT_EQ(vtest::ReadFile(dir / "console.txt"), "NiRenderer WARNING: caf\xC3\xA9\nEnd Initialization\nafter\n");
  EXPECT_FALSE(DebugOutput::KeepInFile(dir / "missing/whole.txt", nullptr));
}

TEST(LineFilterTest, EachWholeLineGoesToTheJudge) {
  struct Case {
    const char* what;
    LineFilter::Judge judge;
    std::vector<std::string> pieces;
    std::string passed;
  };
  const LineFilter::Judge tellsLength = [](std::string_view line) {
    return std::to_string(line.size()) + "\n";
  };
  const std::vector<Case> cases = {
      {"no judge: everything, as it comes", nullptr, {"a", "b\nc"}, "ab\nc"},
      {"a mark anywhere in the line", LinesHolding({"ERROR"}), {"x\nNiRenderer ERROR: y\nz\n"}, "NiRenderer ERROR: y\n"},
      {"a line split over pieces", LinesHolding({"Failed"}), {"Create", " Failed", "\nnext\n"}, "Create Failed\n"},
      {"a mark split over pieces", LinesHolding({"Failed"}), {"Fai", "led\n"}, "Failed\n"},
      {"a line without its end waits", LinesHolding({"map"}), {"map ready"}, ""},
      {"the judge's own words, the line end counted", tellsLength, {"ab\n\nxyz", "\n"}, "3\n1\n4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineFilter filter(c.judge);
    std::string passed;
    for (const std::string& piece : c.pieces) passed += filter.Pass(piece);
    EXPECT_EQ(passed, c.passed);
  }
}

TEST(ConsoleTest, IgnoresColoursWhenNotATerminal) {
  vtest::TempDir dir;
  ASSERT_TRUE(Console::SendToFile(dir / "console.txt"));
  EXPECT_TRUE(Console::HasOutput());
  Console::SetTextAttribute(0x4F);
  EXPECT_TRUE(Console::Write(L"LV-03,14:05:09,\u00FCber"));
  Console::SetTextAttribute(0x07);
  EXPECT_TRUE(Console::Write(L"\n"));
  Console::SendToStandardOutput();
  EXPECT_EQ(vtest::ReadFile(dir / "console.txt"), "LV-03,14:05:09,\xC3\xBC" "ber\n");
}

TEST(ConsoleTest, CannotAllocateAConsole) {
  vtest::TempDir dir;
  ASSERT_TRUE(DebugOutput::SendToFile(dir / "debug.txt"));
  EXPECT_FALSE(Console::Allocate());
  DebugOutput::SendToStandardError();
  EXPECT_NE(vtest::ReadFile(dir / "debug.txt"), "");
}

// No console was made, so none is let go, and the output stays.
TEST(ConsoleTest, ReleasingLeavesTheOutputAsItWas) {
  vtest::TempDir dir;
  ASSERT_TRUE(DebugOutput::SendToFile(dir / "debug.txt"));
  ASSERT_TRUE(Console::SendToFile(dir / "console.txt"));
  EXPECT_FALSE(Console::Release());
  EXPECT_TRUE(Console::HasOutput());
  EXPECT_TRUE(Console::Write(L"after"));
  Console::SendToStandardOutput();
  DebugOutput::SendToStandardError();
  EXPECT_EQ(vtest::ReadFile(dir / "debug.txt"), "Console::Release: this system made no console to let go\n");
  EXPECT_EQ(vtest::ReadFile(dir / "console.txt"), "after");
}

// Reads what the terminal passed on, waiting for at most a second.
std::string ReadTerminal(int master, size_t wanted) {
  std::string got;
  char buffer[64];
  pollfd ready{master, POLLIN, 0};
  while (got.size() < wanted && poll(&ready, 1, 1000) == 1) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

TEST(ConsoleTest, ColoursATerminalWithAnsiCodes) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !Console::SendToFile(ptsname(master))) {
    if (master >= 0) close(master);
    GTEST_SKIP() << "no pseudo-terminal available";
  }
  Console::SetTextAttribute(0x1C);  // bright red on blue
  Console::Write(L"x");
  Console::SendToStandardOutput();
  const std::string expected = "\x1b[0;91;44mx";
  EXPECT_EQ(ReadTerminal(master, expected.size()), expected);
  close(master);
}

}  // namespace
}  // namespace win32
