#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/win32/Console.h"
#include "platform/win32/DebugOutput.h"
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
