/*
 * Checks how log lines are built, filtered by level and passed to outputs, and the byte form of a
 * log's registration. Fixed clocks, capturing streams and redirected console and trace channels
 * make the results exact.
 */
#include "base/log/QdDebugLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/log/QdDebugLog_Wrapper.h"
#include "base/log/QdXLogStream_Console.h"
#include "base/log/QdXLogStream_Trace.h"
#include "base/log/tagInitLogDesc.h"
#include "base/log/tests/LogTestSupport.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "platform/win32/Console.h"
#include "platform/win32/DebugOutput.h"

namespace {

using logtest::Captured;
using logtest::CaptureStream;

TEST(DebugLogTest, LineFormat) {
  logtest::FixedClock clock(2023, 1, 14, 14, 5, 9);
  Kt::QdDebugLog log(200);
  struct Case {
    int32_t level;
    std::wstring line;
  };
  const Case cases[] = {
      {3, L"LV-03,14:05:09,text"},
      {0, L"LV-00,14:05:09,text"},
      {42, L"LV-42,14:05:09,text"},
      // The time always starts at character 6, over the comma of a wider level.
      {100, L"LV-10014:05:09,text"},
      // A negative level is a more severe record, written like any other.
      {-1, L"LV--1,14:05:09,text"},
      {-100, L"LV--1014:05:09,text"},
  };
  // The time at character 6 leaves six for the level part: 100 fits as "LV-100", while -100 loses
  // its last digit and shows as "LV--10".
  for (const Case& c : cases) {
    // The old content shows that MakeLine replaces the string and does not append to it.
    std::wstring line = L"stale";
    ASSERT_EQ(log.MakeLine(line, c.level, L"text"), 0) << c.level;
    EXPECT_EQ(line, c.line);
  }
  log.SetHeader(0);
  std::wstring line;
  ASSERT_EQ(log.MakeLine(line, 3, L"text"), 0);
  EXPECT_EQ(line, L"text");
}

// The maximum itself passes: 5 is taken and 6 refused. The extreme values guard against a check by
// subtraction, where INT32_MIN - 5 would overflow.
TEST(DebugLogTest, OnlyLevelsAboveTheMaximumAreRefused) {
  Kt::QdDebugLog log(5);
  std::wstring line;
  EXPECT_EQ(log.MakeLine(line, 5, L"x"), 0);
  EXPECT_EQ(log.MakeLine(line, 6, L"x"), Kt::E_FAIL);
  EXPECT_EQ(log.MakeLine(line, INT32_MAX, L"x"), Kt::E_FAIL);
  EXPECT_EQ(log.MakeLine(line, -1, L"x"), 0);
  EXPECT_EQ(log.MakeLine(line, INT32_MIN, L"x"), 0);
}

TEST(DebugLogTest, OutputsById) {
  // The log takes ownership of each CaptureStream, so the lines are gathered in a shared object
  // that can still be read after RemoveStream.
  auto captured = std::make_shared<Captured>();
  Kt::QdDebugLog_Wrapper log;
  log.SetHeader(false);
  log.SetMaxLevel(2);
  ASSERT_EQ(log.AddStream(4, std::make_unique<CaptureStream>(captured)), 0);
  EXPECT_EQ(log.AddStream(4, std::make_unique<CaptureStream>(captured)), Kt::E_FAIL);
  EXPECT_EQ(log.Log(2, L"kept"), 0);
  EXPECT_EQ(log.Log(3, L"dropped"), Kt::E_FAIL);
  ASSERT_EQ(log.EnableStream(4, false), 0);
  // A disabled output, or no output at all, still counts as success; only the level makes Log fail
  // here.
  EXPECT_EQ(log.Log(0, L"silenced"), 0);
  ASSERT_EQ(log.EnableStream(4, true), 0);
  EXPECT_EQ(log.Log(0, L"again"), 0);
  EXPECT_EQ(log.EnableStream(1, true), Kt::E_FAIL);
  EXPECT_EQ(log.RemoveStream(1), Kt::E_FAIL);
  ASSERT_EQ(log.RemoveStream(4), 0);
  EXPECT_EQ(log.Log(0, L"nowhere"), 0);
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"kept", L"again"}));
}

// A text from data is never a format: conversions are checked against their
// arguments, and a failed formatting logs the format as it stands.
TEST(DebugLogTest, LogFChecksItsArguments) {
  auto captured = std::make_shared<Captured>();
  Kt::QdDebugLog_Wrapper log;
  log.SetHeader(false);
  ASSERT_EQ(log.AddStream(2, std::make_unique<CaptureStream>(captured)), 0);
  EXPECT_EQ(log.LogF(0, L"%s has %d items", L"bag", 3), 0);
  // The number 7 does not fit %s, so the format itself is logged and the call still succeeds.
  EXPECT_EQ(log.LogF(0, L"%s%s%n", 7), 0);
  // A std::wstring object is not accepted for %s either, even an empty one; the format comes out
  // unchanged.
  EXPECT_EQ(log.LogF(0, L"%s", std::wstring()), 0);
  // No maximum was set on this log, and its initial one takes level 0 but not level 1.
  EXPECT_EQ(log.LogF(1, L"%d", 1), Kt::E_FAIL);
  EXPECT_EQ(log.LogF(0, nullptr), Kt::E_FAIL);
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"bag has 3 items", L"%s%s%n", L"%s"}));
}

TEST(DebugLogTest, ConsoleAndTraceOutputs) {
  vtest::TempDir dir;
  ASSERT_TRUE(win32::Console::SendToFile(dir / "console.txt"));
  ASSERT_TRUE(win32::DebugOutput::SendToFile(dir / "trace.txt"));
  {
    Kt::QdXLogStream_Console console;
    // Ten colours cover levels 0 to 9, so level 9 is the last one written and level 10 fails.
    ASSERT_EQ(console.Setup(15, {4, 6, 5, 3, 1, 2, 8, 0, 0, 0}), 0);
    EXPECT_TRUE(console.Write(L"level nine", 9));
    EXPECT_FALSE(console.Write(L"level ten", 10));
    EXPECT_FALSE(console.Write(L"negative", -1));
    console.SetEnabled(0);
    EXPECT_TRUE(console.Write(L"disabled", 0));

    Kt::QdXLogStream_Trace trace;
    EXPECT_TRUE(trace.Write(L"traced", 0));
  }
  // Both channels belong to the whole process, so they are put back before the files are read.
  win32::Console::SendToStandardOutput();
  win32::DebugOutput::SendToStandardError();
  // Only the text is expected: the attribute changes around a line leave no bytes in the
  // redirected file.
  EXPECT_EQ(vtest::ReadFile(dir / "console.txt"), "level nine\n");
  EXPECT_EQ(vtest::ReadFile(dir / "trace.txt"), "traced\n");
}

TEST(DebugLogTest, RegistrationStreamForm) {
  // Fields in order: three 4-byte numbers, two wide texts and a narrow one
  // with 32-bit counts, then the maximum level.
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 7);
  // 0x105 combines kFile (0x1), kConsole (0x4) and kNoHeader (0x100).
  vtest::PutU32(bytes, 0x105);
  vtest::PutU32(bytes, 15);
  // The count is in characters, not bytes: 5 stands before the ten UTF-16 bytes of "./Log".
  vtest::PutU32(bytes, 5);
  vtest::PutUtf16(bytes, u"./Log");
  vtest::PutU32(bytes, 6);
  vtest::PutUtf16(bytes, u"client");
  vtest::PutU32(bytes, 3);
  bytes.insert(bytes.end(), {'k', 'o', 'r'});
  // All bits set must come back as -1, since the maximum level is signed.
  vtest::PutU32(bytes, 0xFFFFFFFF);

  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  tagInitLogDesc desc;
  ASSERT_TRUE(desc.ReadFromPacket(stream));
  EXPECT_EQ(desc.m_dwLogID, 7u);
  EXPECT_EQ(desc.m_dwOutputFlags, 0x105u);
  EXPECT_EQ(desc.m_dwConsoleAttribute, 15u);
  EXPECT_EQ(desc.m_kFolder, L"./Log");
  EXPECT_EQ(desc.m_kLogName, L"client");
  EXPECT_EQ(desc.m_kLocaleName, "kor");
  EXPECT_EQ(desc.m_iMaxLevel, -1);

  Kt::Stream written;
  desc.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);

  // A count beyond the bytes is refused.
  Kt::Stream cut;
  // Twenty bytes hold the three numbers (12), the folder's count (4) and only two of its five
  // characters (4).
  cut.Push(bytes.data(), 20);
  EXPECT_FALSE(tagInitLogDesc().ReadFromPacket(cut));
}

}  // namespace
