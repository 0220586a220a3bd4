// The seal process: the eligible list, the scrolls booked by ticks, and
// the spaced requests answered by hand-made results, on a hand-set clock.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/app/QdFrameRegistry.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/seal/QdSealProcess.h"
#include "client/features/item_processing/seal/SealInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUISealPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr const char* kSealWindows = R"(<XUI>
<FORM ID="SEAL_ROW" W="200" H="40"><IMG ID="IMG_ICON" W="40" H="40"><CHECK_BUTTON ID="CBTN_ITEM_SELECT" W="10" H="10"/></IMG>
  <FORM ID="SFRM_ITEM_NAME" X="40" W="160" H="20" FONT="TenPixels"/></FORM>
<FORM ID="SFRM_SEAL_PROCESS" W="300" H="300">
  <FORM ID="SFRM_TITLEBAR" W="300" H="20"><FORM ID="SFRM_NAME_BG" W="300" H="20"/></FORM>
  <FORM ID="SFRM_BACKGROUND" Y="20" W="300" H="20"><IMG ID="IMG_ARROW" W="300" H="20"/></FORM>
  <LIST ID="LIST_SEAL_ITEMS" Y="40" W="200" H="200" ELEMENT_ID="SEAL_ROW"/></FORM>
<FORM ID="SFRM_NOTICE_SEAL_PROCESSING" W="200" H="40"><FORM ID="SFRM_COLOR" W="200" H="40">
  <FORM ID="SFR_SDW" W="200" H="40"/></FORM></FORM>
</XUI>)";

constexpr int32_t kSealScroll = 8100;
constexpr int32_t kUnsealScroll = 8101;
constexpr int32_t kWeapon = 1001;

using Bytes = vtest::Bytes;

class SealProcessTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kSealWindows);
    ASSERT_TRUE(bLoaded);
    DefineItems();
    for (const int32_t iText : {406001, 406002, 790230, 790231, 790234, 790250, 790252}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    InstallSeal();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    Seal().Reset();
  }
  void TearDown() override {
    Seal().Reset();
    FeaturePorts().seal = nullptr;
    Ports().Install(EPacketReceiver::SealProcess, nullptr);
    QdFrameRegistry::Instance().Clear();
    MixTest::TearDown();
  }

  static QdSealProcess& Seal() { return Kt::TSingleton<QdSealProcess>::Instance(); }

  static void DefineItems() {
    DefineItemDefs({{kSealScroll, 1, {{5019, 6}, {5015, 1}, {5014, 100000000}, {5010, 1000}}},
                    {kUnsealScroll, 1, {{5019, 36}, {5015, 1}, {5014, 100000000}, {5010, 1000}}},
                    {kWeapon, 2, {{5002, 8}, {5015, 1}}}});
  }

  void Put(uint8_t bySlot, int32_t iItemNo, uint16_t usCount = 1, bool bSealed = false) {
    PutItem(1, bySlot, iItemNo, usCount).EnchantInfo().SetSealMarkB(bSealed);
  }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SEAL_PROCESS"); }
  static XUI::CXUI_List* List() { return dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LIST_SEAL_ITEMS")); }
  // The list row's icon for the target in slot y of the first bag.
  static XUI::CXUI_Wnd* IconOf(uint8_t bySlot) {
    for (XUI::tagListItem* pkRow = List()->FirstItem(); pkRow != nullptr; pkRow = List()->NextItem(pkRow)) {
      SItemPos kPos;
      pkRow->pWnd->CopyCustomDataTo(&kPos, sizeof kPos);
      if (kPos == SItemPos(1, bySlot)) return pkRow->pWnd->GetControl(L"IMG_ICON");
    }
    return nullptr;
  }
  static void Receive(uint16_t usType, const std::string& kBody) { ReceiveBody(EPacketReceiver::SealProcess, usType, kBody); }
  // A tick of the notice's window, whose script asks for the held request.
  static void NoticeTick() { CallLuaFuncBool("ItemSealProcessWatchingDelayedPacket"); }

  Kt::ManualClock clock;
};

// The window lists the sealed equipment for a seal scroll; without any it
// closes with its message.
TEST_F(SealProcessTest, TheWindowListsTheEligibleItems) {
  Put(1, kSealScroll, 3);
  Put(4, kWeapon, 1, true);
  Put(5, kWeapon, 1, false);
  Put(6, kWeapon, 1, true);
  FeaturePorts().seal->OpenSealWindow(6, kSealScroll);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetControl(L"SFRM_TITLEBAR")->GetControl(L"SFRM_NAME_BG")->Text(), L"T406002");
  EXPECT_EQ(List()->VGetItemCount(), 2);
  EXPECT_NE(IconOf(4), nullptr);
  EXPECT_NE(IconOf(6), nullptr);
  EXPECT_EQ(IconOf(5), nullptr) << "not sealed";

  Put(4, kWeapon);
  Put(6, kWeapon);
  Put(5, kWeapon);
  FeaturePorts().seal->OpenSealWindow(6, kSealScroll);
  EXPECT_TRUE(Window() == nullptr || Window()->IsClosed());
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"406003/1"});
}

// Each tick books a scroll of the first stack with one left; an untick
// gives one back to the first stack with one promised, here the first
// stack, which the next tick books again.
TEST_F(SealProcessTest, AnUntickReturnsAScrollToTheFirstPromisedStack) {
  Put(1, kSealScroll, 1);
  Put(2, kSealScroll, 5);
  for (const uint8_t bySlot : {10, 11, 12}) Put(bySlot, kWeapon, 1, true);
  FeaturePorts().seal->OpenSealWindow(6, kSealScroll);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Seal().ListSelect(IconOf(10), 0));
  EXPECT_TRUE(Seal().ListSelect(IconOf(11), 0));
  EXPECT_TRUE(Seal().ListSelect(IconOf(11), 0)) << "untick";
  EXPECT_TRUE(Seal().ListSelect(IconOf(12), 0));
  const std::map<SItemPos, std::pair<int32_t, int32_t>> kStacks = {{SItemPos(1, 1), {1, 1}}, {SItemPos(1, 2), {1, 5}}};
  EXPECT_EQ(Seal().Scrolls(), kStacks);
  const std::map<SItemPos, SItemPos> kQueue = {{SItemPos(1, 10), SItemPos(1, 1)}, {SItemPos(1, 12), SItemPos(1, 1)}};
  EXPECT_EQ(Seal().Queue(), kQueue);
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(IconOf(11)->GetControl(L"CBTN_ITEM_SELECT"))->GetCheckState());
}

// Ticking all stops where the scrolls run out; the second call unticks all.
TEST_F(SealProcessTest, SelectAllStopsAtTheLastScroll) {
  Put(1, kSealScroll, 2);
  for (const uint8_t bySlot : {10, 11, 12}) Put(bySlot, kWeapon, 1, true);
  FeaturePorts().seal->OpenSealWindow(6, kSealScroll);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Seal().SelectAll());
  EXPECT_EQ(Seal().Queue().size(), 2u);
  EXPECT_FALSE(Seal().ListSelect(IconOf(12), 2)) << "no scroll left";
  EXPECT_FALSE(Seal().SelectAll());
  EXPECT_TRUE(Seal().Queue().empty());
  EXPECT_EQ(Seal().Scrolls().begin()->second, std::make_pair(0, 2));
}

// One request per ticked item in ascending order, each after the previous
// result: 40 ms after a send the next is held, and the notice's tick sends it once
// 100 ms have passed; three successes end with text 670.
TEST_F(SealProcessTest, RequestsGoOutOneByOneSpacedByTheClock) {
  Put(1, kSealScroll, 5);
  for (const uint8_t bySlot : {12, 10, 11}) Put(bySlot, kWeapon, 1, true);
  FeaturePorts().seal->OpenSealWindow(6, kSealScroll);
  ASSERT_NE(Window(), nullptr);
  for (const uint8_t bySlot : {12, 10, 11}) ASSERT_TRUE(Seal().ListSelect(IconOf(bySlot), 0));
  // The last send time starts at 0: on a clock at 50 the first request
  // waits for the notice's tick too.
  clock.SetTick(50);
  EXPECT_TRUE(Seal().StartRun(Window()));
  EXPECT_TRUE(mixtest::SentPackets().empty());
  ASSERT_NE(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_NOTICE_SEAL_PROCESSING"), nullptr);
  clock.SetTick(100);
  NoticeTick();
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("c5 32 01 01 01 0a")});
  clock.SetTick(140);
  Receive(12998, "00 00 00 00");
  EXPECT_EQ(mixtest::SentPackets().size(), 1u) << "held: 40 ms after the last";
  clock.SetTick(199);
  NoticeTick();
  EXPECT_EQ(mixtest::SentPackets().size(), 1u);
  clock.SetTick(200);
  NoticeTick();
  NoticeTick();
  ASSERT_EQ(mixtest::SentPackets().size(), 2u);
  EXPECT_EQ(mixtest::SentPackets()[1], vtest::HexBytes("c5 32 01 01 01 0b"));
  clock.SetTick(400);
  Receive(12998, "00 00 00 00");
  ASSERT_EQ(mixtest::SentPackets().size(), 3u);
  EXPECT_EQ(mixtest::SentPackets()[2], vtest::HexBytes("c5 32 01 01 01 0c"));
  Receive(12998, "00 00 00 00");
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"670/1"});
  EXPECT_TRUE(Seal().Queue().empty());
  Receive(12998, "00 00 00 00");
  EXPECT_EQ(MessageBoxes().size(), 1u) << "after the run a result finds nothing to answer";
}

// A refusal ends the run; an unsealing run asks first and sends 13006.
TEST_F(SealProcessTest, ARefusalEndsTheRunAndUnsealingAsksFirst) {
  clock.SetTick(1000);
  Put(1, kUnsealScroll, 5);
  for (const uint8_t bySlot : {10, 11}) Put(bySlot, kWeapon);
  FeaturePorts().seal->OpenSealWindow(36, kUnsealScroll);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetControl(L"SFRM_TITLEBAR")->GetControl(L"SFRM_NAME_BG")->Text(), L"T790231");
  ASSERT_TRUE(Seal().SelectAll());
  EXPECT_TRUE(Seal().StartRun(Window()));
  EXPECT_TRUE(mixtest::SentPackets().empty()) << "the question comes first";
  Seal().SendNext();  // the question's yes (box kind 32)
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("ce 32 01 01 01 0a")});
  clock.SetTick(1500);
  Receive(13007, "01 00 00 00");
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"790253/1"});
  EXPECT_TRUE(Seal().Queue().empty());
  EXPECT_TRUE(Seal().Scrolls().empty()) << "the run is reset";
}

}  // namespace
