#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/util/ClockService.h"
#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/game/MessengerHost.h"
#include "messenger/game/ZRGameLogin.h"
#include "messenger/log/ZRDebugLog.h"
#include "messenger/log/ZRDebugLogWindow.h"
#include "messenger/session/CZRAuthState.h"
#include "messenger/settings/ZRSettings.h"
#include "messenger/stream/ZRCodePage.h"
#include "messenger/tests/RequestTestSupport.h"
#include "platform/messenger/FakeMessenger.h"
#include "testing/TempDir.h"

namespace {

using Script = FakeMessenger::Script;

class RecordingHost : public MessengerHost {
 public:
  std::wstring GetText(uint32_t number) override { return L"text " + std::to_wstring(number); }
  void CloseWindow(const std::wstring& formId) override { closed.push_back(formId); }
  void ShowMessageBox(const std::wstring& text) override { boxes.push_back(text); }
  uint32_t GetMainWindowId() override { return 0x00ABCDEF; }
  int32_t GetServiceRegion() override { return region; }

  int32_t region = 7;
  std::vector<std::wstring> closed;
  std::vector<std::wstring> boxes;
};

class RecordingWindow : public ZRDebugLogWindow {
 public:
  int AddLine(const std::wstring& line) override {
    lines.push_back(line);
    return static_cast<int>(lines.size() - 1);
  }
  void SelectLine(int) override {}
  std::vector<std::wstring> lines;
};

struct Sent {
  uint32_t code;
  WireBuilder fields;
};

class GameLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeMessenger::Instance().Reset();
    SetZRExecutablePath(vtest::Wide(m_dir / "Vaelorn"));
    SetDebugLogWindow(&m_log);
    State().AddAccount(u"abc", u"hunter2", 0);
    State().SetIssuedPassport(u"PASS-1");
  }
  void TearDown() override {
    CZRAuthState::SetReady(false);
    SetDebugLogWindow(nullptr);
    SetZRExecutablePath(L"");
    FakeMessenger::Instance().Reset();
  }

  static FakeMessengerState& State() { return FakeMessenger::Instance().State(); }
  void Configure(const std::string& lines) { vtest::WriteFile(m_dir / "Vaelorn.ini", "[Settings]\n" + lines); }

  // The calls since the last check, compared with the expected requests.
  void ExpectSent(const std::vector<Sent>& expected) {
    const auto calls = FakeMessenger::Instance().GetCalls();
    ASSERT_EQ(calls.size(), m_seen + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(calls[m_seen + i].code, expected[i].code);
      EXPECT_EQ(calls[m_seen + i].request, RequestFrame(expected[i].fields).Sealed());
    }
    m_seen = calls.size();
  }

  vtest::TempDir m_dir;
  RecordingHost m_host;
  RecordingWindow m_log;
  size_t m_seen = 0;
};

const Sent kLogout{0x1110, WireBuilder().U8(0).U32(0)};
const Sent kPassport{0x2105, WireBuilder().U32(0)};

Sent AccountLogin(const std::u16string& id, const std::u16string& password) {
  return {0x110F, WireBuilder().U32(2).Str(u"").Str(id).Str(password).U32(0).U32(0).Str(u"")};
}

TEST_F(GameLoginTest, RegionSevenStartsTheMessengerAndLogsInByAccount) {
  Configure("AuthServerIP=10.0.0.1\nAuthServerPort=7000\n");
  SetZRCodePage("UTF-8");
  InitZRClient(m_host);
  EXPECT_EQ(ZRCodePage(), "CP932");
  EXPECT_EQ(FakeMessenger::Instance().GetLocale(), 256u);
  EXPECT_EQ(FakeMessenger::Instance().GetRegion(), 504u);
  ExpectSent({
      {0x2104, WireBuilder().U32(256).U32(504)},
      {0x1111, WireBuilder().U32(16810502).U32(0x80000000)},
      {0x8013,
       WireBuilder().Frame(0x6363, 1,
                           WireBuilder().Str(u"").U16(0).Str(u"").U16(0).U8(0).Str(u"10.0.0.1").U16(7000))},
      {0x1002, WireBuilder().U32(0x00ABCDEF).U32(1041)},
  });
  EXPECT_EQ(State().GetGameCode(), 16810502u);
  EXPECT_EQ(State().GetConnSettings().authAddress, u"10.0.0.1");

  std::u16string passport;
  EXPECT_TRUE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport));
  EXPECT_EQ(passport, u"PASS-1");
  ExpectSent({AccountLogin(u"abc", u"hunter2"), kPassport});

  EXPECT_FALSE(ZRLoginAuth(m_host, u"abc", u"wrong", passport));
  EXPECT_EQ(passport, u"");
  ExpectSent({kLogout, AccountLogin(u"abc", u"wrong")});
  EXPECT_EQ(m_host.boxes, std::vector<std::wstring>{L"text 18012"});
  EXPECT_EQ(m_host.closed, std::vector<std::wstring>{L"SFRM_MSG_LOCK"});
}

TEST_F(GameLoginTest, StartUpLogsItsStepsWithoutSecrets) {
  Configure("MessengerServerIP=m.example\nMessengerServerPort=9000\n");
  {
    Kt::ManualClock clock;
    clock.SetLocalTime(2023, 3, 2, 9, 5, 3);
    InitZRClient(m_host);
  }
  std::u16string passport;
  ASSERT_TRUE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport));
  const std::wstring stamp = L"2023/03/02 09:05:03, ";
  const std::vector<std::wstring> expected = {
      L"",
      stamp + L"Client begins...",
      L"    Locale ID: kLocaleID_JP",
      L"    Region Code: 504",
      L"    Game Code: kGameCode_Unknown",
      L"",
      stamp + L"_zrco.SetLocaleAndRegion( kLocaleID_JP, kRegionCode_JP6 ): OK!",
      L"",
      stamp + L"_zrco.Initialize( kGameCode_Unknown ): OK!",
      L"",
      stamp + L"_zrco.SetConnConfig( CZRConnConfig( \"m.example\", 9000, \"\", 0, FALSE, \"\", 0 ) ): OK!",
      L"",
      stamp + L"_zrco.RegisterCallbackMessage( 0x00abcdef, WM_ZREVENT ): OK!",
  };
  EXPECT_EQ(m_log.lines, expected);
  // Nothing of the password or the passport stays behind.
  const uint8_t* area = CZRFuncCaller::GetInstance().GetReplyArea();
  EXPECT_TRUE(std::all_of(area, area + CZRFuncCaller::kReplyAreaSize, [](uint8_t b) { return b == 0; }));
}

TEST_F(GameLoginTest, UnconfiguredServersAreNotSent) {
  Configure("AuthServerIP=10.0.0.1\nSessionServerPort=7000\n");
  InitZRClient(m_host);
  const auto calls = FakeMessenger::Instance().GetCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].code, 0x1002u);
  EXPECT_FALSE(State().HasConnSettings());
}

TEST_F(GameLoginTest, RefusedLocaleStopsStartUpAndEveryAccountLogIn) {
  FakeMessenger::Instance().SetAcceptLocale(false);
  InitZRClient(m_host);
  EXPECT_TRUE(FakeMessenger::Instance().GetCalls().empty());
  std::u16string passport;
  EXPECT_FALSE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport));
  ExpectSent({});  // no log-in request
  EXPECT_FALSE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport));
  ExpectSent({kLogout});  // the earlier attempt is logged out, then it stops
  EXPECT_EQ(m_host.boxes, (std::vector<std::wstring>{L"text 18061", L"text 18061"}));
}

TEST_F(GameLoginTest, PassportLogInGoesOutWhateverTheLocaleGave) {
  FakeMessenger::Instance().SetAcceptLocale(false);
  InitZRClient(m_host);
  State().AddPassport(u"PASS-0", 0);
  std::u16string passport;
  EXPECT_TRUE(ZRLoginAuthByPassport(m_host, u"PASS-0", passport));
  EXPECT_EQ(passport, u"PASS-1");
  const auto calls = FakeMessenger::Instance().GetCalls();
  ASSERT_EQ(calls.size(), 2u);  // no log-out first
  EXPECT_EQ(calls[0].code, 0x110Fu);
  EXPECT_EQ(calls[1].code, 0x2105u);
  EXPECT_TRUE(m_host.boxes.empty());
}

TEST_F(GameLoginTest, FailedStepStopsTheLaterOnes) {
  Script refused;
  refused.returnValue = 0;
  FakeMessenger::Instance().SetScript(0x1111, refused);
  InitZRClient(m_host);
  ExpectSent({{0x2104, WireBuilder().U32(256).U32(504)}, {0x1111, WireBuilder().U32(16810502).U32(0x80000000)}});
  std::u16string passport;
  EXPECT_TRUE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport));  // the locale was accepted
  ExpectSent({AccountLogin(u"abc", u"hunter2"), kPassport});
}

TEST_F(GameLoginTest, OtherRegionsSendNothing) {
  m_host.region = 5;
  InitZRClient(m_host);
  EXPECT_TRUE(FakeMessenger::Instance().GetCalls().empty());
}

TEST_F(GameLoginTest, LogInResultsShowTheirTexts) {
  InitZRClient(m_host);
  const std::pair<uint32_t, uint32_t> cases[] = {
      {20002, 18057}, {20010, 18037}, {20025, 18011}, {20026, 18012}, {20027, 18048},
      {30002, 18046}, {30003, 18046}, {20000, 18002}, {20015, 18002}, {12345, 18002},
  };
  for (const auto& [code, text] : cases) {
    m_host.boxes.clear();
    Script script;
    script.reply = [code = code](const FakeMessenger::Bytes&) {
      return WireBuilder().Frame(0x666F, 1, WireBuilder().U32(1).U32(code)).Get();
    };
    FakeMessenger::Instance().SetScript(0x110F, script);
    std::u16string passport = u"old";
    EXPECT_FALSE(ZRLoginAuth(m_host, u"abc", u"hunter2", passport)) << code;
    EXPECT_EQ(passport, u"");
    EXPECT_EQ(m_host.boxes, std::vector<std::wstring>{L"text " + std::to_wstring(text)}) << code;
  }
}

TEST_F(GameLoginTest, PassportIsCutTo1023AndAFailedFetchStillLogsIn) {
  InitZRClient(m_host);
  State().AddPassport(u"PASS-0", 0);
  State().SetIssuedPassport(std::u16string(2000, u'p'));
  std::u16string passport;
  EXPECT_TRUE(ZRLoginAuthByPassport(m_host, u"PASS-0", passport));
  EXPECT_EQ(passport, std::u16string(1023, u'p'));
  const auto calls = FakeMessenger::Instance().GetCalls();
  EXPECT_EQ(calls[calls.size() - 2].request,
            RequestFrame(WireBuilder().U32(1).Str(u"PASS-0").Str(u"").Str(u"").U32(0).U32(0).Str(u"")).Sealed());

  Script refused;
  refused.returnValue = 0;
  FakeMessenger::Instance().SetScript(0x2105, refused);
  passport = u"stale";
  EXPECT_TRUE(ZRLoginAuthByPassport(m_host, u"PASS-0", passport));
  EXPECT_EQ(passport, u"");
  EXPECT_TRUE(m_host.boxes.empty());
}

}  // namespace
