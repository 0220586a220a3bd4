// The debug switches scripts change are the client's own: its debug level
// and console, the application's values, the text-number display and the
// memory-status records; the message box asks its report question only
// while the configuration lets boxes show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdMemStatusMan.h"
#include "client/app/QdOskavel.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/ui/QdUIScene.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/MessageBox.h"
#include "rules/tables/DecoratedTexts.h"
#include "testing/TempDir.h"

namespace {

// What a channel of the engine log received while the work ran.
std::string Logged(int iChannel, const std::function<void()>& fnWork) {
  // Sends the channel to a file in a temporary folder, runs the work, then puts the previous
  // destination back. The file is closed before it is read, so the text is complete.
  vtest::TempDir kDir;
  const std::string kLog = kDir / "channel.log";
  const int iFile = NiLogger::OpenLogFile(kLog.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  // Without a file the work is not run, and the text returned matches none of the strings the
  // tests search for, so they fail rather than pass by accident.
  if (iFile < 0) return "(no log file)";
  const int iBefore = NiLogger::GetOutputToLogFile(iChannel);
  NiLogger::SetOutputToLogFile(iChannel, iFile);
  fnWork();
  NiLogger::SetOutputToLogFile(iChannel, iBefore);
  NiLogger::CloseLogFile(iFile);
  return vtest::ReadFile(kLog);
}

class DebugSwitchGlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  // These switches outlive the fixture, so each one goes back to its off state for the tests that
  // follow.
  void TearDown() override {
    ClientSwitches().iOutPutDebugLevel = 0;
    ClientSwitches().iUseDebugConsole = 0;
    TextNumberDisplay().SetTextDebug(false);
    TextNumberDisplay().SetQuestTextDebug(false);
    QdMemStatusMan::Instance().Activate(false);
    ScriptFixture::TearDown();
  }
};

TEST_F(DebugSwitchGlobalsTest, TheDebugLevelAndTheConsoleAreTheClientsSwitches) {
  ClientSwitches().iOutPutDebugLevel = 4;
  EXPECT_TRUE(Is("GetCurrentDebugLevel() == 4"));
  Run("SetDebugLevel(3)");
  EXPECT_EQ(ClientSwitches().iOutPutDebugLevel.load(), 3);
  // Opening from a script gives state 2, and asking a second time leaves it at 2.
  Run("UseDebugConsole(true) UseDebugConsole(true)");
  EXPECT_EQ(ClientSwitches().iUseDebugConsole.load(), 2);
  // A console the configuration opened (state 1) closes too.
  ClientSwitches().iUseDebugConsole = 1;
  Run("UseDebugConsole(false)");
  EXPECT_EQ(ClientSwitches().iUseDebugConsole.load(), 0);
  Run("ActivateMemStatusMan(true)");
  EXPECT_TRUE(QdMemStatusMan::Instance().IsActive());
  Run("ActivateMemStatusMan(false)");
  EXPECT_FALSE(QdMemStatusMan::Instance().IsActive());
}

TEST_F(DebugSwitchGlobalsTest, TheApplicationsValuesChangeOnlyWithTheApplication) {
  EXPECT_TRUE(Is("IsSingleMode()")) << "no application object yet";
  // Without an application object these setters have nothing to change and must simply return. The
  // same calls are repeated below with the object present, where their effect is checked.
  Run("SetSingleMode(false) FPSMethod(2) UPS(30) SetEreaseBackGroundMessage(false)");
  {
    // The block limits the application's lifetime, so it is gone again before the test ends.
    QdOskavel kApp;
    EXPECT_TRUE(Is("IsSingleMode() == false"));
    Run("SetSingleMode(true) FPSMethod(2) UPS(30) SetEreaseBackGroundMessage(false)");
    EXPECT_TRUE(kApp.IsSingleMode());
    EXPECT_TRUE(Is("IsSingleMode()"));
    EXPECT_EQ(kApp.GetFpsMethod(), 2);
    EXPECT_EQ(kApp.GetUpdatesPerSecond(), 30);
    EXPECT_FALSE(kApp.IsEraseBackground());
  }
}

// Each rebuild of the windows reads the interface's path file again, which
// this test has not: the scene reports that once per rebuild.
TEST_F(DebugSwitchGlobalsTest, AChangedTextDisplayRebuildsTheWindowsOnce) {
  // Of the three calls only two change a flag: the first turns the text display on, the second
  // repeats it, and the third turns the quest display on. Rebuilding on each call would give three
  // reports instead of two.
  const std::string kText = Logged(16, [this] {
    QdUIScene kScene;
    Run("SetTextDebug(true, false) SetTextDebug(true, false)");
    EXPECT_TRUE(TextNumberDisplay().TextDebug());
    EXPECT_FALSE(TextNumberDisplay().QuestTextDebug());
    Run("SetTextDebug(true, true)");
    EXPECT_TRUE(TextNumberDisplay().QuestTextDebug());
  });
  size_t uiResets = 0;
  for (size_t at = kText.find("QdUIScene::ResetUI"); at != std::string::npos;
       at = kText.find("QdUIScene::ResetUI", at + 1)) {
    ++uiResets;
  }
  EXPECT_EQ(uiResets, 2u) << "two changes, each reporting the path file it cannot read";
}

// A GUID's "ODS" is the client's debug string of its text.
TEST_F(DebugSwitchGlobalsTest, AGuidsDebugStringIsTheClients) {
  // The text goes in with lower-case digits and comes out in upper case, so it is formatted from
  // the parsed GUID and not echoed.
  const std::string kText = Logged(12, [this] { Run("GUID('0123abcd-89ab-cdef-0123-456789abcdef'):ODS()"); });
  EXPECT_NE(kText.find("[QdOutputDebugString] Guid : 0123ABCD-89AB-CDEF-0123-456789ABCDEF\n"), std::string::npos);
}

// "ShowMessageBox" of section "DEBUG" in the configuration ("../Config.ini"
// without the application object).
TEST_F(DebugSwitchGlobalsTest, TheMessageBoxAsksOnlyWhileBoxesShow) {
  vtest::TempDir kDir;
  std::filesystem::create_directories(kDir / "bin");
  const std::filesystem::path kPrevious = std::filesystem::current_path();
  // The configuration and the report folder are both relative paths. Working from "bin" makes
  // "../Config.ini" the file written below and keeps the report inside the temporary folder.
  std::filesystem::current_path(kDir / "bin");
  win32::MessageBox::ClearShown();
  vtest::WriteFile(kDir / "Config.ini", "[DEBUG]\nShowMessageBox=0\n");
  Run("MessageBox('quiet', 'c')");
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
  // The file is rewritten between two calls in one process, so the setting has to be read again
  // for each box.
  vtest::WriteFile(kDir / "Config.ini", "[DEBUG]\nShowMessageBox=1\n");
  // An answer other than IDOK shows the box but writes no report. The nil text in the same run
  // shows no box at all, which is why only two are counted at the end.
  win32::MessageBox::SetAnswer(0);
  Run("MessageBox('loud', 'c') MessageBox(nil, 'c')");
  // Checked while the temporary folder is still the current one, and before the IDOK case creates
  // the folder.
  const bool bReportOnCancel = std::filesystem::exists("Log/Exception");
  win32::MessageBox::SetAnswer(win32::IDOK);
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kDir / "debug.txt"));
  Run("MessageBox('report', 'c')");
  win32::DebugOutput::SendToStandardError();
  const bool bReportOnOk = std::filesystem::exists("Log/Exception") && !std::filesystem::is_empty("Log/Exception");
  // The old folder comes back before the size assertion, which leaves the function at once when it
  // fails; the results needed from the relative paths are already held in the two flags.
  std::filesystem::current_path(kPrevious);
  EXPECT_NE(vtest::ReadFile(kDir / "debug.txt").find("ErrorReportFile::SetPath - ./Log/Exception\n"), std::string::npos)
      << "the debugger hears where the report goes";
  // Must stop the test on a mismatch, because the next lines index the list.
  ASSERT_EQ(win32::MessageBox::Shown().size(), 2u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].text.rfind(L"loud\n Save Dump File?", 0), 0u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].caption, L"c");
  EXPECT_FALSE(bReportOnCancel);
  EXPECT_TRUE(bReportOnOk) << "the report goes under the error-report folder";
}

}  // namespace
