// The rarity amplify: items from hand-made bags against hand-made amplify
// rows, the checks, the spin on a hand-set clock, the request's bytes, and
// hand-made results with the grown option announced.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_mixing/tests/OptionTestSupport.h"
#include "client/features/item_processing/rarity_amplify/QdItemRarityAmplifyMgr.h"
#include "client/features/item_processing/rarity_amplify/RarityAmplifyInstall.h"
#include "client/features/item_processing/rarity_amplify/lwUIItemRarityAmplify.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/IUIRarityAmplifyPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableWire.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kAmplifyWindow = R"(<XUI><FORM ID="SFRM_ITEM_RARITY_AMPLIFY" W="400" H="300">
  <IMG ID="IMG_ITEM" W="40" H="40"/><ICON ID="ICN_SRC" W="40" H="40"/><FORM ID="SFRM_SHADOW" W="300" H="60"/>
  <BUTTON ID="BTN_TRY_REFINE" W="10" H="10"/>
  <ICON ID="ICN_MATERIAL_1" W="40" H="40"/><ICON ID="ICN_MATERIAL_2" W="40" H="40"/>
  <ICON ID="ICN_MATERIAL_3" W="40" H="40"/>
  <BUTTON ID="BTN_REG3" W="10" H="10"/><BUTTON ID="BTN_DEREG3" W="10" H="10"/></FORM></XUI>)";

// A weapon (worn bit 6: equip category 1, position 6) of level 30, a
// ring without a row; the stone, the material and the insurance.
constexpr int32_t kWeapon = 1001;
constexpr int32_t kStone = 79000030;
constexpr int32_t kMaterial = 1100;
constexpr int32_t kInsure = 1200;
// The option kind gives its ability 100 at level 1, 200 at level 2.
constexpr int32_t kOptionKind = optiontest::OptionWorld::kKind;

using Bytes = vtest::Bytes;

class RarityAmplifyTest : public mixtest::MixTest {
 protected:
  // Puts back the ports, slots and script registrations the installation
  // changes, even after a failed assertion.
  ProgramInstallScope installScope;

  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kAmplifyWindow);
    ASSERT_TRUE(bLoaded);
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5015, 1}, {5014, 100000000}, {5010, 1000}};
    DefineItemDefs({{kWeapon, 2, {{5002, 0x40}, {5015, 1}}, 30},
                    {kStone, 1, kStack, 30},
                    {kMaterial, 1, kStack, 30},
                    {kInsure, 1, kStack, 30}});
    m_kOptions.Install(player, texts, {100, 200});
    SItemCostTables kCosts;
    kCosts.pkAmplify = &m_kRates;
    SetItemCostTables(kCosts);
    ASSERT_TRUE(tabletest::SetTable<174>(Kt::TSingleton<CTableDataManager>::Instance(), AmplifyTable()));
    for (const int32_t iText : {1221, 1234, 1406, 1408, 1512, 1515, 1530, 1531, 1532, 1534, 1535, 1536, 1537, 1538,
                                1539, 1540, 1549, 1551, 1552, 1555, 59002, 59007}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    texts.SetText(1541, L"stones #Have#/#Need#");
    texts.SetText(1542, L"material #Have#/#Need#");
    pilot.actor = &actor;
    player.SetAbil64(513, 1000, false, false);
    InstallRarityAmplify();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    Mgr().Clear();
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_RARITY_AMPLIFY");
    Mgr().Clear();
    Kt::SetTextServiceRegion(0);
    FeaturePorts().rarityAmplify = nullptr;
    Ports().Install(EPacketReceiver::Amplify, nullptr);
    SetItemCostTables(SItemCostTables());
    EXPECT_TRUE(tabletest::SetTable<174>(Kt::TSingleton<CTableDataManager>::Instance(), TableType<174>()));
    m_kOptions.Remove();
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  // A weapon at an amplify level with the option kind at level 1 on line 1.
  SEnchantInfo& PutWeapon(uint8_t byKind, uint8_t bySlot, uint32_t uAmplify = 0, uint32_t uOptionKind = kOptionKind) {
    QdBase_Item& kItem = PutItem(byKind, bySlot, kWeapon);
    kItem.EnchantInfo().SetOption(1, uOptionKind, 1);
    kItem.EnchantInfo().SetAmplifyLevel(uAmplify);
    return kItem.EnchantInfo();
  }
  static void Receive(const std::string& kBody) { ReceiveBody(EPacketReceiver::Amplify, 17768, kBody); }
  static XUI::CXUI_Wnd* OpenWindow() {
    lwUIItemRarityAmplify::CallItemAmplifyUI();
    return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_AMPLIFY");
  }
  static XUI::CXUI_Wnd* Control(const wchar_t* pwcId) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_AMPLIFY");
    return pkWindow != nullptr ? pkWindow->GetControl(pwcId) : nullptr;
  }
  static QdItemRarityAmplifyMgr& Mgr() { return Kt::TSingleton<QdItemRarityAmplifyMgr>::Instance(); }

  optiontest::OptionWorld m_kOptions;
  // Amplify level 1 adds half, level 2 doubles.
  CONT_AMPLIFY_RATE m_kRates = {{SAmplifyKey(1, 30, 1), 5000}, {SAmplifyKey(1, 30, 2), 10000}};
  // The amplify table as it travels: a count, then each 12-byte key (equip
  // category, item level, target level) and 44-byte row (money, stones,
  // material, its count, insurance, six values unread). Levels 1 and 2:
  // 1000 money, 3 stones, 2 of the material and the insurance.
  static TableType<174> AmplifyTable() {
    Bytes kBytes;
    vtest::PutU32(kBytes, 2);
    for (const uint32_t uLevel : {1u, 2u}) {
      for (const uint32_t uValue : {1u, 30u, uLevel}) vtest::PutU32(kBytes, uValue);
      for (const int32_t iValue : {1000, 3, kMaterial, 2, kInsure, 0, 0, 0, 0, 0, 7}) {
        vtest::PutU32(kBytes, static_cast<uint32_t>(iValue));
      }
    }
    Kt::Stream kStream;
    kStream.Push(kBytes.data(), kBytes.size());
    TableType<174> kTable;
    EXPECT_TRUE(TableWire::PopContainer(kStream, kTable));
    EXPECT_EQ(kStream.RemainSize(), 0u);
    return kTable;
  }
  FakeActionActor actor;
};

// The enchant block of the weapon after the server: option kind 5 at
// level 1 on line 1 (word 1 bits 21-28 and 29-32) and the amplify level in
// bits 59-62 of word 3.
std::string ItemBytes(const char* pcAmplifyByte) {
  return std::string("01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 e9 03 00 00 01 00 00 00 00 00 00 01 "
                     "00 00 a0 20 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ") +
         pcAmplifyByte + " 00 00 00 00 00 00 00 00";
}

// What the window takes, what it refuses and why; a refusal leaves the
// previous item in place.
TEST_F(RarityAmplifyTest, ItemsAreTakenOrRefused) {
  const struct {
    uint8_t byKind;
    uint32_t uAmplify;
    uint32_t uOptionKind;
    bool bSealed;
    bool bBound;
    int iRegion;
    bool bAnswer;
    bool bTaken;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {1, 0, kOptionKind, false, false, 0, true, true, {}},
      {4, 1, kOptionKind, false, false, 0, true, true, {}},
      {4, 0, kOptionKind, false, false, 7, false, false, {"warn T59002"}},
      {1, 0, kOptionKind, true, false, 0, false, false, {"warn T1532"}},  // grade -1
      {1, 0, kOptionKind, false, true, 0, false, false, {"warn T1532"}},
      {1, 0, 9, false, false, 0, false, false, {"warn T1515"}},  // no option that can grow
      {1, 2, kOptionKind, false, false, 0, false, false, {"warn T1549"}},  // the last level
      {7, 0, kOptionKind, false, false, 0, false, false, {"warn T1406"}},
      {2, 0, kOptionKind, false, false, 0, true, false, {"warn T59007"}},
  };
  for (const auto& kCase : kCases) {
    Mgr().Clear();
    report.log.clear();
    Kt::SetTextServiceRegion(kCase.iRegion);
    SEnchantInfo& kInfo = PutWeapon(kCase.byKind, 3, kCase.uAmplify, kCase.uOptionKind);
    kInfo.SetSealMarkA(kCase.bSealed);
    kInfo.SetBound(kCase.bBound);
    EXPECT_EQ(Mgr().SetSrcItem(SItemPos(kCase.byKind, 3)), kCase.bAnswer) << int(kCase.byKind) << "/" << kCase.uAmplify;
    EXPECT_EQ(report.log, kCase.kWarnings) << int(kCase.byKind) << "/" << kCase.uAmplify;
    EXPECT_EQ(Mgr().GetSrcPos(), kCase.bTaken ? SItemPos(kCase.byKind, 3) : SItemPos());
  }
  Kt::SetTextServiceRegion(0);
  // The bags grey what cannot be amplified while the window is open.
  bool bGreyed = false;
  PutWeapon(1, 4, 2);
  EXPECT_FALSE(Mgr().CanAmplifyItem(Mgr().GetSrcItem(), bGreyed)) << "the window is closed";
  ASSERT_NE(OpenWindow(), nullptr);
  QdBase_Item kItem;
  for (const auto& [uAmplify, bExpected] : {std::pair{0u, false}, std::pair{2u, true}}) {
    PutWeapon(1, 4, uAmplify);
    ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 4), kItem), 0);
    EXPECT_TRUE(Mgr().CanAmplifyItem(kItem, bGreyed));
    EXPECT_EQ(bGreyed, bExpected) << uAmplify;
  }
  PutWeapon(4, 3);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(4, 3)));
  report.log.clear();
  EXPECT_FALSE(Mgr().SetSrcItem(SItemPos(1, 9)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1512"}) << "an empty slot";
  EXPECT_EQ(Mgr().GetSrcPos(), SItemPos(4, 3)) << "the refusal kept the item before";
}

// Material first, then stones, then money; the insurance switch needs an
// insurance in the bags, and the request carries its position only when on.
TEST_F(RarityAmplifyTest, ChecksAndTheInsuranceShapeTheRequest) {
  ASSERT_NE(OpenWindow(), nullptr);
  PutWeapon(1, 3);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  EXPECT_EQ(Mgr().GetMaterialItemNo(), static_cast<uint32_t>(kMaterial));
  player.SetAbil64(513, 999, false, false);
  const struct {
    uint16_t usMaterial;
    uint16_t usStones;
    int64_t iMoney;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {1, 2, 0, {"warn T1538"}},
      {2, 2, 0, {"warn T1535"}},
      {2, 3, 999, {"warn T1534"}},
      {2, 3, 1000, {}},
  };
  for (const auto& kCase : kCases) {
    PutItem(1, 5, kMaterial, kCase.usMaterial);
    PutItem(1, 6, kStone, kCase.usStones);
    player.SetAbil64(513, kCase.iMoney, false, false);
    report.log.clear();
    EXPECT_EQ(Mgr().CheckAmplify(), kCase.kWarnings.empty());
    EXPECT_EQ(report.log, kCase.kWarnings);
  }
  EXPECT_EQ(Mgr().GetAmplifyNeedMoney(), 1000);

  report.log.clear();
  lwUIItemRarityAmplify::UseInsureItem(true);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1555"});
  EXPECT_FALSE(lwUIItemRarityAmplify::IsUseInsureItem());
  EXPECT_TRUE(Mgr().SendRequest());
  PutItem(1, 8, kInsure, 1);
  lwUIItemRarityAmplify::UseInsureItem(true);
  EXPECT_TRUE(lwUIItemRarityAmplify::IsUseInsureItem());
  EXPECT_TRUE(Mgr().SendRequest());
  EXPECT_EQ(mixtest::SentPackets(),
            (std::vector<Bytes>{vtest::HexBytes("67 45 01 03 00 00"), vtest::HexBytes("67 45 01 03 01 08")}));
}

// The spin turns 0.667 s: the tick at 0.6 s sends nothing, the one at
// 0.7 s sends once; a refused check starts nothing.
TEST_F(RarityAmplifyTest, TheSpinSendsTheRequestOnce) {
  ASSERT_NE(OpenWindow(), nullptr);
  PutWeapon(1, 3);
  PutItem(1, 5, kMaterial, 2);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  SetNow(10.0f);
  lwUIItemRarityAmplify::Start();
  EXPECT_FALSE(Mgr().InProgress()) << "no stones";
  PutItem(1, 6, kStone, 3);
  actor.calls.clear();
  lwUIItemRarityAmplify::Start();
  EXPECT_TRUE(Mgr().InProgress());
  EXPECT_FALSE(Control(L"BTN_TRY_REFINE")->IsEnable());
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound Enchant"});
  for (const float fNow : {10.6f, 10.7f, 10.8f}) {
    SetNow(fNow);
    // The spin is drawn until the tick that sends.
    EXPECT_EQ(Mgr().Tick(), fNow < 10.65f) << fNow;
    EXPECT_EQ(mixtest::SentPackets().size(), fNow < 10.65f ? 0u : 1u) << fNow;
  }
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("67 45 01 03 00 00")});
  EXPECT_EQ(Control(L"SFRM_SHADOW")->Text(), L"T1540\nstones 3/3\nmaterial 2/2");

  // Cancelling while it turns clears the window.
  lwUIItemRarityAmplify::Start();
  report.log.clear();
  EXPECT_FALSE(lwUIItemRarityAmplify::Cancel());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1221"});
  EXPECT_TRUE(Mgr().GetSrcItem().IsEmpty());
  EXPECT_TRUE(lwUIItemRarityAmplify::Cancel());
}

// The failure codes with their texts; two carry the item that stays in the
// window; a short answer or a closed window changes nothing. A result stays
// on show 0.53 s.
TEST_F(RarityAmplifyTest, FailuresShowTheirTexts) {
  const struct {
    std::string kBody;
    const char* pcWarning;
  } kCases[] = {
      {"d1 4b 00 80 00", "warn T1531"}, {"d5 4b 00 80 00", "warn T1535"},
      {"d8 4b 00 80 00", "warn T1538"}, {"d9 4b 00 80 00", "warn T1539"},
      {"05 00 00 00 00", "warn "},  // an unknown code writes text 0
      {"d6 4b 00 80 00 " + ItemBytes("00"), "warn T1536"},
      {"d7 4b 00 80 00 " + ItemBytes("08"), "warn T1537"},
  };
  ASSERT_NE(OpenWindow(), nullptr);
  for (const auto& kCase : kCases) {
    report.log.clear();
    actor.calls.clear();
    Receive(kCase.kBody);
    EXPECT_EQ(report.log, std::vector<std::string>{kCase.pcWarning}) << kCase.kBody;
    EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantFail"}) << kCase.kBody;
  }
  EXPECT_EQ(Mgr().GetSrcItem().ItemNo(), kWeapon) << "the item of the answer";
  EXPECT_EQ(Mgr().GetSrcItem().EnchantInfo().GetAmplifyLevel(), 1u);
  EXPECT_EQ(Mgr().ResultCode(), static_cast<int32_t>(0x80004BD7));

  SetNow(20.0f);
  Receive("d1 4b 00 80 00");
  SetNow(20.5f);
  EXPECT_TRUE(Mgr().Tick()) << "the result is still drawn";
  EXPECT_EQ(Mgr().ResultCode(), static_cast<int32_t>(0x80004BD1));
  SetNow(20.6f);
  EXPECT_FALSE(Mgr().Tick());
  EXPECT_EQ(Mgr().ResultCode(), QdItemRarityAmplifyMgr::kNoResult);
  EXPECT_FALSE(Mgr().Tick()) << "nothing on show";

  report.log.clear();
  Receive("d1 4b 00 80");
  EXPECT_TRUE(report.log.empty()) << "the byte after the code is missing";
  XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_RARITY_AMPLIFY");
  Receive("d1 4b 00 80 00");
  EXPECT_TRUE(report.log.empty()) << "the window is closed";
}

// A success announces what the option line gained and keeps the item for
// the next level; the success at the last level clears the window.
TEST_F(RarityAmplifyTest, SuccessAnnouncesTheGrowth) {
  ASSERT_NE(OpenWindow(), nullptr);
  PutWeapon(1, 3);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  report.log.clear();
  actor.calls.clear();
  Receive("00 00 00 00 00 " + ItemBytes("08"));
  // 100 unamplified, 150 at level 1.
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T1530", "warn Power <50>T1234"}));
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantSuccess"});
  EXPECT_EQ(Mgr().GetSrcItem().EnchantInfo().GetAmplifyLevel(), 1u);
  EXPECT_TRUE(Control(L"BTN_TRY_REFINE")->IsEnable());

  report.log.clear();
  Receive("00 00 00 00 00 " + ItemBytes("10"));
  // 150 at level 1, 200 at level 2; no row for level 3.
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T1530", "warn Power <50>T1234", "warn T1552"}));
  EXPECT_TRUE(Mgr().GetSrcItem().IsEmpty());
  EXPECT_FALSE(Control(L"BTN_TRY_REFINE")->IsEnable());

  report.log.clear();
  Receive("00 00 00 00 00 01 02");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1530"}) << "a short item is not read";
}

// The bag icons ask the installed window what to grey: nothing while it is
// closed, then what cannot be amplified further.
TEST_F(RarityAmplifyTest, TheBagIconsAskTheInstalledWindowWhatToGrey) {
  const IUIRarityAmplifyPort* pkPort = FeaturePorts().rarityAmplify;
  ASSERT_NE(pkPort, nullptr);
  QdBase_Item kItem;
  bool bGreyed = false;
  PutWeapon(1, 4, 2);
  ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 4), kItem), 0);
  EXPECT_FALSE(pkPort->GreysItem(kItem, bGreyed)) << "the window is closed";
  ASSERT_NE(OpenWindow(), nullptr);
  for (const auto& [uAmplify, bExpected] : {std::pair{0u, false}, std::pair{2u, true}}) {
    PutWeapon(1, 4, uAmplify);
    ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 4), kItem), 0);
    bGreyed = !bExpected;
    EXPECT_TRUE(pkPort->GreysItem(kItem, bGreyed)) << uAmplify;
    EXPECT_EQ(bGreyed, bExpected) << uAmplify;
  }
}

// The icon drop and the handing over reach the installed window; a drop
// while it turns warns first.
TEST_F(RarityAmplifyTest, TheDropFillsTheWindow) {
  ASSERT_NE(OpenWindow(), nullptr);
  ASSERT_NE(FeaturePorts().rarityAmplify, nullptr);
  PutWeapon(1, 3);
  Control(L"BTN_TRY_REFINE")->SetEnable(false);
  FeaturePorts().rarityAmplify->DropItem(SItemPos(1, 3));
  EXPECT_EQ(Mgr().GetSrcPos(), SItemPos(1, 3));
  EXPECT_FALSE(Control(L"IMG_ITEM")->VIsVisible());
  EXPECT_TRUE(Control(L"BTN_TRY_REFINE")->IsEnable());
  PutItem(1, 5, kMaterial, 2);
  PutItem(1, 6, kStone, 3);
  lwUIItemRarityAmplify::Start();
  report.log.clear();
  FeaturePorts().rarityAmplify->DropItem(SItemPos(1, 3));
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T1551", "warn T1408"}));
}

}  // namespace
