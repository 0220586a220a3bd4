/*
 * Checks where log messages end up: a numbered channel can write to the debugger, to an open log
 * file, to both or to nothing. Files are opened into numbered slots first, and a channel is then
 * pointed at a slot. The debugger output is redirected into a temporary file so the tests can read
 * it back. Channels, slots and the message callback are static state, so the fixture resets them
 * after each test.
 */
#include "engine/system/NiLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/NiDebugOutput.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

// The callback receives nothing but the text, so it records into a global, which SetUp empties.
std::vector<std::string> g_callbackTexts;
void RecordCallback(const char* text) { g_callbackTexts.push_back(text); }

// Captures the debugger output and leaves every channel and slot as found.
class NiLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(win32::DebugOutput::SendToFile(m_dir / "debugger.txt"));
    g_callbackTexts.clear();
  }
  void TearDown() override {
    // The redirection ends here, while m_dir, which holds the file, still exists.
    win32::DebugOutput::SendToStandardError();
    NiSetMessageCallback(nullptr);
    for (int channel = 0; channel < NiLogger::MAX_CHANNELS; ++channel) {
      NiLogger::SetOutputToDebugger(channel, false);
      NiLogger::SetOutputToLogFile(channel, -1);
      NiLogger::SetTimestamp(channel, false);
    }
    NiLogger::CloseAllLogFiles();
  }
  std::string Debugger() const { return vtest::ReadFile(m_dir / "debugger.txt"); }

  vtest::TempDir m_dir;
};

TEST_F(NiLoggerTest, ChannelsWriteWhereTheyAreSent) {
  std::string path = m_dir / "engine.log";
  int file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  // Slot 0 is expected exactly, which relies on no log file being left open by an earlier test.
  ASSERT_EQ(file, 0);
  NiLogger::SetOutputToLogFile(5, file);
  NiLogger::SetOutputToDebugger(6, true);
  NiLogger::SetOutputToDebugger(5, true);

  NiLogger(5, "to both %d\n", 5);
  NiLogger(6, "debugger only\n");
  NiLogger(4, "disabled\n");
  NiLogger(32, "out of range\n");
  NiLogger(-1, "out of range\n");
  // Channel 6 is enabled, so it is the null format itself that makes this call write nothing.
  NiLogger(6, nullptr);

  EXPECT_EQ(vtest::ReadFile(path), "to both 5\n");  // flushed after each write
  EXPECT_EQ(Debugger(), "to both 5\ndebugger only\n");
  EXPECT_TRUE(NiLogger::IsChannelEnabled(5));
  EXPECT_FALSE(NiLogger::IsChannelEnabled(4));
  EXPECT_FALSE(NiLogger::IsChannelEnabled(32));
  EXPECT_EQ(NiLogger::GetOutputToLogFile(5), 0);
}

TEST_F(NiLoggerTest, LongMessagesAreCut) {
  NiLogger::SetOutputToDebugger(1, true);
  std::string longText(2000, 'x');
  NiLogger(1, "%s", longText.c_str());
  // Of the 2000 characters 1023 remain.
  EXPECT_EQ(Debugger(), std::string(1023, 'x'));

  ASSERT_TRUE(win32::DebugOutput::SendToFile(m_dir / "stamped.txt"));
  NiLogger::SetTimestamp(1, true);
  NiLogger(1, "%s", longText.c_str());
  std::string stamped = vtest::ReadFile(m_dir / "stamped.txt");
  // The timestamp counts towards the same limit. If it took 20 characters with its ": ", 1003 of
  // the text would remain.
  EXPECT_EQ(stamped.size(), 1023u);
  size_t colon = stamped.find(": ");
  ASSERT_NE(colon, std::string::npos);
  EXPECT_NE(stamped.find('.'), std::string::npos);
  EXPECT_EQ(stamped.substr(colon + 2), std::string(1023 - colon - 2, 'x'));
}

TEST_F(NiLoggerTest, TheFileFormWritesChannelSevenRegardless) {
  std::string path = m_dir / "seven.log";
  int file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_APPEND, false, true);
  ASSERT_GE(file, 0);
  // Nothing pointed channel 7 at the slot beforehand: this form does so itself, as the next check
  // shows.
  NiLogger(NiLogger::LogFile{file}, "note %s\n", "one");
  EXPECT_EQ(NiLogger::GetOutputToLogFile(NiLogger::FILE_CHANNEL), file);
  // The file was opened without flushing after each write, so it must be flushed before it is
  // read.
  NiLogger::FlushAllLogFiles();
  EXPECT_EQ(vtest::ReadFile(path), "note one\n");
  NiLogger::CloseLogFile(file);
  NiLogger(NiLogger::FILE_CHANNEL, "closed\n");  // a freed slot is skipped
  EXPECT_EQ(vtest::ReadFile(path), "note one\n");

  // Append mode keeps "note one", and this time each write is flushed, so no explicit flush is
  // needed.
  file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_APPEND, true, false);
  NiLogger(NiLogger::LogFile{file}, "two\n");
  EXPECT_EQ(vtest::ReadFile(path), "note one\ntwo\n");
}

TEST_F(NiLoggerTest, SixteenSlots) {
  std::vector<int> slots;
  for (int i = 0; i < NiLogger::MAX_LOG_FILES; ++i) {
    std::string path = m_dir / ("f" + std::to_string(i));
    slots.push_back(NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, false, false));
    EXPECT_EQ(slots.back(), i);
  }
  EXPECT_EQ(NiLogger::OpenLogFile((m_dir / "f16").c_str(), NiLogger::OPEN_OVERWRITE, false, false), -1);
  EXPECT_EQ(NiLogger::GetOpenLogFileCount(), 16);
  NiLogger::CloseLogFile(3);
  // Closing a free slot or a number past the last slot changes nothing, so the count drops just
  // once, from 16 to 15.
  NiLogger::CloseLogFile(3);
  NiLogger::CloseLogFile(16);
  EXPECT_EQ(NiLogger::GetOpenLogFileCount(), 15);
  // The freed slot is used again.
  EXPECT_EQ(NiLogger::OpenLogFile((m_dir / "again").c_str(), NiLogger::OPEN_OVERWRITE, false, false), 3);
  EXPECT_EQ(NiLogger::OpenLogFile((m_dir / "mode").c_str(), static_cast<NiLogger::OpenMode>(2), false, false), -1);
  NiLogger::CloseAllLogFiles();
  EXPECT_EQ(NiLogger::GetOpenLogFileCount(), 0);
}

TEST_F(NiLoggerTest, AFailedOpenSendsTwoTexts) {
  NiSetMessageCallback(&RecordCallback);
  std::string path = m_dir / "missing/folder/x.log";
  EXPECT_EQ(NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, false, false), -1);
  const std::vector<std::string> expected = {
      "NiLogger::NiLogFile::Init Error - Failed to open the following file:", path};
  EXPECT_EQ(g_callbackTexts, expected);
  // The debugger gets both texts back to back although no channel is enabled, while the callback
  // gets them as two calls.
  EXPECT_EQ(Debugger(), expected[0] + expected[1]);
  EXPECT_EQ(NiLogger::GetOpenLogFileCount(), 0);
}

}  // namespace
