// The rarity upgrade: targets and lines from hand-made bags, the spin on a
// hand-set clock, the request's bytes and the hand-made results through the
// dispatcher, and the taking in again after the item changed.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_mixing/tests/OptionTestSupport.h"
#include "client/features/item_processing/rarity_upgrade/QdItemRarityUpgradeMgr.h"
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeInstall.h"
#include "client/features/item_processing/rarity_upgrade/lwUIItemRarityUpgrade.h"
#include "client/features/item_processing/plus_upgrade/tests/BenefitOf.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemRarity.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kRarityWindow = R"(<XUI><FORM ID="SFRM_ITEM_RARITY_UPGRADE" W="400" H="300">
  <IMG ID="IMG_ITEM" W="40" H="40"/><ICON ID="ICN_SRC" W="40" H="40"/><FORM ID="SFRM_SHADOW" W="300" H="60"/>
  <ICON ID="ICN_MATERIAL0" W="40" H="40"/><ICON ID="ICN_MATERIAL1" W="40" H="40"/>
  <ICON ID="ICN_MATERIAL2" W="40" H="40"/><ICON ID="ICN_MATERIAL3" W="40" H="40"/>
  <BUTTON ID="BTN_REG1" W="10" H="10"/><BUTTON ID="BTN_DEREG1" W="10" H="10"/>
  <BUTTON ID="BTN_REG3" W="10" H="10"/><BUTTON ID="BTN_DEREG3" W="10" H="10"/></FORM></XUI>)";

// 1001 a weapon (worn bit 6), 1002 armour; the main material, the grade
// materials of grades 0 and 1 and the insurance.
constexpr int32_t kWeapon = 1001;
// Worn bit 3 (5002 is 8), where the weapon has bit 6 (64). Element 3 tells the two apart by it and
// takes the weapon alone.
constexpr int32_t kArmour = 1002;
constexpr int32_t kMaterial = 79000030;
// The test of the gained option expects the grade 1 material ten above this number, 79000220.
// DefineItems gives that number no definition, so a line can name an item that has none.
constexpr int32_t kGrade0Material = 79000210;
constexpr int32_t kInsure = 98000040;

using Bytes = vtest::Bytes;

// The manager, the feature ports, the dispatcher and the option tables are program-wide and
// outlive a test. SetUp therefore brings them to a known state and TearDown takes out whatever
// points into this fixture.
class RarityUpgradeTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // The static makes the window's text parse once per run, while the assertion below repeats the
    // stored answer in each test.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kRarityWindow);
    ASSERT_TRUE(bLoaded);
    DefineItems();
    // Each entry gives a grade and the rarity range it covers: 0 to 99 is grade 0, 100 to 199
    // grade 1, 400 to 499 grade 4. A rarity of 150 thus counts as grade 1, and 450 lands in the
    // grade that the target test expects to be refused.
    m_kGrades[0] = tagItemRarityGrade{0, 0, 99, 0};
    m_kGrades[1] = tagItemRarityGrade{1, 100, 199, 0};
    m_kGrades[4] = tagItemRarityGrade{4, 400, 499, 0};
    SItemOptionTables kTables;
    // The tables take the address of a fixture member, so TearDown must set empty tables before
    // the fixture goes.
    kTables.pkRarityGrade = &m_kGrades;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(kTables);
    for (const int32_t iText : {59002, 59004, 59005, 59006, 59007, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408,
                                1409, 1419, 1424, 1425, 1426, 1427, 1470, 1471, 1472, 1474, 1480, 1481, 1482, 1497,
                                1234}) {
      // A text reads as its own number, so a warning shows up in report.log as, for example, "warn
      // T1402" and the tests can compare numbers.
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    pilot.actor = &actor;
    // Ability 513 is the player's money. A million is well above the 11694 that the grade 0 weapon
    // costs, so money stops a request only where a test lowers it.
    player.SetAbil64(513, 1000000, false, false);
    InstallRarityUpgrade();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    // Element and target may be left from an earlier test, as the manager is shared.
    Mgr().SetAttachElement(0);
    Mgr().Clear(true);
  }
  // The ports and tables are emptied and the actor is taken from the pilot while the fixture's
  // members still exist. The base class comes last, since the steps before it may still use what
  // it set up.
  void TearDown() override {
    Mgr().SetAttachElement(0);
    Mgr().Clear(true);
    FeaturePorts().rarityUpgrade = nullptr;
    Ports().Install(EPacketReceiver::RarityUpgrade, nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(SItemOptionTables());
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  static QdItemRarityUpgradeMgr& Mgr() { return Kt::TSingleton<QdItemRarityUpgradeMgr>::Instance(); }

  static void DefineItems() {
    // Pairs of ability number and value, shared by items that differ in nothing but their number.
    // The 30 that closes each entry below is the level used in the worked amounts.
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5015, 1}, {5014, 100000000}, {5010, 1000}};
    DefineItemDefs({{kWeapon, 2, {{5002, 64}, {5015, 1}}, 30},
                    {kArmour, 2, {{5002, 8}, {5015, 1}}, 30},
                    {kMaterial, 1, kStack, 30},
                    {kGrade0Material, 1, {{5019, 51}, {4007, 0}, {5015, 1}, {5014, 100000000}, {5010, 1000}}, 30},
                    {kInsure, 1, {{5019, 49}, {5015, 1}, {5014, 100000000}, {5010, 1000}}, 30}});
  }

  // Lays a fresh item in the slot, with a GUID made from the bag kind and the slot. Putting a
  // second item in the same slot therefore gives it the same GUID, which lets a test change an
  // item and still have it count as the one chosen before.
  void Put(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usCount = 1, uint32_t uRarity = 0) {
    QdBase_Item& kItem = PutItem(byKind, bySlot, iItemNo, usCount);
    Kt::GUID kGuid;
    reinterpret_cast<uint8_t*>(&kGuid)[0] = byKind;
    reinterpret_cast<uint8_t*>(&kGuid)[1] = bySlot;
    kItem.Guid(kGuid);
    kItem.EnchantInfo().SetRarity(uRarity);
  }
  // Gives the item's own data in the bag, so a setter called on it changes the item in place. Put
  // must have filled the slot first, because the result of find is used without a check.
  SEnchantInfo& EnchantAt(uint8_t byKind, uint8_t bySlot) {
    QdBaseItemContainer* pkBag = nullptr;
    player.GetInven()->GetContainer(byKind, pkBag);
    return pkBag->find(SItemPos(byKind, bySlot))->second.EnchantInfo();
  }
  // The body is written as hex text and goes through the dispatcher under 13000, so the receiver
  // that InstallRarityUpgrade put in is tested along with the manager.
  static void Receive(const std::string& kBody) { ReceiveBody(EPacketReceiver::RarityUpgrade, 13000, kBody); }
  // Null when the window is not open, so OpenWindow has to come first.
  static XUI::CXUI_Wnd* RarityUpgradeWindowIcon(const wchar_t* pwcId) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_RARITY_UPGRADE");
    return pkWindow != nullptr ? pkWindow->GetControl(pwcId) : nullptr;
  }
  static XUI::CXUI_Wnd* OpenWindow() {
    return lwUIItemRarityUpgrade::CallRarityUpgradeUI(lwGUID(Kt::GUID())).GetWnd();
  }

  CONT_DEF_ITEM_RARITY_GRADE m_kGrades;
  FakeActionActor actor;
};

// What the window takes as its target, what it refuses and why.
TEST_F(RarityUpgradeTest, TargetsAreTakenOrRefused) {
  // Element 0 is the plain upgrade. Elsewhere a seal is a reason to refuse, but mode 7 asks for
  // one: the sealed weapon fails with 1497 under element 0 and is taken under 7, where the
  // unsealed one fails with 59005.
  const struct {
    int32_t iElement;
    uint8_t byKind;
    int32_t iItemNo;
    uint32_t uRarity;
    bool bSealed;
    bool bTaken;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {0, 1, kWeapon, 0, false, true, {}},
      {0, 4, kArmour, 150, false, true, {}},
      {0, 1, kWeapon, 450, false, false, {"warn T59004"}},
      {0, 1, kMaterial, 0, false, false, {"warn T59002"}},
      {0, 1, kWeapon, 0, true, false, {"warn T1497"}},
      {0, 2, kWeapon, 0, false, false, {"warn T59007"}},
      {0, 7, kWeapon, 0, false, false, {"warn T1406"}},
      {3, 1, kArmour, 0, false, false, {"warn T59002"}},
      {3, 1, kWeapon, 0, false, true, {}},
      {7, 1, kWeapon, 0, true, true, {}},
      {7, 1, kWeapon, 0, false, false, {"warn T59005"}},
      {7, 2, kWeapon, 0, false, false, {"warn T59005"}},
  };
  // The rows share one manager without a Clear. After a refusal the target has to be empty even if
  // the row before took one, as with the weapon of rarity 450 that follows the accepted armour.
  for (const auto& kCase : kCases) {
    report.log.clear();
    Mgr().SetAttachElement(kCase.iElement);
    Put(kCase.byKind, 3, kCase.iItemNo, 1, kCase.uRarity);
    // The seal goes on after Put, which lays an unsealed item. That is why the weapon sealed for
    // one mode 7 row is unsealed again in the next.
    if (kCase.bSealed) EnchantAt(kCase.byKind, 3).SetSealMarkA(true);
    EXPECT_EQ(Mgr().SetSrcItem(SItemPos(kCase.byKind, 3)), kCase.bTaken) << kCase.iItemNo << "/" << kCase.iElement;
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.iItemNo << "/" << kCase.iElement << "/" << int(kCase.byKind);
    EXPECT_EQ(Mgr().GetTargetPos(), kCase.bTaken ? SItemPos(kCase.byKind, 3) : SItemPos());
  }
  // An element's weapon with a high element level.
  Mgr().SetAttachElement(3);
  Put(1, 3, kWeapon);
  // The same weapon passed under element 3 in the table above; the grade level is the one thing
  // changed.
  EnchantAt(1, 3).SetGradeLevel(4);
  report.log.clear();
  EXPECT_FALSE(Mgr().SetSrcItem(SItemPos(1, 3)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T59006"});
}

// The lines come from the target; the main material's need from its grade
// and level. Sending checks lines 0 to 2, the window's check only passes
// the element line by its missing item.
TEST_F(RarityUpgradeTest, LinesAndTheirChecks) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon);
  // One fewer than the 50 needed, to test the edge of the check.
  Put(1, 4, kMaterial, 49);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  // A copy, so the values compared below belong to this target even after the lines are made
  // again.
  const SRarityNeedSlot kMain = *Mgr().NeedSlot(0);
  EXPECT_EQ(kMain.iItemNo, kMaterial);
  EXPECT_EQ(kMain.iNeed, 50) << "grade 0, level 30: 1 x 1 x 10 x 5";
  EXPECT_EQ(kMain.iHeld, 49);
  EXPECT_EQ(Mgr().NeedSlot(1)->iItemNo, kGrade0Material);
  EXPECT_EQ(Mgr().NeedSlot(3)->iItemNo, kInsure);
  EXPECT_EQ(Mgr().GetExplaneText(), L"{C=0xFF4D3413/}T1471T1472{C=0xFFFF0000/}49{C=0xFF4D3413/}/50\n");
  // The wrapper may hold no window here, since the checks read the program-wide manager and not a
  // control.
  lwUIItemRarityUpgrade kWnd{lwUIWnd(nullptr)};
  EXPECT_EQ(kWnd.CheckOK(), 1402);
  Put(1, 4, kMaterial, 50);
  // The target is set again so that its lines count the new stack of 50.
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  EXPECT_EQ(kWnd.CheckOK(), 0);
  EXPECT_TRUE(Mgr().SendRequest(false));
  // The materials are complete now, so 1407 can come from the money alone: 1 against a price of
  // 11694.
  player.SetAbil64(513, 1, false, false);
  EXPECT_EQ(kWnd.CheckOK(), 1407);
  player.SetAbil64(513, 1000000, false, false);

  // An element attached: the element line blocks the request, not the check.
  Mgr().SetAttachElement(3);
  EXPECT_EQ(kWnd.CheckOK(), 0);
  EXPECT_FALSE(Mgr().SendRequest(false));
  // The numbers just outside the four lines, -1 and 4, are asked along with the first and last
  // line, and none may give a count.
  for (int32_t iArgument : {-1, 0, 3, 4}) EXPECT_EQ(kWnd.GetNowNeedItemCount(iArgument), 0);
  XUI::CXUI_Wnd* pkLine2 = RarityUpgradeWindowIcon(L"ICN_MATERIAL2");
  lwUIItemRarityUpgrade(lwUIWnd(pkLine2)).DisplayNeedItemIcon(2);
  // Starts at -1 so that the 0 read back must have been stored by DisplayNeedItemIcon.
  int32_t iShown = -1;
  ASSERT_TRUE(pkLine2->CopyCustomDataTo(&iShown, sizeof iShown));
  EXPECT_EQ(iShown, 0) << "the element line shows nothing";
}

// A house servant's benefit on rarity upgrades: level 1 takes its
// percentage off the money, level 2 off the main material's count.
TEST_F(RarityUpgradeTest, AServantsBenefitLowersMoneyAndMaterial) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  // Grade 0, level 30: 1 x 30^1.4 x 100 = 11694.18.
  constexpr int64_t kFullMoney = 11694;
  ASSERT_EQ(Mgr().GetUpgradeNeedMoney(), kFullMoney);
  {
    // Service 4, level 1, 25 percent. The benefit lasts as long as this block, so the next block
    // begins without it and can expect the full money again.
    BenefitOf kBenefit(4, 1, 25.0);
    // Set again with the benefit in force, because the amounts belong to the target as it was
    // taken in.
    ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
    EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), 8770) << "11694 x 0.75 = 8770.5";
    EXPECT_EQ(Mgr().NeedSlot(0)->iNeed, 50) << "the money's benefit leaves the material";
  }
  {
    BenefitOf kBenefit(4, 2, 25.0);
    ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
    EXPECT_EQ(Mgr().NeedSlot(0)->iNeed, 37) << "50 x 0.75 = 37.5";
    EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), kFullMoney);
    // One less 25 percent would be truncated to 0, so this also shows that the benefit is kept off
    // the other lines.
    EXPECT_EQ(Mgr().NeedSlot(1)->iNeed, 1) << "other lines need one";
  }
}

// The spin turns 0.667 s, then the request leaves once: NPC, element,
// target, then each material with its flag.
TEST_F(RarityUpgradeTest, TheSpinSendsTheRequestOnce) {
  ASSERT_NE(OpenWindow(), nullptr);
  Kt::GUID kNpc;
  // Sixteen different bytes, 10 to 1f, so a wrong order or a lost byte would show in the packet.
  for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&kNpc)[i] = static_cast<uint8_t>(0x10 + i);
  Mgr().SetNpcGuid(kNpc);
  Put(1, 3, kWeapon);
  Put(1, 6, kInsure, 2);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  XUI::CXUI_Wnd* pkLine3 = RarityUpgradeWindowIcon(L"ICN_MATERIAL3");
  lwUIItemRarityUpgrade kLine3{lwUIWnd(pkLine3)};
  // Only the line's number is given; the insurance is found in the bag, at slot 6.
  kLine3.SetMaterialItem(3, true);
  EXPECT_EQ(Mgr().GetInsurePos(), SItemPos(1, 6));
  // The spin starts at 10.0 and ends at about 10.667. The tick at 10.6 must send nothing, the one
  // at 10.7 sends, and the one at 10.8 shows that no second request follows.
  SetNow(10.0f);
  // The main material is short: the spin starts all the same.
  lwUIItemRarityUpgrade kWnd{lwUIWnd(nullptr)};
  // False is the answer here although the spin has begun, so InProgress is what tells that it
  // runs.
  EXPECT_FALSE(kWnd.SendReqRarityUpgrade(false));
  EXPECT_TRUE(Mgr().InProgress());
  report.log.clear();
  kLine3.SetMaterialItem(3, true);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1482"}) << "no change while it turns";
  SetNow(10.6f);
  kWnd.OnTick(lwUIWnd(nullptr));
  EXPECT_TRUE(mixtest::SentPackets().empty());
  SetNow(10.7f);
  kWnd.OnTick(lwUIWnd(nullptr));
  SetNow(10.8f);
  kWnd.OnTick(lwUIWnd(nullptr));
  // c7 32 is 12999 with the low byte first. After the NPC's 16 bytes come four zero bytes for no
  // element, 01 03 for the target, 01 01 06 for the insurance with its flag set, and 00 00 00 for
  // the material that was not put in.
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("c7 32 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f "
                                               "00 00 00 00 01 03 01 01 06 00 00 00")});
  EXPECT_FALSE(Mgr().InProgress());
}

// "SendReqRarityUpgrade" (true) answers whether the request passed its
// checks, not what the network did with it.
TEST_F(RarityUpgradeTest, TheSendsAnswerIsItsChecks) {
  // The second row separates the two outcomes: the answer is true while no packet leaves.
  const struct {
    const char* pcName;
    bool bTarget;
    bool bChannelChanging;
    bool bAnswer;
    size_t uSent;
  } kCases[] = {
      {"sent", true, false, true, 1},
      {"refused by the network", true, true, true, 0},
      {"no target", false, false, false, 0},
  };
  for (const auto& kCase : kCases) {
    ASSERT_NE(OpenWindow(), nullptr);
    mixtest::SentPackets().clear();
    // The weapon lies in the bag in every row, so the last row lacks the target and not the item.
    // No material is put in, and the first two rows still expect true.
    Put(1, 3, kWeapon);
    if (kCase.bTarget) ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3))) << kCase.pcName;
    // The channel change flag makes the network refuse the packet. The flags are global, so they
    // are set back before the next row.
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH |
                        (kCase.bChannelChanging ? QdClientNetwork::FLAG_CHANNEL_CHANGE : 0));
    lwUIItemRarityUpgrade kWnd{lwUIWnd(nullptr)};
    EXPECT_EQ(kWnd.SendReqRarityUpgrade(true), kCase.bAnswer) << kCase.pcName;
    EXPECT_EQ(mixtest::SentPackets().size(), kCase.uSent) << kCase.pcName;
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    Mgr().Clear(true);
  }
}

// The results through the dispatcher; code 8 carries a byte outside mode 7.
TEST_F(RarityUpgradeTest, ResultsShowTheirTexts) {
  // A body starts with the result code as four bytes, low byte first, so "0a 00 00 00" is 10. For
  // code 8 outside mode 7 a fifth byte picks the text: 01 gives 1424 and 00 gives 1404. The order
  // of the rows counts, because the last one expects the 10 that the row before it left.
  const struct {
    int32_t iElement;
    const char* pcBody;
    std::vector<std::string> kWarnings;
    std::vector<std::string> kSounds;
    int32_t iResult;
  } kCases[] = {
      {0, "00 00 00 00", {"warn T1401"}, {"AttachSound EnchantSuccess"}, 0},
      {7, "00 00 00 00", {"warn T1480"}, {"AttachSound EnchantSuccess"}, 0},
      {0, "03 00 00 00", {"warn T59002"}, {"AttachSound EnchantFail"}, 3},
      {0, "06 00 00 00", {"warn T1402"}, {"AttachSound EnchantFail"}, 6},
      {0, "08 00 00 00 01", {"warn T1424"}, {"AttachSound EnchantFail"}, 8},
      {0, "08 00 00 00 00", {"warn T1404"}, {"AttachSound EnchantFail"}, 8},
      {7, "08 00 00 00", {"warn T1481"}, {"AttachSound EnchantFail"}, 8},
      {0, "09 00 00 00", {"warn T1405"}, {"AttachSound EnchantFail"}, 9},
      {0, "0a 00 00 00", {}, {}, 10},
      {0, "ff ff ff ff", {}, {}, 10},  // -1 is no result: the last stays
  };
  for (const auto& kCase : kCases) {
    report.log.clear();
    actor.calls.clear();
    // Set before the result arrives, as the text depends on it: code 0 shows 1401 under element 0
    // and 1480 under mode 7.
    Mgr().SetAttachElement(kCase.iElement);
    Receive(kCase.pcBody);
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.pcBody << " " << kCase.iElement;
    EXPECT_EQ(actor.calls, kCase.kSounds) << kCase.pcBody;
    EXPECT_EQ(Mgr().ResultCode(), kCase.iResult) << kCase.pcBody;
  }
}

// The changed option is announced only while the success is on show, by
// what its line gives: option kind 5 at level 2 gives 200 power.
TEST_F(RarityUpgradeTest, TheGainedOptionIsAnnouncedWhileTheSuccessShows) {
  optiontest::OptionWorld kOptions;
  kOptions.Install(player, texts, {100, 200});
  SItemOptionTables kTables;
  kTables.pkRarityGrade = &m_kGrades;
  // The grades are given again after Install, since the weapon put in at rarity 100 must count as
  // grade 1 below.
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(kTables);
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  lwUIItemRarityUpgrade kWnd{lwUIWnd(nullptr)};
  // Two rounds differ only in how long after the result the window's tick comes. What is expected
  // is worked out from kResultSeconds, so the test follows that constant.
  for (const float fLater : {0.5f, 0.6f}) {
    Put(1, 3, kWeapon);
    ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
    SetNow(20.0f);
    Receive("00 00 00 00");
    SetNow(20.0f + fLater);
    // The clock has already moved on, yet the result must stay until a tick comes with the window.
    kWnd.OnTick(lwUIWnd(nullptr));
    EXPECT_EQ(Mgr().ResultCode(), 0) << "a tick without its window draws nothing";
    kWnd.OnTick(lwUIWnd(pkWindow));
    Put(1, 3, kWeapon, 1, 100);
    EnchantAt(1, 3).SetOption(1, 5, 2);
    report.log.clear();
    RefreshRarityUpgradeAfterChange();
    EXPECT_EQ(Mgr().GetTargetPos(), SItemPos(1, 3)) << "taken in again";
    EXPECT_EQ(Mgr().NeedSlot(1)->iItemNo, kGrade0Material + 10) << "at its new grade";
    // The announcement is looked for in the last entry, and the test for an empty log guards
    // back().
    const bool bAnnounced = !report.log.empty() && report.log.back().find("T1234") != std::string::npos;
    EXPECT_EQ(bAnnounced, fLater < QdItemRarityUpgradeMgr::kResultSeconds) << fLater;
    if (bAnnounced) EXPECT_NE(report.log.back().find("Power <200>T1234"), std::string::npos) << report.log.back();
    // Drops this round's target and result so that the second round starts from nothing.
    Mgr().Clear(false);
  }
  kOptions.Remove();
}

// An option line that gives nothing with a name announces nothing.
TEST_F(RarityUpgradeTest, AnOptionOfNoAbilityIsNotAnnounced) {
  // The steps match the test before, but no OptionWorld is installed, so option kind 5 leads to no
  // ability. The clock stays at 20.0, so the success is still on show and time cannot be what
  // keeps the announcement away.
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  Put(1, 3, kWeapon);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  SetNow(20.0f);
  Receive("00 00 00 00");
  Put(1, 3, kWeapon, 1, 100);
  EnchantAt(1, 3).SetOption(1, 5, 2);
  report.log.clear();
  RefreshRarityUpgradeAfterChange();
  EXPECT_EQ(Mgr().GetTargetPos(), SItemPos(1, 3)) << "taken in again";
  for (const std::string& kLine : report.log) EXPECT_EQ(kLine.find("T1234"), std::string::npos) << kLine;
  // The result is used up by the refresh even though nothing was announced.
  EXPECT_EQ(Mgr().ResultCode(), -1) << "the success is spent";
}

}  // namespace
