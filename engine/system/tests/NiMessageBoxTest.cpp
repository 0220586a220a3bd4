/*
 * Checks where message boxes and debug text end up when there is no real user interface. The
 * fixture sends debugger output to a file, which the tests read back, while replaceable hooks
 * record into globals because they are plain function pointers without a context argument.
 */
#include "engine/system/NiMessageBox.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/system/NiDebugOutput.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

std::string g_shown;

int RecordingBox(const char* text, const char* caption, unsigned int flags) {
  g_shown = std::string(caption) + "|" + text + "|" + std::to_string(flags);
  // A non-zero answer tells this hook apart from the default box and from a null hook, which both
  // give 0.
  return 7;
}

std::string g_echo;
void EchoToText(const char* text) { g_echo += text; }

class DebuggerCapture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(win32::DebugOutput::SendToFile(m_dir / "debugger.txt")); }
  // The output target, hook and callback outlive a test, so they are put back here.
  void TearDown() override {
    win32::DebugOutput::SendToStandardError();
    NiSetMessageBoxHook(&NiDefaultMessageBox);
    NiSetMessageCallback(nullptr);
  }
  std::string Debugger() const { return vtest::ReadFile(m_dir / "debugger.txt"); }

  vtest::TempDir m_dir;
};

TEST_F(DebuggerCapture, MessageBoxesGoThroughTheHook) {
  EXPECT_EQ(NiMessageBox("No device", "Error"), 0);
  EXPECT_EQ(Debugger(), "[MessageBox] Error: No device\n");

  NiSetMessageBoxHook(&RecordingBox);
  EXPECT_EQ(NiMessageBox("text", "caption", 16), 7);
  EXPECT_EQ(g_shown, "caption|text|16");

  // With a null hook the box is dropped: the answer is 0 and the debugger file does not grow.
  NiSetMessageBoxHook(nullptr);
  EXPECT_EQ(NiMessageBox("unseen", "none"), 0);
  EXPECT_EQ(Debugger(), "[MessageBox] Error: No device\n");
}

TEST_F(DebuggerCapture, DebugOutputEchoesToTheCallback) {
  g_echo.clear();  // what an earlier round echoed
  NiDebugOutput("a\n");
  NiSetMessageCallback(&EchoToText);
  NiDebugOutput("b\n");
  // This call reaches the debugger but not the callback, so g_echo holds just "b\n"; "a\n" came
  // before the callback was set.
  NiOutputDebugString("c\n");
  EXPECT_EQ(Debugger(), "a\nb\nc\n");
  EXPECT_EQ(g_echo, "b\n");
}

}  // namespace
