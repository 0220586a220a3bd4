// The event box and the gamble box: a box offered from the bags, the
// requests' bytes, hand-made results through the dispatcher and the next
// box of the same number.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <functional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/draw_box/DrawBoxInstall.h"
#include "client/features/item_processing/draw_box/QdItemEventBoxMgr.h"
#include "client/features/item_processing/draw_box/QdItemGambleMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaValue.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/ItemScriptValues.h"
#include "client/uiscript/IUIDrawBoxPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kBoxWindows = R"(<XUI>
<FORM ID="SFRM_EVENT_BOX" W="200" H="100"><SCRIPT ID="ON_CALL">CallEvent()</SCRIPT><BUTTON ID="BTN_TRY_REFINE" W="50" H="20"/>
  <FORM ID="SFRM_COLOR_TEXT" W="200" H="20"/><ICON ID="ICN_RESULT" W="40" H="40"/><IMG ID="ICN_RESULT_BG" W="40" H="40"/></FORM>
<FORM ID="SFRM_GAMBLE" W="200" H="100"><BUTTON ID="BTN_TRY_REFINE" W="50" H="20"/>
  <FORM ID="SFRM_COLOR_TEXT" W="200" H="20"/><ICON ID="ICN_RESULT" W="40" H="40"/><IMG ID="ICN_RESULT_BG" W="40" H="40"/></FORM>
</XUI>)";

constexpr int32_t kEventBox = 8200;
constexpr int32_t kGambleBox = 8201;

using Bytes = vtest::Bytes;

// What the event box window's call event does, run as the window library
// runs event scripts; without an action the event does nothing.
std::function<void()>& CallEventAction() {
  static std::function<void()> s_kAction;
  return s_kAction;
}

bool RunCallEvent(const std::string& kScript, XUI::CXUI_Wnd*) {
  if (kScript != "CallEvent()" || !CallEventAction()) return false;
  CallEventAction()();
  return true;
}

// Event scripts run through RunCallEvent while it lives.
class CallEvents {
 public:
  CallEvents() : m_pfnPrevious(XUI::Globals().scriptHook) { XUI::Globals().scriptHook = &RunCallEvent; }
  ~CallEvents() {
    XUI::Globals().scriptHook = m_pfnPrevious;
    CallEventAction() = nullptr;
  }
  CallEvents(const CallEvents&) = delete;
  CallEvents& operator=(const CallEvents&) = delete;

 private:
  XUI::ScriptHook m_pfnPrevious;
};

class DrawBoxTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kBoxWindows);
    ASSERT_TRUE(bLoaded);
    DefineItemDefs({{kEventBox, 1, {{5019, 98}, {5015, 1}, {5014, 100000000}, {5010, 1000}}},
                    {kGambleBox, 1, {{5019, 47}, {5015, 1}, {5014, 100000000}, {5010, 1000}}}});
    for (const int32_t iText : {222, 2200, 400002, 790401, 790521, 790522}) texts.SetText(iText, L"T" + std::to_wstring(iText));
    pilot.actor = &actor;
    InstallDrawBoxes();
    Events().Clear();
    Gambles().Clear();
  }
  void TearDown() override {
    Events().Clear();
    Gambles().Clear();
    FeaturePorts().drawBoxes = nullptr;
    Ports().Install(EPacketReceiver::EventBoxResult, nullptr);
    Ports().Install(EPacketReceiver::GambleResult, nullptr);
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  static QdItemDrawBoxMgr& Events() { return Kt::TSingleton<QdItemEventBoxMgr>::Instance(); }
  static QdItemDrawBoxMgr& Gambles() { return Kt::TSingleton<QdItemGambleMgr>::Instance(); }

  void Put(uint8_t bySlot, int32_t iItemNo, uint16_t usCount = 1) { PutItem(1, bySlot, iItemNo, usCount); }
  void Remove(uint8_t bySlot) { RemoveItem(1, bySlot); }
  static void Receive(EPacketReceiver eReceiver, uint16_t usType, const std::string& kBody) {
    ReceiveBody(eReceiver, usType, kBody);
  }
  static XUI::CXUI_Wnd* Window(const wchar_t* pwcId) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pwcId);
    return pkWindow != nullptr && !pkWindow->IsClosed() ? pkWindow : nullptr;
  }
  static int32_t ShownItem(const wchar_t* pwcId) {
    int32_t iItemNo = -1;
    Window(pwcId)->GetControl(L"ICN_RESULT")->CopyCustomDataTo(&iItemNo, sizeof iItemNo);
    return iItemNo;
  }

  FakeActionActor actor;
};

// Each press after a result offers the first box left of the same number;
// with none left the window closes with 790401.
TEST_F(DrawBoxTest, EventBoxesOpenOneAfterAnother) {
  Put(2, kEventBox);
  Put(5, kEventBox);
  FeaturePorts().drawBoxes->UseBox(98, kEventBox, SItemPos(1, 5));
  ASSERT_NE(Window(L"SFRM_EVENT_BOX"), nullptr);
  EXPECT_EQ(Window(L"SFRM_EVENT_BOX")->GetControl(L"BTN_TRY_REFINE")->Text(), L"T222T2200");
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(0x01020304);
  Events().SendReq();
  ServerTimeSequence::SetFrameTime(0);
  ServerTimeSequence::SetLast(0);
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("86 30 01 05 04 03 02 01")})
      << "the frame's stored server time";
  Receive(EPacketReceiver::EventBoxResult, 17743, "08 20 00 00 39 30 00 00");
  EXPECT_EQ(ShownItem(L"SFRM_EVENT_BOX"), 12345);
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound Item_Gachapon_Result"});
  EXPECT_TRUE(Events().GetAgainSend());
  EXPECT_EQ(Window(L"SFRM_EVENT_BOX")->GetControl(L"SFRM_COLOR_TEXT")->Text(), L"T790522");
  Remove(5);
  Events().SendReq();
  EXPECT_EQ(Events().GetBoxPos(), SItemPos(1, 2)) << "the next box of the number";
  EXPECT_FALSE(Events().GetAgainSend());
  EXPECT_EQ(ShownItem(L"SFRM_EVENT_BOX"), 0);
  Remove(2);
  report.log.clear();
  Events().SendReq();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790401"});
  EXPECT_EQ(Window(L"SFRM_EVENT_BOX"), nullptr);
  EXPECT_EQ(mixtest::SentPackets().size(), 1u);
}

// Offering the next box calls the window again; when its call event used the
// box up, the window warns with 790401 and closes, else it stays offering.
TEST_F(DrawBoxTest, ABoxUsedUpByTheWindowsCallEventClosesTheWindow) {
  CallEvents kEvents;
  const struct {
    bool bUsedUp;
    std::vector<std::string> kWarnings;
    bool bOpen;
  } kCases[] = {{true, {"warn T790401"}, false}, {false, {}, true}};
  for (const auto& kCase : kCases) {
    CallEventAction() = nullptr;
    Put(2, kEventBox);
    Put(5, kEventBox);
    FeaturePorts().drawBoxes->UseBox(98, kEventBox, SItemPos(1, 5));
    Events().SendReq();
    Receive(EPacketReceiver::EventBoxResult, 17743, "08 20 00 00 39 30 00 00");
    ASSERT_TRUE(Events().GetAgainSend());
    Remove(5);
    // Hidden, the window runs its call event when it is called again.
    Window(L"SFRM_EVENT_BOX")->VVisible(false);
    if (kCase.bUsedUp) CallEventAction() = [this] { Remove(2); };
    report.log.clear();
    Events().SendReq();
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.bUsedUp;
    EXPECT_EQ(Window(L"SFRM_EVENT_BOX") != nullptr, kCase.bOpen) << kCase.bUsedUp;
    EXPECT_EQ(Events().GetBoxPos(), SItemPos(1, 2)) << kCase.bUsedUp;
    CallEventAction() = nullptr;
    XUI::CXUI_Manager::Instance().Close(L"SFRM_EVENT_BOX");
    Events().Clear();
    if (!kCase.bUsedUp) Remove(2);
  }
}

// The gamble sends only the position; its result's text, of any length the
// packet holds, is skipped; a text longer than the packet drops the result.
TEST_F(DrawBoxTest, GambleResultsSkipTheirTextOfAnyLength) {
  Put(3, kGambleBox, 2);
  FeaturePorts().drawBoxes->UseBox(47, kGambleBox, SItemPos(1, 3));
  EXPECT_EQ(Gambles().GetItemCount(), 2);
  Gambles().SendReq();
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("ff 42 01 03")});
  // A count of 7 units where the packet holds only six (with the numbers).
  Receive(EPacketReceiver::GambleResult, 17152, "01 07 00 00 00 48 00 69 00 09 20 00 00 39 30 00 00");
  EXPECT_FALSE(Gambles().GetAgainSend()) << "dropped";
  EXPECT_EQ(ShownItem(L"SFRM_GAMBLE"), 0);
  Receive(EPacketReceiver::GambleResult, 17152, "01 02 00 00 00 48 00 69 00 09 20 00 00 39 30 00 00");
  EXPECT_EQ(ShownItem(L"SFRM_GAMBLE"), 12345);
  EXPECT_TRUE(Gambles().GetAgainSend());
  // 300 units (0x12c), more than any fixed cap, still show the result.
  std::string kLong = "01 2c 01 00 00 ";
  for (int i = 0; i < 300; ++i) kLong += "41 00 ";
  Receive(EPacketReceiver::GambleResult, 17152, kLong + "09 20 00 00 3a 30 00 00");
  EXPECT_EQ(ShownItem(L"SFRM_GAMBLE"), 12346);
}

// The answer says the checks passed, whatever the network does with the
// request; the flags stay.
TEST_F(DrawBoxTest, ARefusedSendStillAnswersTrue) {
  Put(3, kGambleBox);
  FeaturePorts().drawBoxes->UseBox(47, kGambleBox, SItemPos(1, 3));
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(Gambles().SendRequest());
  EXPECT_FALSE(Gambles().GetAgainSend());
  EXPECT_TRUE(Gambles().GetInProcess());
}

// A box of another use type fills the window but is not taken.
TEST_F(DrawBoxTest, AnotherUseTypeIsNotTaken) {
  Put(3, kGambleBox);
  Events().ItemUpdate(kGambleBox, SItemPos(1, 3));
  ASSERT_NE(Window(L"SFRM_EVENT_BOX"), nullptr);
  EXPECT_EQ(Events().GetBoxPos(), SItemPos());
  report.log.clear();
  Events().SendReq();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790401"});
  EXPECT_EQ(Window(L"SFRM_EVENT_BOX"), nullptr);
}

// The globals a used box reaches the window by, called from a script with
// the position native code handed it; their first value is not read.
TEST_F(DrawBoxTest, TheUpdateGlobalsHandAUsedBoxToItsWindow) {
  Put(4, kEventBox);
  Put(6, kGambleBox);
  const std::vector<ScriptRegistrationFn> kSaved = ScriptRegistrationList();
  ItemScriptValues::Install();
  lua_State* L = luaL_newstate();
  RunScriptRegistrations(L);
  SetScriptRegistrations(kSaved);
  lua_tinker::push(L, SItemPos(1, 4));
  lua_setglobal(L, "eventPos");
  lua_tinker::push(L, SItemPos(1, 6));
  lua_setglobal(L, "gamblePos");
  EXPECT_EQ(luaL_dostring(L, "EventBoxItemUpdate(0, 8200, eventPos) GambleItemUpdate(5, 8201, gamblePos)"), 0)
      << lua_tostring(L, -1);
  EXPECT_EQ(Events().GetBoxPos(), SItemPos(1, 4));
  EXPECT_EQ(Events().GetBoxItemNo(), kEventBox);
  EXPECT_EQ(Gambles().GetBoxPos(), SItemPos(1, 6));
  EXPECT_EQ(Gambles().GetBoxItemNo(), kGambleBox);
  EXPECT_NE(luaL_dostring(L, "EventBoxItemUpdate(0, 8200, 4)"), 0) << "a number is no position";
  lua_close(L);
}

}  // namespace
