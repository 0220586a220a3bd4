// The treasure chest: the window from a used chest, the key put in, the
// chest table from hand-made packets, the pair check and the requests.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/treasure_chest/QdTreasureChestMgr.h"
#include "client/features/item_processing/treasure_chest/TreasureChestInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kChestWindow = R"(<XUI><FORM ID="SFRM_TREASURE_CHEST" W="300" H="300">
  <FORM ID="SFRM_TITLE" W="300" H="20"><FORM ID="SFRM_COLOR" W="300" H="20"><FORM ID="SFRM_SHADOW" W="300" H="20"/></FORM></FORM>
  <BUTTON ID="BTN_TRY_REFINE" Y="280" W="60" H="20"/>
  <FORM ID="FRM_MODEL" Y="20" W="300" H="250"><FORM ID="FRM_MODELVIEW" W="200" H="200"/>
    <ICON ID="ICN_KEY" Y="200" W="40" H="40"/><FORM ID="FRM_REWARDSLOT" X="100" Y="200" W="40" H="40"/>
    <ICON ID="ICN_REWARD" X="100" Y="200" W="40" H="40"/></FORM></FORM></XUI>)";

constexpr int32_t kChest = 8400;
constexpr int32_t kKey = 8401;
constexpr int32_t kOtherKey = 8402;

// Chest 8400 with keys 8401 (one entry of 17 bytes) and 8403, then chest
// 8400 again with key 8401, which keeps the first.
constexpr const char* kTable =
    "02 00 00 00 "
    "d0 20 00 00 02 00 00 00 d1 20 00 00 05 00 00 00 01 00 00 00 "
    "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 "
    "d3 20 00 00 06 00 00 00 00 00 00 00 "
    "d0 20 00 00 01 00 00 00 d1 20 00 00 09 00 00 00 00 00 00 00";

using Bytes = vtest::Bytes;

class TreasureChestTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kChestWindow);
    ASSERT_TRUE(bLoaded);
    DefineItemDefs({{kChest, 1, {{5019, 208}, {5015, 1}}},
                    {kKey, 1, {{5019, 209}, {5015, 1}}},
                    {kOtherKey, 1, {{5019, 209}, {5015, 1}}}});
    for (const int32_t iText : {699950, 699951, 699952}) texts.SetText(iText, L"T" + std::to_wstring(iText));
    InstallTreasureChest();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    // The window goes back to the buffer and comes back as it was: a block
    // a test put on its button must not refuse the next test's key.
    if (XUI::CXUI_Wnd* pkWindow = Window()) pkWindow->GetControl(L"BTN_TRY_REFINE")->ClearCustomData();
    Kt::TSingleton<QdTreasureChestMgr>::Instance() = QdTreasureChestMgr();
    FeaturePorts().treasureChest = nullptr;
    Ports().Install(EPacketReceiver::ChestOpenResult, nullptr);
    Ports().Install(EPacketReceiver::ChestKeyResult, nullptr);
    MixTest::TearDown();
  }
  static QdTreasureChestMgr& Chest() { return Kt::TSingleton<QdTreasureChestMgr>::Instance(); }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_TREASURE_CHEST"); }
};

// A used chest opens the window and asks for the table once; a key put in
// enables the button; the request names both and the server time.
TEST_F(TreasureChestTest, AChestAndItsKeyMakeTheRequest) {
  PutItem(1, 2, kChest);
  PutItem(1, 3, kKey);
  // The frame's stored server time, raised past the one handed out last.
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(0x01020304);
  FeaturePorts().treasureChest->OpenChest(kChest, SItemPos(1, 2));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("46 51 04 03 02 01")});
  EXPECT_FALSE(Window()->GetControl(L"BTN_TRY_REFINE")->IsEnable());
  FeaturePorts().treasureChest->SetKey(kKey, SItemPos(1, 3));
  EXPECT_TRUE(Window()->GetControl(L"BTN_TRY_REFINE")->IsEnable());
  Chest().SendReqOpenChest();
  EXPECT_EQ(mixtest::SentPackets().back(), vtest::HexBytes("44 51 01 02 01 03 05 03 02 01"));
  ServerTimeSequence::SetFrameTime(0);
  ServerTimeSequence::SetLast(0);
  EXPECT_FALSE(Chest().OpenChestWindow(kChest, SItemPos(1, 4))) << "the window is open already";

  // A block on the button refuses the key unsaid.
  const int32_t iBlock = 1;
  Window()->GetControl(L"BTN_TRY_REFINE")->SetCustomData(&iBlock, sizeof iBlock);
  EXPECT_FALSE(Chest().SetChestKey(kOtherKey, SItemPos(1, 5)));
  EXPECT_EQ(Chest().GetKeyPos(), SItemPos(1, 3));
}

// The table keeps the first entry of a number; a list longer than its
// bytes is refused whole.
TEST_F(TreasureChestTest, TheChestTableKeepsTheFirstEntry) {
  Kt::Stream kPacket;
  const Bytes kBytes = vtest::HexBytes(kTable);
  kPacket.Push(kBytes.data(), kBytes.size());
  ASSERT_TRUE(Chest().RecvChestTable(kPacket));
  ASSERT_EQ(Chest().Table().size(), 1u);
  const auto& kKeys = Chest().Table().at(kChest);
  ASSERT_EQ(kKeys.size(), 2u);
  EXPECT_EQ(kKeys.at(kKey).uValue, 5u);
  ASSERT_EQ(kKeys.at(kKey).kEntries.size(), 1u);
  EXPECT_EQ(kKeys.at(kKey).kEntries[0][16], 0x11);
  Kt::Stream kShort;
  const Bytes kShortBytes = vtest::HexBytes("01 00 00 00 d5 20 00 00 ff ff ff 7f");
  kShort.Push(kShortBytes.data(), kShortBytes.size());
  EXPECT_FALSE(Chest().RecvChestTable(kShort));
  EXPECT_EQ(Chest().Table().size(), 1u);
}

// The pair check: a moved key is found again by its number; a chest or key
// missing from the table fails with its text, and so does a used-up key.
TEST_F(TreasureChestTest, ThePairIsCheckedAgainstTheTable) {
  PutItem(1, 2, kChest);
  PutItem(1, 3, kKey);
  ReceiveBody(EPacketReceiver::ChestKeyResult, 20805, kTable);
  ASSERT_TRUE(Chest().OpenChestWindow(kChest, SItemPos(1, 2)));
  ASSERT_TRUE(Chest().SetChestKey(kKey, SItemPos(1, 3)));
  RemoveItem(1, 3);
  PutItem(1, 7, kKey);
  EXPECT_TRUE(Chest().CheckOpen());
  EXPECT_EQ(Chest().GetKeyPos(), SItemPos(1, 7));
  PutItem(1, 8, kOtherKey);
  ASSERT_TRUE(Chest().SetChestKey(kOtherKey, SItemPos(1, 8)));
  report.log.clear();
  EXPECT_FALSE(Chest().CheckOpen());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T699951"});
  RemoveItem(1, 8);
  report.log.clear();
  EXPECT_FALSE(Chest().IsAvailableChest()) << "used up";
  EXPECT_TRUE(report.log.empty());

  // The reward shows in its slot and enables the button.
  ReceiveBody(EPacketReceiver::ChestOpenResult, 20803, "39 30 00 00");
  int32_t iReward = 0;
  ASSERT_TRUE(Window()->GetControl(L"FRM_MODEL")->GetControl(L"ICN_REWARD")->CopyCustomDataTo(&iReward, sizeof iReward));
  EXPECT_EQ(iReward, 12345);
  EXPECT_TRUE(Window()->GetControl(L"FRM_MODEL")->GetControl(L"FRM_REWARDSLOT")->VIsVisible());
  Chest().SetRewardItem(0);
  EXPECT_FALSE(Window()->GetControl(L"FRM_MODEL")->GetControl(L"FRM_REWARDSLOT")->VIsVisible());
  EXPECT_TRUE(Window()->GetControl(L"BTN_TRY_REFINE")->IsEnable());
}

}  // namespace
