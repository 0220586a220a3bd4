// The jewel box: the key paired from inventory kind 4, the request's bytes
// and hand-made results through the dispatcher.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/jewel_box/JewelBoxInstall.h"
#include "client/features/item_processing/jewel_box/QdItemJewelBoxMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/LuaValue.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/ItemScriptValues.h"
#include "client/uiscript/IUIJewelBoxPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "tinyxml.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A small window with just the five controls the manager looks up by ID.
constexpr const char* kJewelWindow = R"(<XUI><FORM ID="SFRM_JEWEL_BOX" W="200" H="100">
  <FORM ID="SFRM_COLOR_TEXT" W="200" H="20"/><ICON ID="ICN_LEFT" W="40" H="40"/><IMG ID="ICN_LEFT_BG" W="40" H="40"/>
  <ICON ID="ICN_RIGHT" W="40" H="40"/><IMG ID="ICN_RIGHT_BG" W="40" H="40"/></FORM></XUI>)";

// The box 8300 opens with keys of kind 5: 8310 and 8320; 8330 is of kind 6.
constexpr int32_t kBox = 8300;

using Bytes = vtest::Bytes;

// Gives each test the window, one box, three keys and the texts, then installs the jewel box as
// the client does. The manager singleton and the port tables outlive a test, so TearDown empties
// them again.
class JewelBoxTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // Parsed once per process, as the window manager is shared by the tests; after a failed parse,
    // later tests stop at the assertion too.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kJewelWindow);
    ASSERT_TRUE(bLoaded);
    std::vector<mixtest::SItemDefRow> kDefs;
    // Item number, use type and key kind; they become abils 5019 and 5023 below, the two values
    // FindKey compares.
    const std::tuple<int32_t, int32_t, int32_t> kItems[] = {{kBox, 42, 5}, {8310, 43, 5}, {8320, 43, 5}, {8330, 43, 6}};
    for (const auto& [iItemNo, iUseType, iKind] : kItems) {
      kDefs.push_back({iItemNo, 1, {{5019, iUseType}, {5023, iKind}, {5015, 4}, {5014, 100000000}, {5010, 1000}}, 0, 0,
                       iItemNo});
    }
    DefineItemDefs(kDefs);
    TiXmlDocument kDocument;
    // String 8330 is the name the result test expects in its text.
    kDocument.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="8330" Text="Ruby"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
    // Each text is T and its own number, so an expectation shows which text was chosen. 790509
    // needs a real format, since the item name is put into it.
    for (const int32_t iText : {790401, 790501, 790504, 790505, 790506, 790507}) texts.SetText(iText, L"T" + std::to_wstring(iText));
    texts.SetText(790509, L"Got %s");
    pilot.actor = &actor;
    InstallJewelBox();
    Mgr().Clear();
  }
  void TearDown() override {
    Mgr().Clear();
    FeaturePorts().jewelBox = nullptr;
    Ports().Install(EPacketReceiver::JewelBox, nullptr);
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  static QdItemJewelBoxMgr& Mgr() { return Kt::TSingleton<QdItemJewelBoxMgr>::Instance(); }

  void Put(uint8_t byKind, uint8_t bySlot, int32_t iItemNo) { PutItem(byKind, bySlot, iItemNo); }
  void Remove(uint8_t byKind, uint8_t bySlot) { RemoveItem(byKind, bySlot); }
  static void Receive(const std::string& kBody) { ReceiveBody(EPacketReceiver::JewelBox, 17142, kBody); }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JEWEL_BOX"); }
  static int32_t Number(const wchar_t* pwcId) {
    // Starts at -1, so that a value which was not copied is not mistaken for a stored 0.
    int32_t iValue = -1;
    Window()->GetControl(pwcId)->CopyCustomDataTo(&iValue, sizeof iValue);
    return iValue;
  }

  FakeActionActor actor;
};

// The highest key number of the box's kind is chosen; the request names the
// box, then the key.
TEST_F(JewelBoxTest, TheHighestMatchingKeyOpensTheBox) {
  // 8310 is the first key in the bag, and 8330 has the highest number but is of kind 6. Only
  // checking the kind and then taking the highest match gives 8320.
  Put(4, 1, kBox);
  Put(4, 7, 8320);
  Put(4, 3, 8310);
  Put(4, 5, 8330);
  FeaturePorts().jewelBox->UseJewelBox(kBox, SItemPos(4, 1));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Number(L"ICN_RIGHT"), 8320);
  EXPECT_EQ(Mgr().GetKeyPos(), SItemPos(4, 7));
  EXPECT_TRUE(Mgr().SendRequest());
  // The request number 17141 is 0x42F5, low byte first: f5 42. Then come kind 4 slot 1 for the box
  // and kind 4 slot 7 for the key.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("f5 42 04 01 04 07")});
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(Mgr().SendRequest()) << "true whatever the send reports";

  // A used-up key is searched again and refused with 790504.
  Remove(4, 7);
  // The box and key 8330 are still in the bag, so the new search runs to its end, finds no key of
  // kind 5 and sets the icon to 0.
  Remove(4, 3);
  report.log.clear();
  EXPECT_FALSE(Mgr().SendRequest());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790504"});
  EXPECT_EQ(Number(L"ICN_RIGHT"), 0);
  EXPECT_EQ(Mgr().GetKeyPos(), SItemPos(4, 7)) << "the key position keeps its value";
  // The key is missing as well, but the box is looked up first, so 790401 is the warning.
  Remove(4, 1);
  report.log.clear();
  EXPECT_FALSE(Mgr().SendRequest());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790401"});
}

// The script global hands the box to the window as the item use does; its
// first value is not read.
TEST_F(JewelBoxTest, TheUpdateGlobalHandsAUsedBoxToTheWindow) {
  Put(4, 1, kBox);
  Put(4, 3, 8310);
  // The registration list is shared, so it is saved before Install and put back after the run;
  // later tests do not see what is added in between.
  const std::vector<ScriptRegistrationFn> kSaved = ScriptRegistrationList();
  ItemScriptValues::Install();
  lua_State* L = luaL_newstate();
  RunScriptRegistrations(L);
  SetScriptRegistrations(kSaved);
  // The position is pushed from C++ and given a global name, so that the script can pass it as the
  // third value.
  lua_tinker::push(L, SItemPos(4, 1));
  lua_setglobal(L, "boxPos");
  EXPECT_EQ(luaL_dostring(L, "JewelBoxItemUpdate(0, 8300, boxPos)"), 0) << lua_tostring(L, -1);
  lua_close(L);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Number(L"ICN_RIGHT"), 8310);
  EXPECT_EQ(Mgr().GetKeyPos(), SItemPos(4, 3));
}

// Results: the item received named or the kind's text, the refusals by
// code; a success after the window closed plays nothing.
TEST_F(JewelBoxTest, ResultsShowTheItemOrTheRefusal) {
  // No key is put in the bag: a result is shown from the packet and the open window alone.
  Put(4, 1, kBox);
  FeaturePorts().jewelBox->UseJewelBox(kBox, SItemPos(4, 1));
  ASSERT_NE(Window(), nullptr);
  // Code 0, kind 1, item 0x208a, which is 8330. Kind 1 has no text of its own, so the item is
  // named.
  Receive("00 00 00 00 01 00 00 00 8a 20 00 00");
  EXPECT_EQ(Window()->GetControl(L"SFRM_COLOR_TEXT")->Text(), L"Got Ruby");
  EXPECT_EQ(Number(L"ICN_LEFT"), 8330);
  EXPECT_FALSE(Window()->GetControl(L"ICN_LEFT_BG")->VIsVisible());
  // 0x2c is kind 44: its fixed text is shown although the same named item is sent.
  Receive("00 00 00 00 2c 00 00 00 8a 20 00 00");
  EXPECT_EQ(Window()->GetControl(L"SFRM_COLOR_TEXT")->Text(), L"T790507") << "kind 44";
  EXPECT_EQ(actor.calls, (std::vector<std::string>{"AttachSound EnchantSuccess", "AttachSound EnchantSuccess"}));
  actor.calls.clear();
  // The bodies are codes with the low byte first: 20 44 00 80 is 0x80004420. A refusal needs no
  // kind or item after the code. Code 5 is not listed and falls to the default text.
  for (const auto& [pcBody, pcWarning] : {std::pair<const char*, const char*>{"20 44 00 80", "warn T790504"},
                                          {"22 44 00 80", "warn T790506"}, {"05 00 00 00", "warn T790505"}}) {
    report.log.clear();
    Receive(pcBody);
    EXPECT_EQ(report.log, std::vector<std::string>{pcWarning}) << pcBody;
  }
  // One failure sound for each of the three refusals.
  EXPECT_EQ(actor.calls.size(), 3u);
  XUI::CXUI_Manager::Instance().Close(L"SFRM_JEWEL_BOX");
  XUI::CXUI_Manager::Instance().VDisplay();
  actor.calls.clear();
  // The same body as the first success, so the closed window is the only difference.
  Receive("00 00 00 00 01 00 00 00 8a 20 00 00");
  EXPECT_TRUE(actor.calls.empty());
}

}  // namespace
