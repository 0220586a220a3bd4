// Result-code messages and the log-in message box.
#include <string>

#include "client/net/ResultMessages.h"
#include "client/net/ShowNetMsgBox.h"
#include "client/net/tests/DispatchTestSupport.h"

namespace {

// Checks which message box a result code leads to, and with which text. SetUp replaces the box
// functions of the script side with recorders, so a call appears as its name and arguments.
// Table-driven tests empty the recorded calls before each case, since they would otherwise pile
// up. Codes at or above 0x80000000 are written unsigned and cast, because the functions take a
// signed 32-bit value.
class ResultMessagesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    RecordScripts({"CommonMsgBoxByTextTable", "CommonMsgBox", "QuitMsgBox_ZV", "CallLockMsg"});
  }
};

TEST_F(ResultMessagesTest, ItemResultCodesMapToTheirBoxes) {
  struct Case {
    uint32_t code;
    std::string box;
    std::string log;
  };
  // Several codes share one box, and 0x80004C22 also writes a chat line. The plain code 1 shows
  // that a nonzero result without a box of its own gets 790413.
  const Case cases[] = {
      {0x80004523, "CommonMsgBoxByTextTable(2851,true)", ""},
      {0x80004526, "CommonMsgBoxByTextTable(2851,true)", ""},
      {0x80004528, "CommonMsgBoxByTextTable(790413,true)", ""},
      {0x80004529, "CommonMsgBoxByTextTable(790413,true)", ""},
      {0x80004BBF, "CommonMsgBoxByTextTable(5812,true)", ""},
      {0x80004C22, "CommonMsgBoxByTextTable(790440,true)", "chattt11(790440)"},
      {0x00000001, "CommonMsgBoxByTextTable(790413,true)", ""},
  };
  for (const Case& c : cases) {
    ports.log.clear();
    RunScript("scriptCalls = {}");
    // False means that the result was a failure and has been shown.
    EXPECT_FALSE(ShowItemResultMessage(static_cast<int32_t>(c.code))) << std::hex << c.code;
    EXPECT_EQ(ScriptCalls(), c.box) << std::hex << c.code;
    EXPECT_EQ(ports.Log(), c.log) << std::hex << c.code;
  }
  RunScript("scriptCalls = {}");
  // Zero is the success result: it answers true and opens nothing.
  EXPECT_TRUE(ShowItemResultMessage(0));
  EXPECT_EQ(ScriptCalls(), "");
}

TEST_F(ResultMessagesTest, ResultWarningReactsOnlyToOneCode) {
  Texts({791519});
  ShowResultWarning(0);
  // This is one below the code that warns, so a range check in place of an equality would fail
  // here.
  ShowResultWarning(static_cast<int32_t>(0x80004023));
  EXPECT_EQ(ports.Log(), "");
  ShowResultWarning(static_cast<int32_t>(0x80004024));
  EXPECT_EQ(ports.Log(), "warn(T791519|1,0)");
}

TEST_F(ResultMessagesTest, NetMessageBoxByCodeAndLogInKind) {
  Texts({18000, 18038, 18042, 18089, 110000, 110010});
  struct Case {
    bool autoLogin;
    int32_t code;
    std::wstring text;
    std::string call;
  };
  // With an empty text the number is 18000 plus the code: 38 reads 18038, and -18000 reads text 0.
  // Codes 90 and 100 go to the lock message, counted from 110000 (100 - 90 = 10 gives 110010),
  // while 89 and 101 just outside do not. A text passed in is shown as it is.
  const Case cases[] = {
      {true, 38, L"", "CommonMsgBox(T18038,true)"},
      {true, 42, L"", "QuitMsgBox_ZV(T18042,true)"},
      {false, 42, L"", "CommonMsgBox(T18042,true)"},
      {true, 100, L"", "CallLockMsg(T110010,false)"},
      {false, 90, L"", "CallLockMsg(T110000,true)"},
      {false, 101, L"", "CommonMsgBox(E1,true)"},
      {false, 89, L"", "CommonMsgBox(T18089,true)"},
      {false, -18000, L"", "CommonMsgBox(,true)"},
      {true, 43, L"ready", "CommonMsgBox(ready,true)"},
      {true, 5, L"ready", "QuitMsgBox_ZV(ready,true)"},
  };
  for (const Case& c : cases) {
    ports.autoLogin = c.autoLogin;
    RunScript("scriptCalls = {}");
    ShowNetMsgBox(c.code, c.text);
    EXPECT_EQ(ScriptCalls(), c.call) << c.code;
  }
  ports.autoLogin = false;
  // Web linkage alone is enough to get the quitting box, even with automatic log-in off.
  ports.webLinkage = true;
  RunScript("scriptCalls = {}");
  ShowNetMsgBox(0, L"");
  EXPECT_EQ(ScriptCalls(), "QuitMsgBox_ZV(T18000,true)");
}

}  // namespace
