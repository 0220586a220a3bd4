// The item lottery: materials laid in through the icon drop and the count
// dialog, checked against hand-made making definitions and the money, and
// the request's bytes.
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/lottery/LotteryInstall.h"
#include "client/features/item_processing/lottery/QdItemLottery.h"
#include "client/features/item_processing/lottery/lwUIItemLottery.h"
#include "client/features/trade/Calculator.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUILotteryPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A material slot (icon in a slot form in a row carrying the labels), the
// count dialog, and the window that stands for a request on its way.
constexpr const char* kLotteryWindows = R"(<XUI><FORM ID="SFRM_ITEM_LOTTERY" W="300" H="300">
  <FORM ID="FRM_ROW" W="300" H="50"><FORM ID="SFRM_SLOT" W="40" H="40"><ICON ID="ICN_MATERIAL" W="40" H="40"/></FORM>
    <FORM ID="SFRM_MATERIAL_NAME" X="50" W="200" H="20" FONT="TenPixels"/>
    <FORM ID="SFRM_MATERIAL_COUNT" X="50" Y="20" W="200" H="20" FONT="TenPixels"/></FORM></FORM>
<FORM ID="SFRM_CALCULATOR" W="200" H="200"><FORM ID="SFRM_COLOR" W="200" H="200"><FORM ID="SFRM_SDW" W="200" H="200">
  <FORM ID="SFRM_DIGIT" W="100" H="20"/><FORM ID="FRM_ARROW8" Y="20" W="100" H="20"/></FORM></FORM>
  <BUTTON ID="BTN_BUY" Y="180" W="50" H="20"/></FORM>
<FORM ID="FRM_LOTTERY_REQUEST" W="100" H="50"/></XUI>)";

// Stone is worth 100 and shell 10; plain lacks the 5018 attribute the other three have, and pebble
// is worth 0. The expected values and refusals below rest on these differences.
constexpr int32_t kStone = 7201;
constexpr int32_t kShell = 7202;
constexpr int32_t kPlain = 7203;
constexpr int32_t kPebble = 7204;

using Bytes = vtest::Bytes;

// The fixture for all lottery tests. The lottery, its port, the calculator action, the script
// registrations and the making definitions are program-wide, so SetUp saves or replaces them and
// TearDown puts back or empties them; state left behind would leak into later tests.
class ItemLotteryTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // The static makes the window text parse once per process, at the first test's SetUp; later
    // tests find the windows already known to the manager singleton.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kLotteryWindows);
    ASSERT_TRUE(bLoaded);
    // 600 (cost 500) asks 2 stones and a shell, worth 210; 601 (cost 100)
    // 2 stones, worth 200; 602 has only zero counts; 603 a pebble worth
    // nothing; 604 (cost 100) asks what 600 asks.
    Define({}, {{600, 500, 50, 60, {}}, {601, 100, 51, 61, {}}, {602, 0, 51, 62, {}}, {603, 0, 53, 61, {}},
                {604, 100, 50, 60, {}}},
           {{{50, {kStone, kShell}}, {51, {kStone}}, {53, {kPebble}}},
            {{60, "00 00 00 00 02 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {61, "00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {62, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}},
           {{8201, "Stone"}, {8202, "Shell"}, {8204, "Pebble"}});
    // Shared by the items that may be laid in. Plain is defined with the same list less its 5018
    // entry, which makes it the refused item of the drop test.
    const std::vector<std::pair<int32_t, int32_t>> kMaterial = {{5015, 1}, {5014, 100000000}, {5010, 1000}, {5018, 2}};
    DefineItemDefs({{kStone, 1, kMaterial, 0, 0, 8201, 100},
                    {kShell, 1, kMaterial, 0, 0, 8202, 10},
                    {kPlain, 1, {{5015, 1}, {5014, 100000000}, {5010, 1000}}, 0, 0, 8203, 10},
                    {kPebble, 1, kMaterial, 0, 0, 8204, 0}});
    // Define has filled the making table by now; the definition manager is built from that table,
    // so this must come after it. The null check stops the test before the table is dereferenced.
    const CONT_DEF_ITEM_MAKING* pkMakings = nullptr;
    Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkMakings);
    ASSERT_NE(pkMakings, nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().Build(*pkMakings, {});
    // Each text becomes T and its own number, so a logged "warn T1653" shows which text was asked
    // for.
    for (const int32_t iText : {1303, 1502, 1653, 1657, 1658, 1660, 400195}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    // 513 is the money the lottery checks. 1000 covers the dearest definition, 600 at cost 500, so
    // tests that don't set money are not stopped by it.
    player.SetAbil64(513, 1000, false, false);
    m_kRegistrations = ScriptRegistrationList();
    m_pkLotteryPort = FeaturePorts().lottery;
    // Setting a null action hands back the one in place, which TearDown restores. It has to run
    // before InstallLottery, or the lottery's own action would be saved instead.
    m_pfCalculatorAction = SetCalculatorAction(QdItemLottery::kCalculatorKind, nullptr);
    InstallLottery();
    Mgr().Clear();
  }
  void TearDown() override {
    // The lottery is emptied first, while the port and definitions of this test are still in
    // place; the base fixture goes last, after everything built on top of it.
    Mgr().Clear();
    FeaturePorts().lottery = m_pkLotteryPort;
    SetCalculatorAction(QdItemLottery::kCalculatorKind, m_pfCalculatorAction);
    SetScriptRegistrations(m_kRegistrations);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().Build({}, {});
    MixTest::TearDown();
  }
  static QdItemLottery& Mgr() { return Kt::TSingleton<QdItemLottery>::Instance(); }
  // The pieces confirmed in the count dialog the drop opened.
  static void Confirm(int32_t iCount) {
    // Stands in for typing a number and pressing the button: the action reads the global value,
    // then the dialog is closed by hand so that it isn't still open for the next drop.
    g_iCalcValue = iCount;
    DoCalcuratorAction();
    XUI::CXUI_Manager::Instance().Close(L"SFRM_CALCULATOR");
  }
  // The item put into the bag slot, dropped on lottery slot and confirmed.
  void Lay(uint8_t byBagSlot, int32_t iItemNo, uint16_t usHeld, int32_t iSlot, int32_t iCount) {
    // Puts usHeld pieces into bag 1 and lays iCount of them, so the two numbers can differ. A
    // failed ASSERT leaves just this helper, and the calling test runs on.
    PutItem(1, byBagSlot, iItemNo, usHeld);
    ASSERT_TRUE(FeaturePorts().lottery->DropMaterial(SItemPos(1, byBagSlot), iSlot));
    Confirm(iCount);
  }
  std::vector<ScriptRegistrationFn> m_kRegistrations;
  // What the program had installed before the test installs the lottery.
  IUILotteryPort* m_pkLotteryPort = nullptr;
  CalculatorAction m_pfCalculatorAction = nullptr;
};

// Dropped items go through the count dialog; refusals say why.
TEST_F(ItemLotteryTest, MaterialsAreLaidInThroughTheCountDialog) {
  PutItem(1, 1, kStone, 10);
  PutItem(1, 2, kPlain, 10);
  report.log.clear();
  // An item of the wrong kind is refused with a warning, whereas the empty bag slot below is
  // refused silently. The log is cleared between the two so that neither check sees the other's
  // line.
  EXPECT_FALSE(FeaturePorts().lottery->DropMaterial(SItemPos(1, 2), 0));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1653"});
  report.log.clear();
  EXPECT_FALSE(FeaturePorts().lottery->DropMaterial(SItemPos(1, 9), 0)) << "an empty bag slot";
  EXPECT_TRUE(report.log.empty());

  // Slot 4 is used with nothing in slots 0 to 3: the materials are keyed by slot number and need
  // not be contiguous.
  ASSERT_TRUE(FeaturePorts().lottery->DropMaterial(SItemPos(1, 1), 4));
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CALCULATOR"), nullptr);
  // The drop by itself only opens the dialog; the material is checked after the confirmed 7, which
  // is below the 10 held.
  Confirm(7);
  ASSERT_EQ(Mgr().GetMaterials().count(4), 1u);
  EXPECT_EQ(Mgr().GetMaterials().at(4).iCount, 7);
  EXPECT_EQ(Mgr().GetMaterials().at(4).kPos, SItemPos(1, 1));

  report.log.clear();
  // One bag item may lie in one lottery slot at a time. The check leaves out the slot being set,
  // which is why setting slot 4 again with 3 pieces succeeds below.
  EXPECT_FALSE(Mgr().SetMaterial(SItemPos(1, 1), 5, 3)) << "the stone lies in slot 4";
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1660"});
  // A count of 0 is refused; it isn't a way to take a material out.
  EXPECT_FALSE(Mgr().SetMaterial(SItemPos(1, 1), 4, 0));
  EXPECT_TRUE(Mgr().SetMaterial(SItemPos(1, 1), 4, 3)) << "its own slot again";
  // The drop fails because bag slot 9 is empty, yet it still removes the stone from slot 4. A
  // failed drop therefore does not keep the former material.
  EXPECT_FALSE(FeaturePorts().lottery->DropMaterial(SItemPos(1, 9), 4));
  EXPECT_TRUE(Mgr().GetMaterials().empty()) << "a drop empties its slot first";
}

// The labels follow the bags: a count laid above what is held comes down.
TEST_F(ItemLotteryTest, TheSlotShowsTheCountLaidAndHeld) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"SFRM_ITEM_LOTTERY", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  XUI::CXUI_Wnd* pkRow = pkWindow->GetControl(L"FRM_ROW");
  // The icon sits two levels below the row that carries the labels, the layout the display code
  // relies on to find them from the icon.
  XUI::CXUI_Wnd* pkIcon = pkRow->GetControl(L"SFRM_SLOT")->GetControl(L"ICN_MATERIAL");
  Lay(1, kStone, 10, 0, 10);
  // The stack shrinks from 10 to 5 but keeps the GUID recorded when it was laid in, so it still
  // passes for the same item and not for a replacement in the same bag slot.
  PutItem(1, 1, kStone, 5).Guid(Mgr().GetMaterials().at(0).kGuid);
  // Drawing also changes state: the laid count of 10 is cut to the 5 still held, as the last check
  // of this block shows.
  lwUIItemLottery(lwUIWnd(pkIcon)).DisplaySrcItem();
  EXPECT_EQ(pkRow->GetControl(L"SFRM_MATERIAL_NAME")->Text(), L"Stone");
  // T13035 is not a text number: it is text 1303, set to "T1303" in SetUp, followed by the count
  // 5.
  EXPECT_EQ(pkRow->GetControl(L"SFRM_MATERIAL_COUNT")->Text(), L"5 / T13035");
  EXPECT_EQ(Mgr().GetMaterials().at(0).iCount, 5);

  lwUIItemLottery(lwUIWnd(pkIcon)).Clear();
  // Clearing leaves the labels to the next display call, which then writes empty texts for the
  // slot without a material.
  lwUIItemLottery(lwUIWnd(pkIcon)).DisplaySrcItem();
  EXPECT_EQ(pkRow->GetControl(L"SFRM_MATERIAL_NAME")->Text(), L"");
  EXPECT_EQ(pkRow->GetControl(L"SFRM_MATERIAL_COUNT")->Text(), L"");
}

// Which definition the materials meet, its value and its cost.
TEST_F(ItemLotteryTest, TheMaterialsMustMeetADefinitionOfValueAndItsCost) {
  // A null warning means the lottery must be available. In the tie, 600 and 604 are both worth 2 x
  // 100 + 10 = 210 and beat 601's 200; with 499 money the first, 600, fails on its cost of 500,
  // while 604 at 100 would have passed. The last row lays 3 stones and 4 shells, so asked counts
  // are minimums, not exact matches.
  const struct {
    const char* pcWhat;
    std::vector<std::pair<int32_t, int32_t>> kLaid;  // item, count
    int64_t i64Money;
    const char* pcWarning;
  } kCases[] = {
      {"nothing laid", {}, 1000, "warn T1658"},
      {"one stone meets nothing", {{kStone, 1}}, 1000, "warn T1502"},
      {"a pebble meets 603, worth nothing", {{kPebble, 1}}, 1000, "warn T1502"},
      {"two stones meet 601 (cost 100)", {{kStone, 2}}, 100, nullptr},
      {"two stones, 99 held", {{kStone, 2}}, 99, "warn T1657"},
      {"600 and 604 tie above 601: 600's cost 500 is asked", {{kStone, 2}, {kShell, 1}}, 499, "warn T1657"},
      {"the first of the tie paid", {{kStone, 3}, {kShell, 4}}, 500, nullptr},
  };
  for (const auto& kCase : kCases) {
    Mgr().Clear();
    // The same number serves as bag slot and lottery slot, so a row's items never share either.
    uint8_t bySlot = 1;
    for (const auto& [iItemNo, iCount] : kCase.kLaid) {
      Lay(bySlot, iItemNo, 10, bySlot, iCount);
      ++bySlot;
    }
    // Set after laying and before asking, since money is what separates the 99 from the 100 row
    // and the 499 from the 500 row.
    player.SetAbil64(513, kCase.i64Money, false, false);
    report.log.clear();
    // The wrapper may hold a null window here because this call goes straight to the lottery.
    EXPECT_EQ(lwUIItemLottery(lwUIWnd(nullptr)).IsAvailable(), kCase.pcWarning == nullptr) << kCase.pcWhat;
    EXPECT_EQ(report.log, kCase.pcWarning != nullptr ? std::vector<std::string>{kCase.pcWarning}
                                                     : std::vector<std::string>{})
        << kCase.pcWhat;
  }
  EXPECT_TRUE(mixtest::SentPackets().empty()) << "asking sends nothing";
  // The last row left enough materials and 500 money, so the lottery would be available; the open
  // request window alone turns the answer to false, and without a warning.
  ASSERT_NE(XUI::CXUI_Manager::Instance().Call(L"FRM_LOTTERY_REQUEST", false, L""), nullptr);
  report.log.clear();
  EXPECT_FALSE(Mgr().IsAvailable()) << "a request on its way";
  EXPECT_TRUE(report.log.empty());
}

// The request names neither the definition nor the materials.
TEST_F(ItemLotteryTest, TheRequestIsTheLongFormWithNothingNamed) {
  // Two stones meet 601, whose cost of 100 the 1000 from SetUp covers, so the flag is the sole
  // difference between the two calls.
  Lay(1, kStone, 10, 0, 2);
  // With false nothing goes out even though the lottery is available.
  lwUIItemLottery(lwUIWnd(nullptr)).SendReqItemLottery(false);
  EXPECT_TRUE(mixtest::SentPackets().empty());
  lwUIItemLottery(lwUIWnd(nullptr)).SendReqItemLottery(true);
  // The type, the long form's 1, then 17 zeros.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes(
                                        "a5 38 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")});
  EXPECT_EQ(Mgr().GetMaterials().size(), 1u) << "the window's scripts clear it";
}

}  // namespace
