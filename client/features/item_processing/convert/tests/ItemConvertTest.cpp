// The item conversion: materials checked against hand-made table rows, the
// counts, the request's bytes and hand-made results through the dispatcher.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/convert/ConvertInstall.h"
#include "client/features/item_processing/convert/QdItemConvertSystemMgr.h"
#include "client/features/item_processing/convert/lwUIItemConvertSystem.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/IUIConvertPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A cut-down window: FRM_UI and the two count buttons are left out, so the tests also run Refresh
// with those controls missing.
constexpr const char* kConvertWindow = R"(<XUI><FORM ID="FRM_ITEM_CONVERT" W="300" H="200">
  <ICON ID="ICON_Item1" W="40" H="40"/><ICON ID="ICON_Item2" X="50" W="40" H="40"/>
  <FORM ID="SFRM_COUL_COUNT" Y="50" W="40" H="20"/><FORM ID="SFRM_SCROLL_COUNT" Y="70" W="40" H="20"/>
  <BUTTON ID="BTN_OK" Y="100" W="40" H="20"/></FORM></XUI>)";

// 8600 turns 10 at a time into 3 of 8610; 8601 has a row of no material
// per conversion; 8602 has none.
constexpr int32_t kSoul = 8600;
// With 0 needed, whatever amount is held passes the check, so this one is accepted as a material
// but allows no conversions.
constexpr int32_t kBroken = 8601;
constexpr int32_t kPlain = 8602;
constexpr int32_t kScroll = 8610;

using Bytes = vtest::Bytes;

// Runs the real install over the shared manager, so the tests reach it directly, through the
// script class, through the drop port and through the dispatcher. The manager outlives each test
// and must be cleared on both sides.
class ItemConvertTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // Static, so the window is parsed once for the whole run; the window manager is program-wide.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kConvertWindow);
    ASSERT_TRUE(bLoaded);
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5015, 1}, {5014, 100000000}, {5010, 1000}};
    DefineItemDefs({{kSoul, 1, kStack}, {kBroken, 1, kStack}, {kPlain, 1, kStack}, {kScroll, 1, kStack}});
    DefTables kTables;
    tagTblDefTable140 kRow;
    // m0 holds the material's and the product's numbers, m8 how many of each.
    kRow.m0[0] = kSoul;
    kRow.m0[1] = kScroll;
    kRow.m8[0] = 10;
    kRow.m8[1] = 3;
    tabletest::At<140>(kTables)[kSoul] = kRow;
    // The same row is reused with only the material count changed to 0, so kBroken's row still
    // names kSoul; the lookup goes by the table's key.
    kRow.m8[0] = 0;
    tabletest::At<140>(kTables)[kBroken] = kRow;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    // Each text is its own number with a T in front, so a logged warning shows which text was
    // asked for.
    for (const int32_t iText : {790401, 790531, 790533, 790535, 790536, 790537}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    InstallConvert();
    Mgr().Clear(true);
  }
  void TearDown() override {
    Mgr().Clear(true);
    FeaturePorts().convert = nullptr;
    Ports().Install(EPacketReceiver::ItemMakingResult, nullptr);
    MixTest::TearDown();
  }
  static QdItemConvertSystemMgr& Mgr() { return Kt::TSingleton<QdItemConvertSystemMgr>::Instance(); }
};

// What the window takes as its material and what it refuses.
TEST_F(ItemConvertTest, MaterialsAreTakenOrRefused) {
  PutItem(1, 2, kSoul, 25);
  PutItem(1, 3, kPlain, 25);
  PutItem(1, 4, kSoul, 5);
  PutItem(1, 5, kBroken, 5);
  EXPECT_TRUE(Mgr().SetMaterialFromPos(SItemPos(1, 2)));
  // The stacks at (1, 2) and (1, 4) count together, 25 + 5.
  EXPECT_EQ(Mgr().GetMaxCount(), 3) << "30 of the number in the bags, 10 a time";
  const struct {
    SItemPos kPos;
    const char* pcWarning;
  } kCases[] = {{SItemPos(1, 3), "warn T790531"}, {SItemPos(1, 9), "warn T790401"}};
  for (const auto& kCase : kCases) {
    report.log.clear();
    // A good material is stored first, so each refusal is met with one already in place; the
    // second case clears it.
    Mgr().SetMaterialFromPos(SItemPos(1, 2));
    EXPECT_FALSE(Mgr().SetMaterialFromPos(kCase.kPos));
    EXPECT_EQ(report.log.back(), kCase.pcWarning);
  }
  RemoveItem(1, 2);
  report.log.clear();
  EXPECT_FALSE(Mgr().SetMaterialFromPos(SItemPos(1, 4))) << "five held, ten needed";
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790536"});
  EXPECT_TRUE(Mgr().SetMaterialFromPos(SItemPos(1, 5)));
  EXPECT_EQ(Mgr().GetMaxCount(), 0) << "a row of no material per conversion";
  // The flag is checked before the item, so the warning is 790537 and not the 790531 this position
  // gave above.
  Mgr().SetInProgress();
  report.log.clear();
  EXPECT_FALSE(Mgr().SetMaterialFromPos(SItemPos(1, 3)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790537"});
}

// The script's material call takes a stored material again from the bags
// by the number its icon holds; without a stored material it takes none.
TEST_F(ItemConvertTest, TheScriptTakesAStoredMaterialAgain) {
  XUI::CXUI_Wnd* pkWindow = lwUIItemConvertSystem::CallItemConvertSystemUI(lwGUID()).GetWnd();
  ASSERT_NE(pkWindow, nullptr);
  XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICON_Item1");
  ASSERT_NE(pkIcon, nullptr);
  const int32_t iSoul = kSoul;
  // Set by hand in place of DisplaySrcIcon, which would store the number when drawing.
  pkIcon->SetCustomData(&iSoul, sizeof iSoul);
  PutItem(1, 2, kSoul, 25);
  lwUIItemConvertSystem kIcon{lwUIWnd(pkIcon)};
  EXPECT_FALSE(kIcon.SetMaterialItem()) << "nothing stored yet";
  EXPECT_EQ(Mgr().GetMaterialPos(), SItemPos());
  PutItem(1, 6, kSoul, 25);
  ASSERT_TRUE(Mgr().SetMaterialFromPos(SItemPos(1, 6)));
  EXPECT_TRUE(kIcon.SetMaterialItem());
  EXPECT_EQ(Mgr().GetMaterialPos(), SItemPos(1, 2)) << "the first bag item of the number";
}

// The counts for a number of conversions, the request, and the results.
TEST_F(ItemConvertTest, TheCountsAndTheRequest) {
  Kt::GUID kNpc;
  // Sixteen different bytes, 30 to 3f in hex, make the GUID easy to find in the packet and show
  // its byte order.
  for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&kNpc)[i] = static_cast<uint8_t>(0x30 + i);
  XUI::CXUI_Wnd* pkWindow = lwUIItemConvertSystem::CallItemConvertSystemUI(lwGUID(kNpc)).GetWnd();
  ASSERT_NE(pkWindow, nullptr);
  PutItem(1, 2, kSoul, 25);
  FeaturePorts().convert->DropMaterial(SItemPos(1, 2), true);
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_COUL_COUNT")->Text(), L"10");
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_SCROLL_COUNT")->Text(), L"3");
  lwUIItemConvertSystem kIcon{lwUIWnd(pkWindow->GetControl(L"ICON_Item1"))};
  kIcon.OnItemConvertInit(2);
  EXPECT_EQ(Mgr().GetResultCount(), 6);
  report.log.clear();
  kIcon.OnItemConvertInit(3);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790535"});
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_COUL_COUNT")->Text(), L"20") << "the controls keep their contents";
  kIcon.OnItemConvertInit(2);
  kIcon.SendItemConvert();
  // In little-endian order: 13 43 is request 17171, then come the sixteen GUID bytes, 98 21 00 00
  // for item 8600 and 02 00 00 00 for two conversions.
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("13 43 30 31 32 33 34 35 36 37 38 39 3a 3b 3c 3d 3e 3f 98 21 00 00 02 00 00 00")});
  EXPECT_TRUE(Mgr().InProgress());
  report.log.clear();
  // The bytes read as 0x8000443D, which maps to text 790533.
  ReceiveBody(EPacketReceiver::ItemMakingResult, 17172, "3d 44 00 80");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790533"});
  EXPECT_FALSE(Mgr().InProgress());

  // Without an NPC nothing is sent and nothing said.
  Mgr().SetNpcGuid(Kt::GUID());
  mixtest::SentPackets().clear();
  report.log.clear();
  // The need is still 20 from the count of 2, with 25 held, so the call gets as far as the NPC
  // check.
  kIcon.SendItemConvert();
  EXPECT_TRUE(mixtest::SentPackets().empty());
  EXPECT_TRUE(report.log.empty());
  // The materials are counted before the NPC is looked at.
  kIcon.OnItemConvertInit(3);
  // Asking for 3 leaves the need at 30; its own warning is wiped from the log so that only the
  // send's remains.
  report.log.clear();
  kIcon.SendItemConvert();
  EXPECT_TRUE(mixtest::SentPackets().empty());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790536"});

  // A send the network refuses still marks the request under way: the
  // server's answer ends it.
  Mgr().SetNpcGuid(kNpc);
  kIcon.OnItemConvertInit(2);
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  kIcon.SendItemConvert();
  EXPECT_TRUE(Mgr().InProgress());
}

}  // namespace
