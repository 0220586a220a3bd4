#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/QdMacroCheck.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "platform/win32/Clipboard.h"
#include "rules/units/tests/FakeUnit.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

// The mission windows' coupon request, kept as the narrow texts asked.
class CouponRequests : public IUIMissionPort {
 public:
  void SendCommand13497(int32_t) override {}
  void SendCommand13507(int32_t) override {}
  void SendCommand13514() override {}
  void SetExpeditionCloseRequest(int32_t) override {}
  // Records the text before answering, so a refused coupon still shows up in coupons. A test can
  // therefore tell a refusal from a request that was never made.
  bool SendTakeCoupon(const char* coupon) override {
    coupons.push_back(coupon);
    return accept;
  }
  void AskInstallGuardian(XUI::CXUI_Wnd*) override {}
  void LearnSkill(XUI::CXUI_Wnd*) override {}
  void ShowGuardianToolTip(int32_t, POINT2) override {}
  void ShowDefenceSkillToolTip(int32_t, int32_t, POINT2) override {}
  CEffect* FindDefenceSkillEffect(int32_t, const Kt::GUID&) override { return nullptr; }

  std::vector<std::string> coupons;
  bool accept = true;
};

class EventGlobalsTest : public UIScriptTest {
 protected:
  // The base SetUp runs first because the layout and the texts go into what it prepares. LINE is
  // declared on its own since LIST_TEXT names it as the element for its rows. The two texts are
  // short markers that the tests look for in script_.warnings.
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="SFRM_EVENT_COUPON" W="200" H="50"><EDIT ID="EDT_COUPON" W="200" H="20"/></FORM>
      <FORM ID="SFRM_TRY_EVENT_COUPON" W="200" H="50"/>
      <FORM ID="LINE" W="200" H="10" FONT="Font_Text"/>
      <FORM ID="FRM_CALL_ORDER" W="300" H="200">
        <LIST ID="LIST_TEXT" W="200" H="60" ELEMENT_ID="LINE"/>
        <FORM ID="FRM_PASSCODE" W="200" H="20"/><FORM ID="FRM_TIME" W="200" H="20"/>
        <FORM ID="FRM_NFY_TEXT" W="200" H="20"/>
      </FORM>
    </XUI>)");
    texts_.SetText(1971, L"bad coupon");
    texts_.SetText(790206, L"answer first");
    // The port is a bare pointer to a member of this test, so it must be cleared before the test
    // object goes away.
    FeaturePorts().missions = &coupons_;
  }
  // Undoes whatever would outlive the test: the port pointer, the pending macro check, a clipboard
  // switched off by a test, and the open windows. Windows are released before the base class takes
  // down the fixture they were created in.
  void TearDown() override {
    FeaturePorts().missions = nullptr;
    QdMacroCheck::Instance().Clear();
    win32::Clipboard::SetAvailable(true);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Gives null both for a window that is not active and for one that is closed but still listed by
  // the manager, so callers need only one null check.
  XUI::CXUI_Wnd* Active(const wchar_t* id) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
    return window != nullptr && !window->IsClosed() ? window : nullptr;
  }
  std::wstring Clipboard() {
    std::wstring text;
    win32::Clipboard::Open();
    win32::Clipboard::GetText(text);
    win32::Clipboard::Close();
    return text;
  }

  CouponRequests coupons_;
};

// Tries the lengths on either side of both limits: 7 and 33 are refused, 8 and 32 pass. The limit
// applies to the word given to RecvCouponWord. The text in the edit box has only five characters
// and is still sent.
TEST_F(EventGlobalsTest, CouponsOfEightToThirtyTwoCharactersAreSentAsTyped) {
  const struct {
    std::string word;
    bool accepted;
  } cases[] = {{"", false},
               {"ABCDEFG", false},
               {std::string(33, 'X'), false},
               {"ABCDEFGH", true},
               {std::string(32, 'Y'), true}};
  for (const auto& c : cases) {
    // Each case starts without windows, warnings or recorded coupons, so nothing from the case
    // before can satisfy its checks.
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    script_.warnings.clear();
    coupons_.coupons.clear();
    Open(L"SFRM_EVENT_COUPON")->GetControl(L"EDT_COUPON")->VSetText(L"TYPED");
    // Both calls run even for a bad word. After a refusal the second window was never opened, so
    // SendEventCoupon finds nothing to send and coupons stays empty.
    RunScript("RecvCouponWord(WideString('" + c.word + "')) SendEventCoupon()");
    if (!c.accepted) {
      // A recorded warning reads as text, number and flag joined by bars, so a refused word gives
      // the bad coupon text with 1 and 0.
      EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"bad coupon|1|0"})) << c.word.size();
      EXPECT_TRUE(coupons_.coupons.empty());
      EXPECT_NE(Active(L"SFRM_EVENT_COUPON"), nullptr);
      continue;
    }
    EXPECT_TRUE(script_.warnings.empty());
    EXPECT_EQ(Active(L"SFRM_EVENT_COUPON"), nullptr);
    EXPECT_EQ(Active(L"SFRM_TRY_EVENT_COUPON"), nullptr) << "closed once sent";
    EXPECT_EQ(coupons_.coupons, std::vector<std::string>{"TYPED"}) << "the typed text, not the argument";
  }
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  script_.warnings.clear();
  RunScript("RecvCouponWord(WideString('ABCDEFGH'))");
  EXPECT_TRUE(script_.warnings.empty()) << "a good word without the coupon window does nothing";
  EXPECT_EQ(Active(L"SFRM_TRY_EVENT_COUPON"), nullptr);
}

// The second window closes only after the port accepts. With accept set to false the request is
// recorded once, and the window stays open with its text.
TEST_F(EventGlobalsTest, ARefusedCouponKeepsItsWindow) {
  coupons_.accept = false;
  Open(L"SFRM_EVENT_COUPON")->GetControl(L"EDT_COUPON")->VSetText(L"ABCDEFGH");
  RunScript("RecvCouponWord(WideString('ABCDEFGH')) SendEventCoupon()");
  EXPECT_EQ(coupons_.coupons, std::vector<std::string>{"ABCDEFGH"});
  ASSERT_NE(Active(L"SFRM_TRY_EVENT_COUPON"), nullptr);
  std::vector<uint8_t> kept;
  Active(L"SFRM_TRY_EVENT_COUPON")->GetCustomDataVector(kept);
  // The text waits in the window's custom data between the two calls. Eight characters take 16
  // bytes, low byte first, with no terminator at the end.
  EXPECT_EQ(kept, (std::vector<uint8_t>{'A', 0, 'B', 0, 'C', 0, 'D', 0, 'E', 0, 'F', 0, 'G', 0, 'H', 0}))
      << "kept as UTF-16";
  // Without a port both send functions must return quietly. The window from the refused attempt is
  // still open here, so SendEventCoupon really does reach the missing port.
  FeaturePorts().missions = nullptr;
  RunScript("SendEventCoupon() SendEventNameCoupon()");
  EXPECT_NE(Active(L"SFRM_TRY_EVENT_COUPON"), nullptr) << "no mission windows, nothing sent";
  EXPECT_TRUE(script_.sent.empty());
}

// The last SendEventCoupon adds nothing because no window holds a coupon, which leaves the empty
// name coupon as the only entry. An order answer is two fixed bytes and a signed 32-bit number,
// low byte first, so -2 becomes FE FF FF FF.
TEST_F(EventGlobalsTest, PacketsOfTheNameCouponAndTheOrderAnswer) {
  RunScript("SendEventNameCoupon() SendOrderPassward(5) SendOrderPassward(-2) SendEventCoupon()");
  EXPECT_EQ(coupons_.coupons, std::vector<std::string>{""}) << "the name coupon is empty";
  EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes("76 40 05 00 00 00"),
                                                             vtest::HexBytes("76 40 FE FF FF FF")}));
}

// The event store and the gem store send identical bytes. What differs is the store type kept on
// the client, 10 after the first request and 0 after the second, so it must be set on each
// request. The defence request adds its number 3 as four bytes, while its flag does not appear in
// the packet.
TEST_F(EventGlobalsTest, GemAndEventStoresAreAskedFromTheirNpc) {
  const std::string npc = "GUID()";
  EXPECT_EQ(ErrorOf("SendReqEventStore(" + npc + ")"), "");
  EXPECT_TRUE(Is("GetGemStoreType() == 10"));
  RunScript("SendReqGemStore(" + npc + ")");
  EXPECT_TRUE(Is("GetGemStoreType() == 0"));
  RunScript("SendReqDefGemStore(" + npc + ", 3, true) SetGemStoreType(7)");
  EXPECT_EQ(script_.gemStoreType, 7);
  const std::string guid = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
  EXPECT_EQ(script_.sent,
            (std::vector<std::vector<uint8_t>>{vtest::HexBytes("E1 42 " + guid), vtest::HexBytes("E1 42 " + guid),
                                               vtest::HexBytes("E5 42 " + guid + " 03 00 00 00")}));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetGemStoreNpc", "SetGemStoreNpc", "SetGemStoreNpc defence"}));
}

TEST_F(EventGlobalsTest, NoticesAndTheNextFullHour) {
  // The result is 3600 less the seconds already gone in the current hour. 12:59:30 leaves 30, and
  // 7260 is 60 seconds into its hour and leaves 3540. Exactly on the hour the answer is a whole
  // 3600, not 0.
  const struct {
    int64_t seconds;
    int32_t left;
  } cases[] = {{12 * 3600 + 59 * 60 + 30, 30}, {0, 3600}, {3599, 1}, {7200 + 60, 3540}};
  for (const auto& c : cases) {
    script_.gameSeconds = c.seconds;
    EXPECT_TRUE(Is("GetNextIngameNoticeShowTimeInSec() == " + std::to_string(c.left))) << c.seconds;
  }
  RunScript("Notice_Show(WideString('Boss soon'), 2, true) Notice_Show(WideString('x'), 0, false)");
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"Boss soon|2|1", L"x|0|0"}));
}

// A name may come from the pilots or from the party, and each GUID here is known to only one of
// them. The call returns false for an unknown or null GUID, and also for a known pilot when the
// clipboard cannot be used.
TEST_F(EventGlobalsTest, NamesGoToTheClipboardFromPilotsOrTheParty) {
  Kt::GUID pilot, member, stranger;
  pilot.Generate();
  member.Generate();
  stranger.Generate();
  script_.pilotNames[pilot] = L"Aria";
  script_.partyNames[member] = L"Bram";
  const auto copy = [&](const Kt::GUID& guid) {
    return Is("CopyPlayerNameToClipBoard(GUID('" + MB(guid.str()) + "'))");
  };
  EXPECT_TRUE(copy(pilot));
  EXPECT_EQ(Clipboard(), L"Aria");
  EXPECT_TRUE(copy(member));
  EXPECT_EQ(Clipboard(), L"Bram");
  EXPECT_FALSE(copy(stranger));
  EXPECT_FALSE(copy(Kt::GUID()));
  win32::Clipboard::SetAvailable(false);
  EXPECT_FALSE(copy(pilot));
}

TEST_F(EventGlobalsTest, TradeStartsOnlyBetweenKnownParties) {
  Kt::GUID trade, other;
  trade.Generate();
  other.Generate();
  // Empties the log so that the message found below can only come from the next script.
  TakeLog();
  RunScript("NewTradeStart(GUID(), GUID('" + MB(other.str()) + "'))");
  EXPECT_NE(TakeLog().find("[NewTradeStart] GUID Is Null kTradeGuid:"), std::string::npos);
  EXPECT_TRUE(script_.calls.empty());
  // With both GUIDs set the start is recorded once, and the trade GUID can be read back by later
  // script calls.
  RunScript("NewTradeStart(GUID('" + MB(trade.str()) + "'), GUID('" + MB(other.str()) + "'))");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"NewTradeStart"}));
  EXPECT_TRUE(Is("GetTradeGuid():IsEqual(GUID('" + MB(trade.str()) + "'))"));
  script_.coupleName = L"Cora";
  EXPECT_TRUE(Is("GetCoupleName() == 'Cora'"));
}

// The return value alone does not tell whether the window opened: 0 comes back both without a
// world and after a successful opening. 1 means nothing was pending, and a blocking ground
// attribute is returned as it is, here 16. That is why each step also looks for the window.
TEST_F(EventGlobalsTest, CallOrderWindowWhileACheckIsPending) {
  QdMacroCheck& check = QdMacroCheck::Instance();
  check.Clear();
  EXPECT_TRUE(Is("CallMacroCheckUI_IfNotComplete(1000) == 1"));
  EXPECT_EQ(Active(L"FRM_CALL_ORDER"), nullptr) << "nothing pending";
  script_.macroCheckFlag = 1;
  check.Set('A', 2, 0, 120);
  script_.hasWorld = false;
  EXPECT_TRUE(Is("CallMacroCheckUI_IfNotComplete(1000) == 0"));
  EXPECT_EQ(Active(L"FRM_CALL_ORDER"), nullptr);
  script_.hasWorld = true;
  script_.groundAttr = 16;
  EXPECT_TRUE(Is("CallMacroCheckUI_IfNotComplete(1000) == 16"));
  script_.groundAttr = 0;
  EXPECT_TRUE(Is("IsOnMacroCheck() == false"));
  // The argument counts in milliseconds and only whole seconds are taken off: 15999 takes 15 from
  // 120 and leaves 105. The two blocked calls before it took nothing.
  EXPECT_TRUE(Is("CallMacroCheckUI_IfNotComplete(15999) == 0"));
  EXPECT_EQ(check.GetRemainTime(), 105);
  ASSERT_NE(Active(L"FRM_CALL_ORDER"), nullptr);
  EXPECT_TRUE(Is("IsOnMacroCheck() == true"));
  EXPECT_EQ(script_.warnings, (std::vector<std::wstring>{L"answer first|1|0"}));
}

// The time left is the check's 125 seconds less the time since the start stored in FRM_TIME. At
// 1060 that is 65, shown as 1:05. At 1200 it would be -75 and is held at 0:00. Running out does
// not close the window, as the last case still finds it open.
TEST_F(EventGlobalsTest, OrderTimerCountsDownAndClosesWhenDone) {
  QdMacroCheck& check = QdMacroCheck::Instance();
  script_.macroCheckFlag = 1;
  check.SetRemainTime(125);
  XUI::CXUI_Wnd* window = Open(L"FRM_CALL_ORDER");
  XUI::CXUI_Wnd* time = window->GetControl(L"FRM_TIME");
  const int64_t start = 1000;
  time->SetCustomData(&start, sizeof start);
  Give("time", time);
  player_.SetAbil(101, 10, false, false);
  const struct {
    int64_t now;
    const wchar_t* text;
  } cases[] = {{1000, L"2:05"}, {1060, L"1:05"}, {1124, L"0:01"}, {1200, L"0:00"}};
  for (const auto& c : cases) {
    script_.gameSeconds = c.now;
    RunScript("SendOrderTimer(time)");
    EXPECT_EQ(time->Text(), c.text);
    EXPECT_NE(Active(L"FRM_CALL_ORDER"), nullptr);
  }
  player_.SetAbil(101, 0, false, false);
  RunScript("SendOrderTimer(time) CloseOrderUI()");
  EXPECT_EQ(Active(L"FRM_CALL_ORDER"), nullptr) << "a dead player's check window closes";
}

}  // namespace
